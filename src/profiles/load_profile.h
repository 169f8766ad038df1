#pragma once

#include <memory>

#include "platform/scene/node.h"

// Load or delete the profile just chosen on the profile screen (it is already current).
class LoadProfile : public fen::Layer {
  public:
    static std::shared_ptr<LoadProfile> create();
    static std::shared_ptr<fen::Scene> scene();

    void loadProfile_cont();
    void deleteProfile();
    void backClicked();

  private:
    void init();
    void plotScreen();
    void plotBtns();
};
