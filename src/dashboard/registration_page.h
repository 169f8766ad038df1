#pragma once

#include <memory>
#include <string>

#include "dashboard/dashboard_page.h"
#include "dashboard/dashboard_requests.h"

namespace fen::dashboard {
// A new dashboard account: user name, first and last name, password typed twice, grade,
// school and parent e-mail, checked on the device in a fixed order before they are sent.
class RegistrationPage : public DashboardPage {
  public:
    static constexpr const char* kClassName = "RegistrationPage";
    static std::shared_ptr<RegistrationPage> create();

    void createClicked();
    void backClicked();
    void SendRegistrationDetails();
    void OnResponseReceived(const fen::HttpResponse& response);
    void ResetFields();

    enum Field {
        kUserName,
        kFirstName,
        kLastName,
        kPassword,
        kRePassword,
        kGrade,
        kSchoolMail,
        kParentMail,
        kFieldCount
    };
    profiles::WKEditBox* field(Field f) const { return fields_[f].get(); }

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void setFormButtonsEnabled(bool on) override;
    Registration form() const;

    std::shared_ptr<profiles::WKEditBox> fields_[kFieldCount];
    std::shared_ptr<fen::MenuItemImage> back_;
    std::shared_ptr<fen::MenuItemImage> send_;
    std::string sentUserName_;
    bool pending_ = false;
};

}  // namespace fen::dashboard
