/*
 * Builds the tutorial list for the current group and hands the chosen video to the host. init()
 * plots the background and title first, then hangs the buttons below the title; each button leads
 * through showTutorial_1 to 3 into showTutorial, which looks the video up by number. Leaving goes
 * through the scene route back to TVScreen.
 */
#include "hub/tuit_screen.h"

#include "bridge/host_bridge.h"
#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "hub/tutorials.h"
#include "hub/tv_parts.h"
#include "platform/director/director.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::hub {
std::shared_ptr<TuitScreen> TuitScreen::create() {
    auto layer = fen::Node::make<TuitScreen>();
    layer->init();
    return layer;
}

void TuitScreen::init() {
    setClassName(kClassName);
    // Portrait screens may have left another design behind.
    fen::Director::instance().setDesignSize({1024, 600});
    tv::plotBackground(*this);
    tv::plotTitle(*this);

    // A group outside 1-4 has a count of 0, so the loop adds nothing and the way back is the sole
    // button.
    const int group = core::GameManager::sharedGameManager()->groupId;
    auto menu = fen::Menu::create();
    // Indexed by n - 1: tutorialCount never returns more than 3, so this array must grow with it.
    void (TuitScreen::*const handlers[3])() = {
        &TuitScreen::showTutorial_1, &TuitScreen::showTutorial_2, &TuitScreen::showTutorial_3};
    float y = tv::kTitleY;
    for (int n = 1; n <= tutorialCount(group); ++n) {
        auto handler = handlers[n - 1];
        auto button =
            shared::makeImageButton("Room_Assets/Tv_Assets/New/TuitTextBGs.png",
                                    "Room_Assets/Tv_Assets/New/TuitTextBGs.png", {tv::kBarX, 0},
                                    [this, handler] { (this->*handler)(); });
        // Lowered by the button's own height before placing: with a height of 60, y runs 400, 340,
        // 280.
        y -= button->contentSize().height;
        button->setPosition(tv::kBarX, y);
        const fen::Size size = button->contentSize();
        auto title = fen::Label::create(tutorial(group, n).title, "Arial", 20);
        title->setColor(tv::kInk);
        title->setPosition(size.width / 2, size.height / 2 + 3);
        button->addChild(title, 1);
        menu->addItem(button);
    }
    menu->addItem(shared::makeImageButton("Room_Assets/Tv_Assets/New/btn_BigBack_up.png",
                                          "Room_Assets/Tv_Assets/New/btn_BigBack_down.png",
                                          {509, 163}, [this] { gotoTV(); }));
    addChild(menu, 1);
}

void TuitScreen::showTutorial(int n) {
    shared::playButtonSound();
    const Tutorial t = tutorial(core::GameManager::sharedGameManager()->groupId, n);
    bridge::openVideoJNI(t.video);
}

void TuitScreen::gotoTV() {
    shared::playButtonSound();
    core::routes::replaceWith("TVScreen");
}

}  // namespace fen::hub
