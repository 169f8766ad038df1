#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/menu_item.h"

namespace fen {

// A layer of buttons. While running it is a swallowing touch handler (priority -128 unless
// set), but it claims a touch only when the touch lands on a visible, enabled item and the
// menu itself is visible in the tree and enabled; every other touch goes on to the handlers
// below. Its opacity reaches its items.
class Menu : public Layer {
  public:
    static constexpr int kDefaultPriority = -128;

    Menu();
    static std::shared_ptr<Menu> create();
    static std::shared_ptr<Menu> create(std::initializer_list<MenuItemPtr> items);
    static std::shared_ptr<Menu> create(const std::vector<MenuItemPtr>& items);

    void addItem(MenuItemPtr item);
    void addItem(MenuItemPtr item, int z);
    void addItem(MenuItemPtr item, int z, int tag);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return priority_; }

    // Stacks the items around the menu's origin, top to bottom / left to right.
    void alignItemsVertically(float padding = 5.0f);
    void alignItemsHorizontally(float padding = 5.0f);

    // The item a touch is on now (topmost first), or null.
    MenuItem* itemAt(Vec2 world);

    bool onTouchBegan(const Touch& t) override;
    void onTouchMoved(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    void onTouchCancelled(const Touch& t) override;
    void onExit() override;

    void inspect(NodeInfo& info) const override;

  private:
    std::vector<MenuItem*> items();
    bool usable(const MenuItem* item) const;
    void release();

    bool enabled_ = true;
    int priority_ = kDefaultPriority;
    // The touch being followed: its id and the item it began on.
    bool tracking_ = false;
    int touchId_ = 0;
    std::weak_ptr<Node> began_;
};

}  // namespace fen
