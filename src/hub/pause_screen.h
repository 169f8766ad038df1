#pragma once

#include <memory>

#include "platform/render/sprite.h"

namespace fen {
class Label;
class Menu;
}  // namespace fen

namespace fen::hub {
// The pause overlay a mini-game lays over itself: the game dimmed, the whole frame clock
// stopped, and a "GAME PAUSED" panel with RESUME and EXIT. It lives as a child of the
// game's own layer and removes itself.
//
// A game's pause button calls
//     PauseScreen::showOn(*this);        // this = the game layer, plain or portrait
// which adds a new overlay at z 100 and pauses; it returns null and does nothing when an
// overlay is already up. RESUME continues every callback and action exactly where it
// stopped. EXIT leaves for the game menu ("Menu" route) on its selection page without any
// result hand-off, attempt or medal.
//
// The dim (priority -129) and the two buttons (-130) are asked before every handler of the
// game (menus -128, layers 0), so nothing of the game answers while it is paused.
class PauseScreen : public fen::Sprite {
  public:
    static constexpr const char* kClassName = "PauseScreen";
    static constexpr int kZOrder = 100;
    static constexpr int kDimTouchPriority = -129;
    static constexpr int kButtonTouchPriority = -130;

    // Makes the overlay, which pauses the game; null when an overlay is already up. The
    // caller adds it to its layer (showOn does both).
    static std::shared_ptr<PauseScreen> create();
    static PauseScreen* showOn(fen::Node& gameLayer);
    // An overlay exists and is on the screen.
    static bool isShowing();
    static PauseScreen* current();

    void pauseGame();
    void backClicked();
    void resumeGame();
    void exitGame();

    fen::Menu* buttons() const { return btnMenu.get(); }
    fen::Menu* dimMenu() const { return bgMenu.get(); }

    void onExit() override;

  private:
    void init();
    void addBG();
    void plotPanelBg_Popup();
    void plotScreen_HS();

    float layoutWidth = 0;
    float layoutHeight = 0;
    std::shared_ptr<fen::Menu> bgMenu;
    std::shared_ptr<fen::Sprite> panelBg;
    std::shared_ptr<fen::Sprite> panelLine;
    std::shared_ptr<fen::Label> titleLabel;
    std::shared_ptr<fen::Menu> btnMenu;
    bool paused = false;
};

}  // namespace fen::hub
