/*
 * Takes a name and, on OK, makes a profile from it and goes on to the character choice.
 * plotScreen() builds the name box that loadProfile_cont() later reads, and plotBtns() builds the
 * menu that both ways out disable. Back does not touch GameManager.
 */
#include "profiles/create_user_new.h"

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "platform/director/director.h"
#include "platform/ui/text_field.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"
#include "profiles/wk_edit_box.h"
#include "shared/buttons.h"

namespace fen::profiles {

namespace {
const char* const kTitle = "B-C_Login Art/Login_enterusername.png";
const char* const kCaption = "B-C_Login Art/Reg_UserName.png";
const char* const kInputBox = "B-C_Login Art/Reg_InputBox.png";
const char* const kOk = "B-C_Login Art/logins_ok_normal.png";
const char* const kOkOver = "B-C_Login Art/logins_ok_over.png";
// These two match InputMode::SingleLine and InputFlag::None of the text field; the edit box takes
// them as plain numbers.
constexpr int kSingleLine = 6;
constexpr int kNoFlag = -1;
}  // namespace

std::shared_ptr<CreateUser_New> CreateUser_New::create() {
    auto layer = Node::make<CreateUser_New>();
    layer->init();
    return layer;
}

void CreateUser_New::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
}

void CreateUser_New::plotScreen() {
    plotBackdrop(*this, art::kSmallPanel);
    nameBox_ = WKEditBox::create(kCaption, kInputBox, 512, 300, kMaxNameLength, colors::black,
                                 WKEditBox::TextImgAbove, kSingleLine, kNoFlag);
    // The name goes on the profile buttons and the leaderboard, in the same font: a letter
    // that font cannot draw would be an empty box there.
    nameBox_->textControl()->setOnlyDrawable(true);
    addChild(nameBox_, depth::kPicture);
    plotPicture(*this, kTitle, 420.45f, 442.0f);
}

void CreateUser_New::plotBtns() {
    menu_ = Menu::create(
        {shared::makeButton(art::kBackIdle, art::kBackActive, 690, 432, [this] { backClicked(); }),
         shared::makeButton(kOk, kOkOver, 690, 382, [this] { loadProfile_cont(); })});
    menu_->setPosition(0, 0);
    addChild(menu_, depth::kButtons);
}

void CreateUser_New::loadProfile_cont() {
    // Checked before the menu is disabled, so after an empty name the player can still type one
    // and press OK again.
    if (nameBox_->IsEmpty()) return;
    // One press makes one profile, however many taps arrive before the scene changes.
    menu_->setEnabled(false);
    core::GameManager* gm = core::GameManager::sharedGameManager();
    gm->createUser(nameBox_->GetText());
    gm->isNewProfile = true;
    // noOfUsers is read only after createUser(), so that the new user is counted. The user must be
    // current before the next screen, which stores its choice under curUserId.
    gm->setUserId(gm->noOfUsers);
    gm->assignPlayerDresses();
    core::routes::replaceWith("CharcterSelect");
}

void CreateUser_New::backClicked() {
    // Keeps a late tap on OK from making a profile while the screen is leaving.
    menu_->setEnabled(false);
    Director::instance().replaceScene(sceneWith<ProfileSelect>());
}

}  // namespace fen::profiles
