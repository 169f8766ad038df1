#pragma once

#include <memory>

#include "core/splash_layer.h"

namespace fen::core {

class Loading_1 : public SplashLayer {
  public:
    static constexpr const char* kClassName = "Loading_1";
    static std::shared_ptr<Loading_1> create();

    // Asks the host for the video expansion on entry.
    void onEnter() override;

  private:
    void init();
    void gotoNextScene(float dt);
};

}  // namespace fen::core
