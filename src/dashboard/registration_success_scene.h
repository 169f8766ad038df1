#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen::dashboard {
// Greets the student whose account was just made; Skip makes the local profile, carrying
// the account's id, and opens the character choice.
class RegistrationSuccessScene : public fen::Layer {
  public:
    static constexpr const char* kClassName = "RegistrationSuccessScene";
    static std::shared_ptr<RegistrationSuccessScene> create();
    void okClicked();

  private:
    void init();
    bool done_ = false;
};

}  // namespace fen::dashboard
