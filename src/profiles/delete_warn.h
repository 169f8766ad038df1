#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen::profiles {

// Asks before deleting the current profile. Deleting only takes it off the list: its
// progress stays in the store and its user ID is never given out again.
class DeleteWarn : public fen::Layer {
  public:
    static constexpr const char* kClassName = "DeleteWarn";
    static std::shared_ptr<DeleteWarn> create();

    void deleteProfile();
    void noClicked();

  private:
    void init();
    void plotScreen();
    void plotBtns();
};

}  // namespace fen::profiles
