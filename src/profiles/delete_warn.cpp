/*
 * A yes/no question over the blurred room. Yes clears the live flag of the manager's current user
 * ID, No changes nothing, and both then replace the scene with a new profile screen, which works
 * out its list afresh from the stored flags.
 */
#include "profiles/delete_warn.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "platform/director/director.h"
#include "platform/ui/menu.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"
#include "shared/buttons.h"

namespace fen::profiles {

namespace {
const char* const kTitle = "B-C_Login Art/Login_deleteprofile.png";
const char* const kMessage = "B-C_Login Art/Login_deleteprofile_matter.png";
}  // namespace

std::shared_ptr<DeleteWarn> DeleteWarn::create() {
    auto layer = Node::make<DeleteWarn>();
    layer->init();
    return layer;
}

void DeleteWarn::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
}

void DeleteWarn::plotScreen() {
    plotBackdrop(*this, art::kSmallPanel);
    plotPicture(*this, kTitle, 420.45f, 442.0f);
    plotPicture(*this, kMessage, 512.0f, 259.45f);
}

void DeleteWarn::plotBtns() {
    auto menu = Menu::create(
        {shared::makeButton(art::kYes, art::kYesOn, 692.95f, 407.45f, [this] { deleteProfile(); }),
         shared::makeButton(art::kNo, art::kNoOn, 692.95f, 471.0f, [this] { noClicked(); })});
    menu->setPosition(0, 0);
    addChild(menu, depth::kButtons);
}

void DeleteWarn::deleteProfile() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // The flag has to change before the scene below is made, because ProfileSelect scans the live
    // flags while it is being built. The stored name is left alone, and so is the group's ID
    // count.
    core::keys::userLive(gm->curUserId, gm->groupId).set(false);
    core::keys::flush();
    Director::instance().replaceScene(sceneWith<ProfileSelect>());
}

void DeleteWarn::noClicked() {
    Director::instance().replaceScene(sceneWith<ProfileSelect>());
}

}  // namespace fen::profiles
