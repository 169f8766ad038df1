/*
 * Lays out a fixed notice of two pictures over a panel, with an OK button that leaves through a
 * named route. It sends no request and keeps no state.
 */
#include "dashboard/forgot_password_scene.h"

#include "core/scene_routes.h"
#include "dashboard/dashboard_page.h"
#include "platform/ui/menu.h"
#include "profiles/profile_scenes.h"
#include "shared/buttons.h"

namespace fen::dashboard {
std::shared_ptr<ForgotPasswordScene> ForgotPasswordScene::create() {
    auto layer = Node::make<ForgotPasswordScene>();
    layer->init();
    return layer;
}

void ForgotPasswordScene::init() {
    setClassName(kClassName);
    profiles::plotBackdrop(*this, profiles::art::kSmallPanel);
    profiles::plotPicture(*this, "B-C_Login Art/newpassword.png", 380, 450);
    profiles::plotPicture(*this, "B-C_Login Art/newpasswordmatter.png", 512, 340);
    // The panel's top-right corner: the background's own corner would cut the button off.
    auto menu = Menu::create(
        {shared::makeButton(art::kOk, art::kOkOver, 735, 450, [this] { okClicked(); })});
    // With the menu at the origin, the button's 735, 450 are positions in the layer itself; moving
    // the menu would shift the button too.
    menu->setPosition(0, 0);
    addChild(menu, profiles::depth::kButtons);
}

void ForgotPasswordScene::okClicked() {
    core::routes::replaceWith("ProfileSelect");
}

}  // namespace fen::dashboard
