#pragma once

#include <functional>
#include <memory>

#include "platform/scene/node.h"

namespace fen {

class MenuItem;
using MenuItemPtr = std::shared_ptr<MenuItem>;
using MenuCallback = std::function<void(MenuItem*)>;

// A button inside a Menu. The menu does the touch tracking and calls selected /
// unselected while the finger is on the item and activate when it lifts inside it.
// Sounds are the caller's business: the callback plays whatever the screen wants.
class MenuItem : public Node {
  public:
    MenuItem();
    explicit MenuItem(MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // Pressed look on and off.
    virtual void selected();
    virtual void unselected();
    // Fires the callback when enabled.
    virtual void activate();

    // True when the point (screen design space) lies on the item's own rectangle,
    // whatever rotation or scale its parents have.
    bool hits(Vec2 world) const;

    void inspect(NodeInfo& info) const override;

  protected:
    // Enabled for the automation host: the item's own flag and its menu's.
    bool enabledInMenu() const;

  private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace fen
