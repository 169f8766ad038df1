#pragma once

#include <memory>

#include "platform/scene/node.h"
#include "platform/ui/menu.h"

namespace fen::profiles {

class WKEditBox;

// The name entry: a name box of at most nine characters, OK to create the profile and go
// on to the character choice, Back to return to the profile screen with nothing stored.
class CreateUser_New : public fen::Layer {
  public:
    static constexpr const char* kClassName = "CreateUser_New";
    static constexpr int kMaxNameLength = 9;

    static std::shared_ptr<CreateUser_New> create();

    void loadProfile_cont();
    void backClicked();

    WKEditBox* nameBox() const { return nameBox_.get(); }

  private:
    void init();
    void plotScreen();
    void plotBtns();

    std::shared_ptr<WKEditBox> nameBox_;
    std::shared_ptr<fen::Menu> menu_;
};

}  // namespace fen::profiles
