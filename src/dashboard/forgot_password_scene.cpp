#include "dashboard/forgot_password_scene.h"

#include "core/scene_routes.h"
#include "dashboard/dashboard_page.h"
#include "platform/ui/menu.h"
#include "profiles/profile_scenes.h"

using namespace fen;
using namespace profiles;

std::shared_ptr<ForgotPasswordScene> ForgotPasswordScene::create() {
    auto layer = Node::make<ForgotPasswordScene>();
    layer->init();
    return layer;
}

std::shared_ptr<Scene> ForgotPasswordScene::scene() {
    return sceneWith<ForgotPasswordScene>("ForgotPasswordScene");
}

void ForgotPasswordScene::init() {
    setClassName("ForgotPasswordScene");
    plotBackdrop(*this, art::kSmallPanel);
    plotPicture(*this, "B-C_Login Art/newpassword.png", 380, 450);
    plotPicture(*this, "B-C_Login Art/newpasswordmatter.png", 512, 340);
    // The panel's top-right corner: the background's own corner would cut the button off.
    auto menu = Menu::create({makeButton(dashboard::art::kOk, dashboard::art::kOkOver, 735, 450,
                                         [this] { okClicked(); })});
    menu->setPosition(0, 0);
    addChild(menu, depth::kButtons);
}

void ForgotPasswordScene::okClicked() { routes::replaceWith("ProfileSelect"); }
