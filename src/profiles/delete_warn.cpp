#include "profiles/delete_warn.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "platform/scene/director.h"
#include "platform/ui/menu.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"

using namespace fen;
using namespace profiles;

namespace {
const char* const kTitle = "B-C_Login Art/Login_deleteprofile.png";
const char* const kMessage = "B-C_Login Art/Login_deleteprofile_matter.png";
}  // namespace

std::shared_ptr<DeleteWarn> DeleteWarn::create() {
    auto layer = Node::make<DeleteWarn>();
    layer->init();
    return layer;
}

std::shared_ptr<Scene> DeleteWarn::scene() {
    return sceneWith<DeleteWarn>("DeleteWarn");
}

void DeleteWarn::init() {
    setClassName("DeleteWarn");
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
        {makeButton(art::kYes, art::kYesOn, 692.95f, 407.45f, [this] { deleteProfile(); }),
         makeButton(art::kNo, art::kNoOn, 692.95f, 471.0f, [this] { noClicked(); })});
    menu->setPosition(0, 0);
    addChild(menu, depth::kButtons);
}

void DeleteWarn::deleteProfile() {
    GameManager* gm = GameManager::sharedGameManager();
    progress::userLive(gm->curUserId, gm->groupId).set(false);
    progress::flush();
    Director::instance().replaceScene(ProfileSelect::scene());
}

void DeleteWarn::noClicked() {
    Director::instance().replaceScene(ProfileSelect::scene());
}
