/*
 * Lays four group icons and a Back button over the TV background and turns each press into a scene
 * change. An icon stores its group number in the shared GameManager and then opens the TV screen;
 * Back returns to the main room and leaves the group as it was.
 */
#include "hub/select_tv.h"

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "hub/tv_parts.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::hub {
namespace {
// Read in step with kIconX and the handlers in init: index i belongs to group i + 1. Index 2, for
// one, stands at x 580.4 and opens group 3, so a reorder must touch all three lists.
constexpr const char* kGroupIcons[4] = {
    "Room_Assets/Tv_Assets/tv_addition_icon.png",
    "Room_Assets/Tv_Assets/tv_minus_icon.png",
    "Room_Assets/Tv_Assets/tv_multiplication_icon.png",
    "Room_Assets/Tv_Assets/tv_divide_icon.png",
};
constexpr float kIconX[4] = {222.5f, 401.45f, 580.4f, 759.45f};
}  // namespace

std::shared_ptr<Select_TV> Select_TV::create() {
    auto layer = fen::Node::make<Select_TV>();
    layer->init();
    return layer;
}

void Select_TV::init() {
    setClassName(kClassName);
    tv::plotBackground(*this);
    auto menu = fen::Menu::create();
    // These buttons make no sound.
    auto back = shared::makeImageButton("Room_Assets/Tv_Assets/tv_ButtonState1.png",
                                        "Room_Assets/Tv_Assets/tv_ButtonState2.png", {512, 168},
                                        [this] { gotoMainRoom(); });
    auto caption = fen::Label::create("Back", "Arial", 20);
    caption->setColor(tv::kInk);
    caption->setPosition(back->contentSize().width / 2, back->contentSize().height / 2 + 3);
    back->addChild(caption, 1);
    menu->addItem(back);
    void (Select_TV::*const handlers[4])() = {&Select_TV::grp_select_1, &Select_TV::grp_select_2,
                                              &Select_TV::grp_select_3, &Select_TV::grp_select_4};
    for (int i = 0; i < 4; ++i) {
        // Copied into the lambda by value, since the handler table is gone once init returns and
        // the press comes later.
        auto handler = handlers[i];
        // One picture for both states, so a pressed icon looks no different.
        menu->addItem(shared::makeImageButton(kGroupIcons[i], kGroupIcons[i], {kIconX[i], 340},
                                              [this, handler] { (this->*handler)(); }));
    }
    addChild(menu, 1);
}

void Select_TV::grp_select(int group) {
    // The group must be stored before the route is opened, so that the next scene finds the new
    // choice when it is built.
    core::GameManager::sharedGameManager()->setGroupArr(group);
    core::routes::replaceWith("TVScreen");
}

void Select_TV::gotoMainRoom() {
    core::routes::replaceWith("MainRoom");
}

}  // namespace fen::hub
