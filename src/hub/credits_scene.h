#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen {
class Scene;
class Sprite;
}  // namespace fen

namespace fen::hub {
// The credits: a text that scrolls up through a window of the settings corner, over and
// over, until OK or Back returns to the settings.
class CreditsScene : public fen::Layer {
  public:
    static constexpr const char* kClassName = "CreditsScene";
    static constexpr float kTextStartY = -1414.0f;

    static std::shared_ptr<CreditsScene> create();

    void BackClicked();
    void Update(float dt);

    fen::Sprite* creditsText() const { return text.get(); }

  private:
    void init();
    std::shared_ptr<fen::Sprite> text;
};

}  // namespace fen::hub
