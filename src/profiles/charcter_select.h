#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen {
class Label;
class MenuItem;
class Scene;
}  // namespace fen

namespace fen::profiles {

// Picks the boy or the girl for the current profile, then opens the wardrobe.
class CharcterSelect : public fen::Layer {
  public:
    static constexpr const char* kClassName = "CharcterSelect";
    static constexpr float kWardrobeDelay = 0.3f;

    static std::shared_ptr<CharcterSelect> create();

    void boySelected();
    void girlSelected();
    void backClicked();

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void characterChosen(int playerChar);
    void gotoCustomScreen(float dt);

    std::shared_ptr<fen::MenuItem> boyBtn_;
    std::shared_ptr<fen::MenuItem> girlBtn_;
    std::shared_ptr<fen::MenuItem> backBtn_;
};

}  // namespace fen::profiles
