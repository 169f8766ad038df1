#pragma once

#include <array>
#include <memory>

#include "platform/scene/node.h"

namespace fen {
class MenuItem;
class Scene;
class Sprite;
}  // namespace fen

namespace fen::hub {
// The game selection, drawn as the room's TV: the group's three games with their best
// medals, the second and third locked until the game before has a medal, the post-test
// locked until all three are gold, the tutorial list and the way back.
class TVScreen : public fen::Layer {
  public:
    static constexpr const char* kClassName = "TVScreen";
    static std::shared_ptr<TVScreen> create();

    void gameClicked_1() { gameClicked(1); }
    void gameClicked_2() { gameClicked(2); }
    void gameClicked_3() { gameClicked(3); }
    void gotoGame();
    void showTutorials();
    void showTest();
    void gotoMainRoom();

    // State the tests look at.
    int medal(int slot) const { return medals[slot - 1]; }
    bool isSlotLocked(int slot) const { return slotLocked[slot - 1]; }
    bool isPostTestOpen() const { return postTestOpen; }
    fen::MenuItem* gameButton(int slot) const { return gameBtns[slot - 1].get(); }
    fen::MenuItem* postTestButton() const { return postTestBtn.get(); }

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void chkForLock_Medals();
    void gameClicked(int slot);

    std::array<int, 3> medals{};
    std::array<bool, 3> slotLocked{true, true, true};
    bool postTestOpen = false;
    std::array<std::shared_ptr<fen::MenuItem>, 3> gameBtns;
    std::shared_ptr<fen::MenuItem> postTestBtn;
};

}  // namespace fen::hub
