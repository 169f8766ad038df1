/*
 * Covers a running game with a dim and a two-button panel, and stops and restarts the director's
 * clock and the music around it. Creating the overlay already pauses: init leads to pauseGame,
 * which builds the children and then stops the director. Both buttons end in resumeGame, which
 * undoes the pause and takes the overlay off its parent. A `paused` flag and one file-wide weak
 * pointer tell whether an overlay is up, which keeps a second one from being made.
 */
#include "hub/pause_screen.h"

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "hub/menu_parts.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::hub {
namespace {

constexpr const char* kDim = "Menu/pauseBlackBG.png";
constexpr uint8_t kDimOpacity = 150;

// Weak, so this record does not keep a removed overlay alive; once the last owner lets go, lock()
// gives null and nothing has to be reset by hand.
std::weak_ptr<PauseScreen>& shown() {
    static std::weak_ptr<PauseScreen> overlay;
    return overlay;
}

}  // namespace

std::shared_ptr<PauseScreen> PauseScreen::create() {
    // A second request (a double tap on the pause button, the system pausing a paused game)
    // would stack a second overlay whose RESUME leaves the first one frozen on the screen.
    if (isShowing() || fen::Director::instance().isPaused()) return nullptr;
    auto overlay = fen::Node::make<PauseScreen>();
    shown() = overlay;
    overlay->init();
    return overlay;
}

PauseScreen* PauseScreen::showOn(fen::Node& gameLayer) {
    auto overlay = create();
    if (!overlay) return nullptr;
    gameLayer.addChild(overlay, kZOrder);
    // The layer holds the overlay from here on. The raw pointer is good until the overlay is
    // removed, so callers should not keep it past RESUME or EXIT.
    return overlay.get();
}

PauseScreen* PauseScreen::current() {
    auto overlay = shown().lock();
    return overlay ? overlay.get() : nullptr;
}

bool PauseScreen::isShowing() {
    PauseScreen* overlay = current();
    // Existing is not enough: an overlay that has been resumed may still be held by someone for a
    // moment, and its cleared `paused` makes it count as gone.
    return overlay && overlay->paused;
}

void PauseScreen::init() {
    setClassName(kClassName);
    const fen::Size win = fen::Director::instance().winSize();
    const fen::Size layout =
        menu_parts::layoutSize(core::GameManager::sharedGameManager()->isPortraitGame);
    layoutWidth = layout.width;
    layoutHeight = layout.height;
    // Centred on the window's middle, so the overlay's own origin is its parent's origin and
    // its children are placed in the game's layout frame.
    setTexture(kDim);
    setPosition(win.width / 2, win.height / 2);
    // The overlay's own picture stays invisible; the dim the player sees is the menu item made in
    // addBG, which can take touches as well.
    setOpacity(0);
    pauseGame();
}

void PauseScreen::pauseGame() {
    // Guards against building the panel twice and pausing the music again.
    if (paused) return;
    paused = true;
    fen::Audio::shared().pauseMusic();
    addBG();
    plotPanelBg_Popup();
    plotScreen_HS();
    fen::Director::instance().pause();
}

void PauseScreen::addBG() {
    // A menu item with an empty callback: a press beside the buttons is taken here and leads to
    // nothing.
    auto dim = fen::MenuItemImage::create(kDim, kDim, [](fen::MenuItem*) {});
    dim->setPosition(layoutWidth / 2, layoutHeight / 2);
    // The same picture serves both layouts, so it gets a quarter turn to match the swapped sides
    // of the portrait frame.
    if (core::GameManager::sharedGameManager()->isPortraitGame) dim->setRotation(-90);
    bgMenu = fen::Menu::create({dim});
    bgMenu->setPosition(0, 0);
    bgMenu->setAnchorPoint({0.5f, 0.5f});
    bgMenu->setOpacity(kDimOpacity);
    bgMenu->setTouchPriority(kDimTouchPriority);
    addChild(bgMenu);
}

void PauseScreen::plotPanelBg_Popup() {
    auto popup =
        menu_parts::addPopupPanel(*this, {layoutWidth / 2, layoutHeight / 2}, "GAME PAUSED");
    panelBg = popup.panel;
    panelLine = popup.line;
    titleLabel = popup.title;
}

void PauseScreen::plotScreen_HS() {
    // Both buttons hang off the panel's centre: with the centre at y 300, RESUME sits at 330 and
    // EXIT at 230.
    const fen::Vec2 c = panelBg->position();
    auto resume = menu_parts::captionedButton(menu_parts::kSmallOff, menu_parts::kSmallOn, "RESUME",
                                              {c.x, c.y + 30}, [this] { backClicked(); });
    auto exit = menu_parts::captionedButton(menu_parts::kSmallOff, menu_parts::kSmallOn, "EXIT",
                                            {c.x, c.y - 70}, [this] { exitGame(); });
    btnMenu = fen::Menu::create({resume, exit});
    btnMenu->setPosition(0, 0);
    btnMenu->setTouchPriority(kButtonTouchPriority);
    addChild(btnMenu, 1);
}

void PauseScreen::backClicked() {
    shared::playButtonSound();
    resumeGame();
}

void PauseScreen::resumeGame() {
    if (!paused) return;
    // Removing the overlay from its parent may drop its last owner, so this reference keeps the
    // object alive until the function returns.
    auto keep = std::static_pointer_cast<PauseScreen>(self());
    // Cleared before the removal, because onExit looks at the flag and would otherwise take this
    // for a teardown during the pause and resume the director itself.
    paused = false;
    fen::Audio::shared().resumeMusic();
    core::GameManager::sharedGameManager()->pausedBySystem = false;
    removeFromParent(true);
    fen::Director::instance().resume();
}

void PauseScreen::exitGame() {
    // resumeGame takes the overlay off the layer, and the steps after it still run inside this
    // object.
    auto keep = self();
    shared::playButtonSound();
    resumeGame();
    // The game's handlers go before the route opens; clearing them afterwards could also drop
    // those the next scene has registered.
    fen::Director::instance().touchDispatcher().removeAll();
    // Set ahead of the route, so the flag is already there when the menu scene is built.
    core::GameManager::sharedGameManager()->exitedFromGame = true;
    if (!core::routes::replaceWith("Menu")) fen::log("PAUSE: no game menu to go back to");
    // resumeGame has just started the music again, so it is stopped here, whether or not the route
    // was found.
    fen::Audio::shared().stopMusic();
}

// After a normal RESUME or EXIT the flag is already false, and this passes straight on to the base
// class.
void PauseScreen::onExit() {
    // Torn down with its scene while paused (a scene replaced from elsewhere): the clock
    // must not stay stopped for the next scene.
    if (paused) {
        paused = false;
        fen::Director::instance().resume();
    }
    fen::Sprite::onExit();
}

}  // namespace fen::hub
