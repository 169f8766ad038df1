/*
 * Gives the dashboard screens their message box, service requests and form pieces. plotMsgBox
 * builds the box hidden; showing it also raises an invisible blocker and disables the form's
 * buttons, until a one-second timer or, where allowed, a tap hides it again. Requests go out
 * through UserInfo, and each answer is passed to a member function of the screen that asked. A
 * derived screen has to call plotMsgBox before it sets or shows a message.
 */
#include "dashboard/dashboard_page.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "dashboard/dashboard_requests.h"
#include "dashboard/dashboard_responses.h"
#include "dashboard/user_info.h"
#include "platform/ui/menu_item_label.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"
#include "profiles/wk_edit_box.h"

namespace fen::dashboard {
namespace {
// The box lies above the blocker, so its picture is never covered by it.
constexpr int kBlockerDepth = 50;
constexpr int kMsgDepth = 100;
// Asked before the form's menus and fields (-128), so nothing under the box answers.
constexpr int kBlockerPriority = -130;
constexpr Color3 kResetRed{220, 30, 30};
}  // namespace

void DashboardPage::plotMsgBox(bool tapCloses) {
    msgBox_ = Sprite::create(art::kMsgBox);
    msgBox_->setPosition(512, 300);
    msgBox_->setVisible(false);
    addChild(msgBox_, kMsgDepth);
    const Size box = msgBox_->contentSize();
    msgLabel_ = Label::create("", "ARIAL", 20, {box.width - 60, box.height - 24});
    msgLabel_->setPosition(box.width * 0.5f + 12, box.height * 0.5f);
    msgLabel_->setColor(colors::white);
    // As a child of the box, the label is placed in the box's own coordinates and is shown and
    // hidden with it.
    msgBox_->addChild(msgLabel_);

    // The blocker has a callback in both modes; with tapCloses false a tap on it simply does
    // nothing.
    blocker_ = MenuItemImage::create(art::kBigPanel, "", [this, tapCloses](MenuItem*) {
        if (tapCloses && isMsgShown()) HideMsgPopup();
    });
    blocker_->setPosition(497, 305);
    // Fully transparent: the picture serves only as the touch area, while setVisible on the menu
    // switches the blocker on and off.
    blocker_->setOpacity(0);
    blockerMenu_ = Menu::create({blocker_});
    blockerMenu_->setPosition(0, 0);
    blockerMenu_->setTouchPriority(kBlockerPriority);
    blockerMenu_->setVisible(false);
    addChild(blockerMenu_, kBlockerDepth);
}

void DashboardPage::setMessage(const std::string& text) {
    msgLabel_->setString(text);
}

const std::string& DashboardPage::message() const {
    return msgLabel_->getString();
}

bool DashboardPage::isMsgShown() const {
    // The null test lets this be asked before plotMsgBox has run.
    return msgBox_ && msgBox_->isVisible();
}

void DashboardPage::ShowMsgPopup() {
    msgBox_->setVisible(true);
    blockerMenu_->setVisible(true);
    setFormButtonsEnabled(false);
    tickCount_ = 0;
    // Restarting the timer along with the count gives a new message its full time. Otherwise a
    // message set 0.9 seconds into a tick would lose most of its first second.
    unschedule(memberKey(&DashboardPage::StartCountdown));
    schedule(&DashboardPage::StartCountdown, 1.0f);
}

void DashboardPage::HideMsgPopup() {
    unschedule(memberKey(&DashboardPage::StartCountdown));
    msgBox_->setVisible(false);
    blockerMenu_->setVisible(false);
    setFormButtonsEnabled(true);
}

void DashboardPage::StartCountdown(float) {
    // With kMsgTicks at 3, the ticks after one and two seconds only count, and the third hides the
    // box.
    if (++tickCount_ >= kMsgTicks) HideMsgPopup();
}

void DashboardPage::sendRequest(const std::string& pathAndQuery,
                                void (DashboardPage::*handler)(const HttpResponse&)) {
    auto self = std::static_pointer_cast<DashboardPage>(shared_from_this());
    // The callback captures a plain pointer, so it does not itself keep the screen alive; the
    // shared pointer is passed to send separately.
    UserInfo::send(pathAndQuery, self, [page = self.get(), handler](const HttpResponse& r) {
        // The client holds the screen alive for this call.
        (page->*handler)(r);
        // Runs after the handler, and only for a request that succeeded, so a failed one does not
        // set off the waiting reports.
        if (r.succeeded) UserInfo::GetInstance()->serviceAnswered();
    });
}

void DashboardPage::requestNewPassword(const std::string& userName) {
    forgotPending_ = true;
    sendRequest(forgotPasswordRequest(userName), &DashboardPage::OnForgotPwdResponse);
}

void DashboardPage::OnForgotPwdResponse(const HttpResponse& response) {
    // Cleared before the answer is read, so a failed or unreadable answer also ends the wait.
    forgotPending_ = false;
    std::string body;
    if (!readResponse(response, body)) return;
    switch (forgotPasswordStatus(body)) {
        case 1:
            showMessage("Password mailing failed");
            break;
        case 2:
            showMessage("Password mailed sucessfully");
            core::routes::replaceWith("ForgotPasswordScene");
            break;
        case 3:
            showMessage("Invalid Username. Please try again.");
            break;
        // An unknown status shows no message and leaves the screen as it is.
        default:
            break;
    }
}

std::shared_ptr<profiles::WKEditBox> DashboardPage::addField(const std::string& caption, float x,
                                                             float y, int maxLength, int placement,
                                                             int inputMode, int inputFlag,
                                                             float scale) {
    auto field = profiles::WKEditBox::create(caption, art::kInputBox, x, y, maxLength,
                                             colors::black, placement, inputMode, inputFlag);
    field->setScale(scale);
    addChild(field, profiles::depth::kPicture);
    return field;
}

void DashboardPage::plotForm(const FormField* fields, int count,
                             std::shared_ptr<profiles::WKEditBox>* out) {
    // The caller provides room for `count` pointers in `out`; out[i] receives the field described
    // by fields[i], so the table's order fixes the indexes.
    for (int i = 0; i < count; ++i) {
        const FormField& f = fields[i];
        out[i] = addField(f.caption, f.x, f.y, f.maxLength, profiles::WKEditBox::TextImgLeft,
                          f.inputMode, f.inputFlag, kFormScale);
    }
}

std::shared_ptr<MenuItemLabel> DashboardPage::makeResetLink(float x, float y) {
    // Created without a callback, so by itself the link does nothing when tapped.
    auto link = MenuItemLabel::create(Label::create(text::kResetLink, "ARIAL", 20), nullptr);
    link->setColor(kResetRed);
    link->setPosition(x, y);
    link->setVisible(false);
    return link;
}

bool DashboardPage::profilesFull() {
    const int group = core::GameManager::sharedGameManager()->groupId;
    const int count = core::keys::noOfUsers(group).get();
    int live = 0;
    // IDs run from 1 to the stored count, which can exceed the number of live profiles, so the
    // live ones are counted. With 10 IDs of which 3 are not live, 7 remain and an eighth profile
    // still fits.
    for (int id = 1; id <= count; ++id)
        if (core::keys::userLive(id, group).get()) ++live;
    return live >= profiles::ProfileSelect::kMaxLiveProfiles;
}

}  // namespace fen::dashboard
