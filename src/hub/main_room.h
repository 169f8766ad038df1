#pragma once

#include <array>
#include <memory>

#include "platform/scene/node.h"

namespace fen {
class Menu;
class MenuItem;
class Scene;
class Sprite;
}  // namespace fen

namespace fen::hub {

// The player's room and the hub: five objects lead to the other screens. Until the help
// screen has been seen once, an introduction covers the room; afterwards a glow wanders
// from object to object.
class MainRoom : public fen::Layer {
  public:
    static constexpr const char* kClassName = "MainRoom";
    // Glow indices of the objects, in the order the glow visits them.
    enum GlowObject { kAchievements = 1, kSettings, kTv, kWardrobe, kLeaderboard };
    static constexpr int kGlowStepSize = 6;
    static constexpr int kPulsesPerObject = 2;

    static std::shared_ptr<MainRoom> create();

    void gotoTv();
    void gotoAchievement();
    void gotoSettings();
    void gotoCustom();
    void gotoLeaderBoard();
    void logOut();
    void gotohelp();
    void helpScreenClicked();

    void plotCharacter();
    void assignCloth_top(int n);
    void assignCloth_bot(int n);
    void assignCloth_shoe(int n);

    void onExit() override;

    // State the tests look at.
    bool isHelpOpened() const { return helpOpened; }
    bool isGlowRunning() const;
    int currentGlowIndex() const { return glowIndex; }
    int currentGlowOpacity() const;
    fen::Sprite* glowSprite(int index) const { return glowSprites[index - 1].get(); }
    bool introShown() const { return blurRoom != nullptr; }
    fen::MenuItem* helpScreenButton() const { return helpScreen.get(); }
    fen::MenuItem* closeButton() const { return closeBtn.get(); }

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void plotIntro();
    void removeIntro();
    void startGlow();
    void stopGlow();
    void advanceGlow();
    void glowTick(float dt);
    void removeAll();
    void dress(int piece, int n);

    std::shared_ptr<fen::Sprite> roomBg;
    std::shared_ptr<fen::MenuItem> helpBtn;
    std::shared_ptr<fen::MenuItem> closeBtn;
    std::shared_ptr<fen::MenuItem> helpScreen;
    std::shared_ptr<fen::Menu> helpMenu;
    std::shared_ptr<fen::Sprite> blurRoom;
    std::shared_ptr<fen::Sprite> darkPatch;
    std::shared_ptr<fen::Sprite> speechBubble;
    std::shared_ptr<fen::Sprite> body;
    std::array<std::shared_ptr<fen::Sprite>, 3> worn;
    std::array<std::shared_ptr<fen::Sprite>, 5> glowSprites;

    bool helpOpened = false;
    float glowOpacity = 0;
    int glowStep = 1;
    int glowIndex = 1;
    int glowPulses = 0;
};

}  // namespace fen::hub
