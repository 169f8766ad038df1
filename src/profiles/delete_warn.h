#pragma once

#include <memory>

#include "platform/scene/node.h"

// Asks before deleting the current profile. Deleting only takes it off the list: its
// progress stays in the store and its user ID is never given out again.
class DeleteWarn : public fen::Layer {
  public:
    static std::shared_ptr<DeleteWarn> create();
    static std::shared_ptr<fen::Scene> scene();

    void deleteProfile();
    void noClicked();

  private:
    void init();
    void plotScreen();
    void plotBtns();
};
