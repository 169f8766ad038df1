#include "profiles/load_profile.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/director/director.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "profiles/delete_warn.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"
#include "shared/avatar_figure.h"
#include "shared/buttons.h"

namespace fen::profiles {
namespace {
const char* const kTitle = "B-C_Login Art/Login_choose_profile.png";
const char* const kLoad = "B-C_Login Art/Login_load.png";
const char* const kLoadOn = "B-C_Login Art/Login_load_select.png";
const char* const kDelete = "B-C_Login Art/Login_delete.png";
const char* const kDeleteOn = "B-C_Login Art/Login_delete_select.png";
const char* const kEdit = "B-C_Login Art/Login_edit.png";
const char* const kEditOn = "B-C_Login Art/Login_edit_select.png";

// A profile tied to a dashboard account answers to that account's password: the dashboard
// screens open the password prompt under one route per thing it guards.
bool asksPassword() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    return gm->dashboardEnabled && core::keys::userIdServer(gm->curUserId, gm->groupId).get() > 0;
}
}  // namespace

std::shared_ptr<LoadProfile> LoadProfile::create() {
    auto layer = Node::make<LoadProfile>();
    layer->init();
    return layer;
}

void LoadProfile::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
}

void LoadProfile::plotScreen() {
    plotBackdrop(*this, art::kSmallPanel);
    plotPicture(*this, kTitle, 420.45f, 442.0f);
    // The title alone does not say whose profile Load or Delete acts on; a child who tapped
    // the wrong name sees it here before deleting it.
    core::GameManager* gm = core::GameManager::sharedGameManager();
    auto name = Label::create(core::keys::userName(gm->curUserId, gm->groupId).get(), "Arial", 28);
    name->setColor(colors::black);
    name->setPosition(512, 375);
    addChild(name, depth::kPicture);
}

void LoadProfile::plotBtns() {
    auto menu =
        Menu::create({shared::makeButton(kLoad, kLoadOn, 432, 300, [this] { loadProfile_cont(); }),
                      shared::makeButton(kDelete, kDeleteOn, 592, 300, [this] { deleteProfile(); }),
                      shared::makeButton(art::kBackIdle, art::kBackActive, 692.95f, 432,
                                         [this] { backClicked(); })});
    if (asksPassword()) {
        menu->addItem(shared::makeButton(kEdit, kEditOn, 512, 200, [] {
            core::routes::replaceWith("PasswordPromptScene.edit");
        }));
    }
    menu->setPosition(0, 0);
    addChild(menu, depth::kButtons);
}

void LoadProfile::loadProfile_cont() {
    if (asksPassword() && core::routes::replaceWith("PasswordPromptScene.load")) return;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // Until the profile has once reached the home room its character and outfit are not
    // settled, so loading it resumes the character choice.
    if (core::keys::charSelect(gm->curUserId).get() == 1) {
        // Screens test for the girl and take anything else for the boy, or the other way
        // round: a number that is neither (a damaged file) is the default character for all.
        const int stored = core::keys::selectedChar(gm->curUserId).get();
        gm->playerChar =
            stored == shared::avatar::kGirl ? shared::avatar::kGirl : shared::avatar::kBoy;
        core::routes::replaceWith("MainRoom");
    } else {
        core::routes::replaceWith("CharcterSelect");
    }
}

void LoadProfile::deleteProfile() {
    if (asksPassword() && core::routes::replaceWith("PasswordPromptScene.delete")) return;
    Director::instance().replaceScene(sceneWith<DeleteWarn>());
}

void LoadProfile::backClicked() {
    Director::instance().replaceScene(sceneWith<ProfileSelect>());
}

}  // namespace fen::profiles
