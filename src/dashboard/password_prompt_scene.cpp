/*
 * Draws the password form of a profile and picks the next scene from the service's answer. OK
 * sends the typed text with UserInfo::userId; onResponseReceived reads the status and, when it is
 * 1, follows the static userOperation to the delete, edit or load path. The load path and the
 * password reset work on GameManager's curUserId, so that, the account id and userOperation must
 * all be set before the player answers.
 */
#include "dashboard/password_prompt_scene.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "dashboard/dashboard_requests.h"
#include "dashboard/dashboard_responses.h"
#include "dashboard/user_info.h"
#include "platform/ui/menu_item_label.h"
#include "profiles/profile_scenes.h"
#include "profiles/wk_edit_box.h"
#include "shared/buttons.h"

namespace fen::dashboard {
// Static, so the caller can set it before the scene exists; this scene only reads it and never
// puts it back to kLoad.
int PasswordPromptScene::userOperation = PasswordPromptScene::kLoad;

namespace {
const char* const kTitle = "B-C_Login Art/Login_passwordenter.png";
constexpr int kMaxPassword = 10;
constexpr int kSingleLine = 6;
constexpr int kPasswordFlag = 0;
}  // namespace

std::shared_ptr<PasswordPromptScene> PasswordPromptScene::create() {
    auto layer = Node::make<PasswordPromptScene>();
    layer->init();
    return layer;
}

void PasswordPromptScene::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
    plotMsgBox(true);
    setTouchEnabled(true);
}

void PasswordPromptScene::plotScreen() {
    profiles::plotBackdrop(*this, profiles::art::kSmallPanel);
    auto title = Sprite::create(kTitle);
    title->setPosition(395, 442);
    title->setScale(0.8f);
    addChild(title, profiles::depth::kPicture);
    password_ = addField(art::kPasswordCaption, 512, 300, kMaxPassword,
                         profiles::WKEditBox::TextImgAbove, kSingleLine, kPasswordFlag);
}

void PasswordPromptScene::plotBtns() {
    back_ = shared::makeButton(profiles::art::kBackIdle, profiles::art::kBackActive, 690, 438,
                               [this] { backClicked(); });
    ok_ = shared::makeButton(art::kOk, art::kOkOver, 690, 373, [this] { okClicked(); });
    reset_ = makeResetLink(512, 245);
    reset_->setCallback([this](MenuItem*) {
        shared::playButtonSound();
        forgotPwdClicked();
    });
    auto menu = Menu::create({back_, ok_, reset_});
    menu->setPosition(0, 0);
    addChild(menu, profiles::depth::kButtons);
}

// Covers Back and OK only; the reset link's visibility is handled apart, in onResponseReceived.
void PasswordPromptScene::setFormButtonsEnabled(bool on) {
    back_->setEnabled(on);
    ok_->setEnabled(on);
}

bool PasswordPromptScene::resetLinkShown() const {
    return reset_->isVisible();
}

// A touch that ends anywhere closes the message at once.
bool PasswordPromptScene::onTouchBegan(const Touch&) {
    return isMsgShown();
}

void PasswordPromptScene::onTouchEnded(const Touch&) {
    if (isMsgShown()) HideMsgPopup();
}

void PasswordPromptScene::okClicked() {
    // One check at a time: further taps on OK do nothing until the handler clears the flag.
    if (checkPending_) return;
    checkPending_ = true;
    sendRequest(passwordCheckRequest(UserInfo::userId, password_->GetText()),
                &PasswordPromptScene::onResponseReceived);
}

void PasswordPromptScene::onResponseReceived(const HttpResponse& response) {
    // Cleared ahead of every early return, so a failed or odd answer still leaves OK ready for
    // another try.
    checkPending_ = false;
    std::string body;
    if (!readResponse(response, body)) return;
    const int status = passwordCheckStatus(body);
    if (status == 0) {
        showMessage("Incorrect password");
        reset_->setVisible(true);
        return;
    }
    // Only 1 opens the profile; a status other than 0 or 1 leaves the player on this form.
    if (status != 1) return;
    switch (userOperation) {
        case kDelete:
            core::routes::replaceWith("DeleteWarn");
            break;
        case kEdit:
            core::routes::replaceWith("EditProfileScene");
            break;
        // kLoad lands here, and so does a value outside the enum.
        default:
            continueLoading();
            break;
    }
}

void PasswordPromptScene::continueLoading() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const int user = gm->curUserId;
    // A profile whose stored flag is not 1 has no character to load yet, so it goes to the
    // character choice and the manager's fields stay as they were.
    if (core::keys::charSelect(user).get() != 1) {
        core::routes::replaceWith("CharcterSelect");
        return;
    }
    gm->playerChar = core::keys::selectedChar(user).get();
    gm->isNewProfile = true;
    gm->setUserId(user);
    gm->assignPlayerDresses();
    core::routes::replaceWith("MainRoom");
}

void PasswordPromptScene::forgotPwdClicked() {
    if (forgotPending()) return;
    // The profile was made with its dashboard user name, so that is the one to mail; the
    // name kept from an earlier sign-in may belong to another student.
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const std::string name = core::keys::userName(gm->curUserId, gm->groupId).get();
    if (!name.empty()) UserInfo::userName = name;
    // With no stored name and none left from a sign-in there is nobody to mail, so the request is
    // not made.
    if (UserInfo::userName.empty()) {
        showMessage("Enter User name");
        return;
    }
    SendForgotPwdRequest();
}

void PasswordPromptScene::SendForgotPwdRequest() {
    requestNewPassword(UserInfo::userName);
}

void PasswordPromptScene::backClicked() {
    setTouchEnabled(false);
    // This runs inside back_'s own callback; the member pointer keeps that button alive while the
    // menu holding it is dropped.
    removeAllChildren(true);
    core::routes::replaceWith("LoadProfile");
}

}  // namespace fen::dashboard
