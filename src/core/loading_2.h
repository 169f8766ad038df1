/*
 * Declares the second splash screen, which create() returns with its picture placed and its timer
 * already set.
 */
#pragma once

#include <memory>

#include "core/splash_layer.h"

namespace fen::core {

class Loading_2 : public SplashLayer {
  public:
    static constexpr const char* kClassName = "Loading_2";
    static std::shared_ptr<Loading_2> create();

  private:
    void init();
    void gotoNextScene(float dt);
};

}  // namespace fen::core
