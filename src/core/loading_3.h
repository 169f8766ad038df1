/*
 * Declares the last splash screen, whose timer opens the profile selection and whose exit frees
 * unused textures.
 */
#pragma once

#include <memory>

#include "core/splash_layer.h"

namespace fen::core {

class Loading_3 : public SplashLayer {
  public:
    static constexpr const char* kClassName = "Loading_3";
    static std::shared_ptr<Loading_3> create();
    void onExit() override;

  private:
    void init();
    void gotoNextScene(float dt);
};

}  // namespace fen::core
