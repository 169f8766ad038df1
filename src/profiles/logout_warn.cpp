#include "profiles/logout_warn.h"

#include <sstream>
#include <string>

#include "bridge/host_bridge.h"
#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/director/director.h"
#include "platform/ui/menu.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"
#include "profiles/wk_apprater.h"
#include "shared/buttons.h"

namespace fen::profiles {
namespace {
const char* const kLogoutTitle = "B-C_Login Art/Login_logout.png";
const char* const kQuitTitle = "B-C_Login Art/Login_quit.png";
const char* const kMessage = "B-C_Login Art/Login_quitmatter.png";
}  // namespace

std::shared_ptr<LogoutWarn> LogoutWarn::create() {
    auto layer = Node::make<LogoutWarn>();
    layer->init();
    return layer;
}

void LogoutWarn::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
    offerRatingPrompt();
}

void LogoutWarn::plotScreen() {
    plotBackdrop(*this, art::kSmallPanel);
    const bool logout = core::GameManager::sharedGameManager()->isLogout;
    plotPicture(*this, logout ? kLogoutTitle : kQuitTitle, 420.45f, 442.0f);
    // Centred on the panel; further right its box almost touched the panel's right edge.
    plotPicture(*this, kMessage, 512.0f, 259.45f);
}

void LogoutWarn::plotBtns() {
    auto menu = Menu::create(
        {shared::makeButton(art::kYes, art::kYesOn, 692.95f, 367.45f, [this] { deleteProfile(); }),
         shared::makeButton(art::kNo, art::kNoOn, 692.95f, 431.0f, [this] { backClicked(); })});
    menu->setPosition(0, 0);
    addChild(menu, depth::kButtons);
}

void LogoutWarn::offerRatingPrompt() {
    // Without a network (or a host that cannot tell) the conditions are not even looked at.
    if (!bridge::isNetworkAvailableJNI()) return;
    // Evaluated for the quit question too: it keeps the stored version text current.
    const bool met = haveRatingConditionsMet();
    if (!met || !core::GameManager::sharedGameManager()->isLogout) return;
    addChild(WKApprater::create(), kRatingPromptDepth);
}

std::string LogoutWarn::versionText(int versionCode) {
    std::ostringstream out;
    out << static_cast<float>(versionCode);
    return out.str();
}

bool LogoutWarn::haveRatingConditionsMet() {
    if (!core::keys::showRating(core::GameManager::sharedGameManager()->groupId).get())
        return false;
    const std::string version = versionText(bridge::getPackageVersionCodeJNI());
    const auto stored = core::keys::currentVersionString();
    std::string last = stored.get();
    if (last.empty()) {
        stored.set(version);
        core::keys::flush();
        last = version;
    }
    if (last == version)
        return !core::keys::ratedCurrentVersion().get() && !core::keys::noThanks().get();
    // A new version: whatever was answered for the old one, ask once more.
    stored.set(version);
    core::keys::ratedCurrentVersion().set(false);
    core::keys::flush();
    return true;
}

void LogoutWarn::deleteProfile() {
    if (core::GameManager::sharedGameManager()->isLogout) {
        // The profile stays current in the manager until another one is chosen.
        Director::instance().replaceScene(sceneWith<ProfileSelect>());
    } else {
        Director::instance().end();
    }
}

void LogoutWarn::backClicked() {
    if (core::GameManager::sharedGameManager()->isLogout)
        core::routes::replaceWith("MainRoom");
    else
        Director::instance().replaceScene(sceneWith<ProfileSelect>());
}

}  // namespace fen::profiles
