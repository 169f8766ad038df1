#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen::dashboard {
// The notice that a new password was mailed; OK returns to the profile screen.
class ForgotPasswordScene : public fen::Layer {
  public:
    static constexpr const char* kClassName = "ForgotPasswordScene";
    static std::shared_ptr<ForgotPasswordScene> create();
    void okClicked();

  private:
    void init();
};

}  // namespace fen::dashboard
