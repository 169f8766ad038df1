/*
 * Shows the congratulations page and, when its button is pressed, turns the new account into a
 * local profile. It takes the account's name and id from UserInfo, which must be filled before the
 * scene is created, since init draws the name at once. The press creates the user, stores the
 * account id beside it, makes it the current user and moves on to the character choice.
 */
#include "dashboard/registration_success_scene.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "dashboard/user_info.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "profiles/profile_scenes.h"
#include "shared/buttons.h"

namespace fen::dashboard {
namespace {
const char* const kFont = "fonts/SF_Slapstick_Comic.ttf";
const char* const kNotice =
    "YOUR PROFILE HAS BEEN SUCCESSFULLY CREATED.\nDASHBOARD ACCESS CREDENTIALS HAVE BEEN MAILED\n"
    "TO YOUR EMAIL ID.\n\nACCESS VORLA LEARNING DASHBOARD FOR DETAILED\nPERFORMANCE ANALYSIS.\n\n"
    "YOU CAN EVEN INSTALL THE DASHBOARD APP ON\nYOUR IOS AND ANDROID DEVICES.";
}  // namespace

std::shared_ptr<RegistrationSuccessScene> RegistrationSuccessScene::create() {
    auto layer = Node::make<RegistrationSuccessScene>();
    layer->init();
    return layer;
}

void RegistrationSuccessScene::init() {
    setClassName(kClassName);
    profiles::plotPicture(*this, "B-C_Login Art/Congratulations_1024x768.png", 512, 300);
    auto name = Label::create(UserInfo::userName, kFont, 27);
    // Anchored at its left edge, so a longer name grows to the right from x 514 instead of
    // spreading both ways.
    name->setAnchorPoint({0.0f, 0.5f});
    name->setPosition(514, 450);
    name->setColor(colors::black);
    addChild(name, profiles::depth::kButtons);
    auto notice = Label::create(kNotice, kFont, 15);
    notice->setHorizontalAlignment(HAlign::Left);
    notice->setColor(colors::black);
    notice->setPosition(747, 325);
    addChild(notice, profiles::depth::kButtons);
    auto menu = Menu::create(
        {shared::makeButton("B-C_Login Art/btn_skip_up.png", "B-C_Login Art/btn_skip_dwn.png", 670,
                            140, [this] { okClicked(); })});
    menu->setPosition(0, 0);
    addChild(menu, profiles::depth::kButtons);
}

void RegistrationSuccessScene::okClicked() {
    // One press makes one profile, however many taps arrive before the scene changes.
    if (done_) return;
    done_ = true;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    gm->isNewProfile = true;
    // The next user ID comes from the store, so no profile is ever written over.
    gm->noOfUsers = core::keys::noOfUsers(gm->groupId).get();
    // Must run after the count is read from the store and before the lines below, which take
    // noOfUsers as the new profile's id.
    gm->createUser(UserInfo::userName);
    // Ties the local profile to its account; the key uses the same number that setUserId receives,
    // so the two must stay in step.
    core::keys::userIdServer(gm->noOfUsers, gm->groupId).set(UserInfo::userId);
    // Written out before the scene changes, so the tie to the account does not wait for a later
    // flush.
    core::keys::flush();
    gm->setUserId(gm->noOfUsers);
    gm->assignPlayerDresses();
    core::routes::replaceWith("CharcterSelect");
}

}  // namespace fen::dashboard
