#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen {
class Scene;
}

namespace fen::hub {
// The tutorial list on the TV: one button per tutorial video of the group (two for
// addition, three for the others); a button asks the host to play its video.
class TuitScreen : public fen::Layer {
  public:
    static constexpr const char* kClassName = "TuitScreen";
    static std::shared_ptr<TuitScreen> create();

    void showTutorial_1() { showTutorial(1); }
    void showTutorial_2() { showTutorial(2); }
    void showTutorial_3() { showTutorial(3); }
    void gotoTV();

  private:
    void init();
    void showTutorial(int n);
};

}  // namespace fen::hub
