#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen {
class Scene;
}

namespace fen::hub {
// The group selection, built only when the player may choose the operation group: four
// group icons on the TV, each opening the game selection of its group.
class Select_TV : public fen::Layer {
  public:
    static constexpr const char* kClassName = "Select_TV";
    static std::shared_ptr<Select_TV> create();

    void grp_select_1() { grp_select(1); }
    void grp_select_2() { grp_select(2); }
    void grp_select_3() { grp_select(3); }
    void grp_select_4() { grp_select(4); }
    void gotoMainRoom();

  private:
    void init();
    void grp_select(int group);
};

}  // namespace fen::hub
