#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen::profiles {

// Load or delete the profile just chosen on the profile screen (it is already current).
class LoadProfile : public fen::Layer {
  public:
    static constexpr const char* kClassName = "LoadProfile";
    static std::shared_ptr<LoadProfile> create();

    void loadProfile_cont();
    void deleteProfile();
    void backClicked();

  private:
    void init();
    void plotScreen();
    void plotBtns();
};

}  // namespace fen::profiles
