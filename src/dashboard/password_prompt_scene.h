#pragma once

#include <memory>

#include "dashboard/dashboard_page.h"

namespace fen::dashboard {
// Asks for the password of a dashboard profile before it is loaded, deleted or edited; the
// service checks it against the profile's account.
class PasswordPromptScene : public DashboardPage {
  public:
    static constexpr const char* kClassName = "PasswordPromptScene";
    // What a correct password goes on to.
    enum Operation { kLoad = 0, kDelete = 1, kEdit = 2 };
    static int userOperation;

    static std::shared_ptr<PasswordPromptScene> create();

    void okClicked();
    void backClicked();
    void forgotPwdClicked();
    void onResponseReceived(const fen::HttpResponse& response);
    void SendForgotPwdRequest();

    bool onTouchBegan(const fen::Touch& t) override;
    void onTouchEnded(const fen::Touch& t) override;

    profiles::WKEditBox* passwordBox() const { return password_.get(); }
    bool resetLinkShown() const;

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void setFormButtonsEnabled(bool on) override;
    void continueLoading();

    std::shared_ptr<profiles::WKEditBox> password_;
    std::shared_ptr<fen::MenuItemImage> back_;
    std::shared_ptr<fen::MenuItemImage> ok_;
    std::shared_ptr<fen::MenuItemLabel> reset_;
    bool checkPending_ = false;
};

}  // namespace fen::dashboard
