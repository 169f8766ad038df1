#pragma once

#include <memory>

#include "dashboard/dashboard_page.h"
#include "dashboard/dashboard_requests.h"

namespace fen::dashboard {
// Changes first and last name, password, grade and school e-mail of the current
// profile's dashboard account. The fields start empty.
class EditProfileScene : public DashboardPage {
  public:
    static constexpr const char* kClassName = "EditProfileScene";
    static std::shared_ptr<EditProfileScene> create();

    void saveClicked();
    void backClicked();
    void sendEditedDetails();
    void saveResponseReceived(const fen::HttpResponse& response);

    enum Field { kFirstName, kLastName, kPassword, kRePassword, kGrade, kSchoolMail, kFieldCount };
    profiles::WKEditBox* field(Field f) const { return fields_[f].get(); }

  private:
    void init();
    void setFormButtonsEnabled(bool on) override;
    ProfileEdit form() const;

    std::shared_ptr<profiles::WKEditBox> fields_[kFieldCount];
    std::shared_ptr<fen::MenuItemImage> back_;
    std::shared_ptr<fen::MenuItemImage> save_;
    bool pending_ = false;
};

}  // namespace fen::dashboard
