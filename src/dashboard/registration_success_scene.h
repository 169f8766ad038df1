#pragma once

#include <memory>

#include "platform/scene/node.h"

// Greets the student whose account was just made; Skip makes the local profile, carrying
// the account's id, and opens the character choice.
class RegistrationSuccessScene : public fen::Layer {
public:
    static std::shared_ptr<RegistrationSuccessScene> create();
    static std::shared_ptr<fen::Scene> scene();
    void okClicked();

private:
    void init();
    bool done_ = false;
};
