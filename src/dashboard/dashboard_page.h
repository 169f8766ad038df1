#pragma once

#include <memory>
#include <string>

#include "platform/net/http_client.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"

namespace fen {
class MenuItemLabel;
}
namespace fen::profiles {
class WKEditBox;
}

namespace fen::dashboard {

// What the dashboard screens share: the message box (a picture with a label, over a
// see-through blocker that keeps taps off the form) with its three-second countdown, and
// requests whose answers come back to this screen only while it exists.
class DashboardPage : public fen::Layer {
  public:
    // Shows the box and the blocker, takes the back and send buttons away, and starts the
    // one-second tick; a new message while it shows starts the three seconds again.
    void ShowMsgPopup();
    // Hides the box and the blocker and gives the buttons back.
    void HideMsgPopup();
    void setMessage(const std::string& text);
    void showMessage(const std::string& text) {
        setMessage(text);
        ShowMsgPopup();
    }
    const std::string& message() const;
    bool isMsgShown() const;

    // The forgotten-password answer, the same on every screen that asks for one.
    void OnForgotPwdResponse(const fen::HttpResponse& response);

    static constexpr int kMsgTicks = 3;

  protected:
    // `tapCloses`: a tap on the blocker hides the box at once.
    void plotMsgBox(bool tapCloses);
    // The back and send buttons, as the box takes them away and gives them back.
    virtual void setFormButtonsEnabled(bool on) = 0;
    void StartCountdown(float dt);

    // A GET of the service whose handler runs only while this screen exists; any answer
    // also lets score reports waiting in the outbox go out.
    void sendRequest(const std::string& pathAndQuery,
                     void (DashboardPage::*handler)(const fen::HttpResponse&));
    template <class T>
    void sendRequest(const std::string& pathAndQuery,
                     void (T::*handler)(const fen::HttpResponse&)) {
        sendRequest(pathAndQuery,
                    static_cast<void (DashboardPage::*)(const fen::HttpResponse&)>(handler));
    }

    // Asks the service to mail a new password to the account `userName`.
    void requestNewPassword(const std::string& userName);
    bool forgotPending() const { return forgotPending_; }

  public:
    // A field of the two-column forms (registration, editing): caption on its left.
    struct FormField {
        const char* caption;
        int maxLength;
        int inputMode;
        int inputFlag;
        float x, y;
    };
    // The forms are shrunk a little so that both columns fit on the panel.
    static constexpr float kFormLeft = 370, kFormRight = 795, kFormScale = 0.85f;

  protected:
    void plotForm(const FormField* fields, int count, std::shared_ptr<profiles::WKEditBox>* out);

    // An editable field of the forms (caption on the left or above, the input box picture).
    std::shared_ptr<profiles::WKEditBox> addField(const std::string& caption, float x, float y,
                                                  int maxLength, int placement, int inputMode,
                                                  int inputFlag, float scale = 1.0f);
    // The red "RESET password?" link, hidden until a sign-in or password check fails.
    std::shared_ptr<fen::MenuItemLabel> makeResetLink(float x, float y);
    // Local profiles live in the group; the screen refuses to make a ninth.
    static bool profilesFull();

    std::shared_ptr<fen::Sprite> msgBox_;
    std::shared_ptr<fen::Label> msgLabel_;
    std::shared_ptr<fen::Menu> blockerMenu_;
    std::shared_ptr<fen::MenuItemImage> blocker_;
    int tickCount_ = 0;
    bool forgotPending_ = false;
};

namespace art {
inline constexpr const char* kBigPanel = "B-C_Login Art/Reg_Bg.png";
inline constexpr const char* kMsgBox = "B-C_Login Art/Reg_Error_Popup.png";
inline constexpr const char* kInputBox = "B-C_Login Art/Reg_InputBox.png";
inline constexpr const char* kOk = "B-C_Login Art/logins_ok_normal.png";
inline constexpr const char* kOkOver = "B-C_Login Art/logins_ok_over.png";
inline constexpr const char* kUserNameCaption = "B-C_Login Art/Reg_UserName.png";
inline constexpr const char* kPasswordCaption = "B-C_Login Art/Reg_Password.png";
}  // namespace art

namespace text {
inline constexpr const char* kResetLink = "RESET password?";
// No ninth local profile: the profile screen has room for eight.
inline constexpr const char* kProfilesFull = "There is room for eight profiles.\nDelete one first.";
}  // namespace text

}  // namespace fen::dashboard
