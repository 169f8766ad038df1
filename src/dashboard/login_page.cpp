/*
 * Signs a student in and turns the account into a local profile. okClicked checks for empty
 * fields, SendLoginDetails remembers what was typed and sends it, and OnResponseReceived creates
 * the profile only after the account, the name and the free space have all been checked. The game
 * manager's dashboardEnabled flag picks the new-account button's pictures and its target.
 * loginPending_ holds back a second sign-in until the first is answered.
 */
#include "dashboard/login_page.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "dashboard/dashboard_requests.h"
#include "dashboard/dashboard_responses.h"
#include "dashboard/user_info.h"
#include "platform/director/director.h"
#include "platform/ui/menu_item_label.h"
#include "profiles/profile_scenes.h"
#include "profiles/wk_edit_box.h"
#include "shared/buttons.h"

namespace fen::dashboard {
namespace {
const char* const kTitle = "B-C_Login Art/Loging_existingusers.png";
const char* const kNewUser = "B-C_Login Art/Register_newuser.png";
const char* const kSignIn = "B-C_Login Art/Login_Btn_Off.png";
const char* const kSignInOn = "B-C_Login Art/Login_Btn_On.png";
const char* const kNewAccount = "B-C_Login Art/Reg_createaccount_button_off.png";
const char* const kNewAccountOn = "B-C_Login Art/Reg_createaccount_button_on.png";
const char* const kLocalCreate = "B-C_Login Art/Login_create.png";
const char* const kLocalCreateOn = "B-C_Login Art/Login_create_onstate.png";
constexpr int kSingleLine = 6;
constexpr int kNoFlag = -1;
constexpr int kPasswordFlag = 0;

// The live local profile of the group with exactly this name, 0 when there is none.
int liveProfileNamed(const std::string& name) {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const int group = gm->groupId;
    // Besides setting the loop's bound, this overwrites the manager's own count with the stored
    // one for the current group.
    gm->noOfUsers = core::keys::noOfUsers(group).get();
    // Ids start at 1, which leaves 0 free to mean "none". Profiles that are not live are skipped,
    // so their names can be used again.
    for (int id = 1; id <= gm->noOfUsers; ++id)
        if (core::keys::userLive(id, group).get() && core::keys::userName(id, group).get() == name)
            return id;
    return 0;
}
}  // namespace

std::shared_ptr<LoginPage> LoginPage::create() {
    auto layer = Node::make<LoginPage>();
    layer->init();
    return layer;
}

void LoginPage::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
    plotMsgBox(false);
    setTouchEnabled(true);
}

void LoginPage::plotScreen() {
    profiles::plotBackdrop(*this, profiles::art::kSmallPanel);
    userName_ = addField(art::kUserNameCaption, 457, 360, kMaxUserName,
                         profiles::WKEditBox::TextImgAbove, kSingleLine, kNoFlag);
    password_ = addField(art::kPasswordCaption, 457, 275, kMaxPassword,
                         profiles::WKEditBox::TextImgAbove, kSingleLine, kPasswordFlag);
    profiles::plotPicture(*this, kTitle, 420, 448);
    profiles::plotPicture(*this, kNewUser, 498, 144);
}

void LoginPage::plotBtns() {
    const bool dashboard = core::GameManager::sharedGameManager()->dashboardEnabled;
    back_ = shared::makeButton(profiles::art::kBackIdle, profiles::art::kBackActive, 690, 438,
                               [this] { backClicked(); });
    ok_ = shared::makeButton(kSignIn, kSignInOn, 692.5f, 373, [this] { okClicked(); });
    auto newAccount = shared::makeButton(dashboard ? kNewAccount : kLocalCreate,
                                         dashboard ? kNewAccountOn : kLocalCreateOn, 617, 160,
                                         [this] { createUser_func(); });
    // The link's height is taken from the password field's 275, giving 235; if the field moves,
    // this must move with it.
    reset_ = makeResetLink(457, 275 - 40);
    // The link is a label and not one of shared::makeButton's buttons, so its callback plays the
    // button sound itself.
    reset_->setCallback([this](MenuItem*) {
        shared::playButtonSound();
        forgotPwdClicked();
    });
    auto menu = Menu::create({back_, ok_, newAccount, reset_});
    menu->setPosition(0, 0);
    addChild(menu, profiles::depth::kButtons);
}

// Covers Back and sign-in only; the new-account button and the reset link keep their state.
void LoginPage::setFormButtonsEnabled(bool on) {
    back_->setEnabled(on);
    ok_->setEnabled(on);
}

bool LoginPage::resetLinkShown() const {
    return reset_->isVisible();
}

void LoginPage::okClicked() {
    // A second click during the wait would overwrite enteredName_, which the pending answer still
    // needs.
    if (loginPending_) return;
    if (userName_->IsEmpty()) {
        showMessage("Enter User name");
        return;
    }
    // The user name has passed, so a message left from an earlier click is taken down before the
    // password is checked.
    HideMsgPopup();
    if (password_->IsEmpty()) {
        showMessage("Enter Password");
        return;
    }
    HideMsgPopup();
    SendLoginDetails();
}

// The name is copied because the box can change before the answer arrives; the profile must get
// the name that was sent, not the one then on screen.
void LoginPage::SendLoginDetails() {
    enteredName_ = userName_->GetText();
    enteredPassword_ = password_->GetText();
    loginPending_ = true;
    sendRequest(signInRequest(enteredName_, enteredPassword_), &LoginPage::OnResponseReceived);
}

void LoginPage::OnResponseReceived(const HttpResponse& response) {
    // Cleared ahead of the early returns below, so the student can try again after any outcome.
    loginPending_ = false;
    std::string body;
    if (!readResponse(response, body)) return;
    const int account = signInAccount(body);
    if (account <= 0) {
        // A refused sign-in brings up the link for a new password; a failed request returns above
        // and does not.
        reset_->setVisible(true);
        showMessage("Login failed");
        return;
    }
    // The service accepted the account, but a live profile of that name in this group stops the
    // sign-in here, before UserInfo or the stored profiles are changed.
    if (liveProfileNamed(enteredName_) != 0) {
        showMessage("Profile already exists! Go back and load.");
        return;
    }
    if (profilesFull()) {
        showMessage(text::kProfilesFull);
        return;
    }
    UserInfo::userId = account;
    UserInfo::userName = enteredName_;
    showMessage("Login succeeded");
    core::GameManager* gm = core::GameManager::sharedGameManager();
    gm->isNewProfile = true;
    // Must come before the lines below, which take gm->noOfUsers as the new profile's id and store
    // the account under it.
    gm->createUser(enteredName_);
    // Kept with the profile, so reports and edits of later runs carry the account's id.
    core::keys::userIdServer(gm->noOfUsers, gm->groupId).set(account);
    // Writes the keys out before the scene changes, so the link between profile and account does
    // not wait for a later flush.
    core::keys::flush();
    gm->setUserId(gm->noOfUsers);
    gm->assignPlayerDresses();
    // A new profile has no character yet; the choice comes before the home room.
    core::routes::replaceWith("CharcterSelect");
}

// Needs only the user name, and ignores clicks while an earlier request for a new password is
// pending.
void LoginPage::forgotPwdClicked() {
    if (forgotPending()) return;
    if (userName_->IsEmpty()) {
        showMessage("Enter User name");
        return;
    }
    SendForgotPwdRequest();
}

void LoginPage::SendForgotPwdRequest() {
    requestNewPassword(userName_->GetText());
}

void LoginPage::backClicked() {
    setTouchEnabled(false);
    // back_ still owns the button whose callback is running, so removing the children does not
    // destroy it halfway through.
    removeAllChildren(true);
    core::routes::replaceWith("ProfileSelect");
}

// Reads the same flag as plotBtns, so the target matches the picture on the button: registration
// in dashboard mode, a purely local profile otherwise.
void LoginPage::createUser_func() {
    core::routes::replaceWith(core::GameManager::sharedGameManager()->dashboardEnabled
                                  ? "RegistrationPage"
                                  : "CreateUser_New");
}

}  // namespace fen::dashboard
