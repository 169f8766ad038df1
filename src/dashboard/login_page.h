#pragma once

#include <memory>
#include <string>

#include "dashboard/dashboard_page.h"

namespace fen::dashboard {
// The sign-in screen: user name and password of a dashboard account. A correct sign-in
// makes a local profile for the student, carrying the account's id, and goes on to the
// character choice; it also leads to a new account and to a mailed new password.
class LoginPage : public DashboardPage {
  public:
    static constexpr const char* kClassName = "LoginPage";
    static std::shared_ptr<LoginPage> create();

    void okClicked();
    void backClicked();
    void createUser_func();
    void forgotPwdClicked();

    void SendLoginDetails();
    void OnResponseReceived(const fen::HttpResponse& response);
    void SendForgotPwdRequest();

    profiles::WKEditBox* userNameBox() const { return userName_.get(); }
    profiles::WKEditBox* passwordBox() const { return password_.get(); }
    bool resetLinkShown() const;

    static constexpr int kMaxUserName = 7;
    static constexpr int kMaxPassword = 10;

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void setFormButtonsEnabled(bool on) override;

    std::shared_ptr<profiles::WKEditBox> userName_;
    std::shared_ptr<profiles::WKEditBox> password_;
    std::shared_ptr<fen::MenuItemImage> back_;
    std::shared_ptr<fen::MenuItemImage> ok_;
    std::shared_ptr<fen::MenuItemLabel> reset_;
    std::string enteredName_;
    std::string enteredPassword_;
    bool loginPending_ = false;
};

}  // namespace fen::dashboard
