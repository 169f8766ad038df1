#pragma once

#include <memory>

#include "platform/scene/node.h"

// The notice that a new password was mailed; OK returns to the profile screen.
class ForgotPasswordScene : public fen::Layer {
public:
    static std::shared_ptr<ForgotPasswordScene> create();
    static std::shared_ptr<fen::Scene> scene();
    void okClicked();

private:
    void init();
};
