#pragma once

#include <string>

#include "platform/director/director.h"
#include "platform/scene/node.h"

namespace fen::core {

// What the three splash screens share: one full-screen picture centred on the design.
class SplashLayer : public Layer {
  public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFadeSeconds = 1.0f;

  protected:
    void plotScreen(const std::string& picture);
};

}  // namespace fen::core
