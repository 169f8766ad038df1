/*
 * Follows one touch at a time over a set of buttons and fires the button when the touch ends on
 * it. A touch that begins on a usable item is claimed and its id and item remembered; moves switch
 * the pressed look, and the end or a cancel clears the tracking. Disabling the menu or leaving the
 * scene drops the touch without firing. The rest lays the items out in a column or row centred on
 * the origin.
 */
#include "platform/ui/menu.h"

#include <algorithm>
#include <cassert>

#include "platform/input/touch.h"

namespace fen {

Menu::Menu() {
    setCascadesOpacity(true);
    setTouchEnabled(true, priority_, true);
}

std::shared_ptr<Menu> Menu::create() {
    return Node::make<Menu>();
}

std::shared_ptr<Menu> Menu::create(std::initializer_list<MenuItemPtr> list) {
    auto menu = create();
    for (const auto& item : list) menu->addItem(item);
    return menu;
}

std::shared_ptr<Menu> Menu::create(const std::vector<MenuItemPtr>& list) {
    auto menu = create();
    for (const auto& item : list) menu->addItem(item);
    return menu;
}

void Menu::addItem(MenuItemPtr item) {
    // The assert stops debug builds; with NDEBUG a null item is skipped.
    assert(item && "Menu::addItem: null item");
    if (item) addChild(item, item->zOrder(), item->tag());
}
void Menu::addItem(MenuItemPtr item, int z) {
    assert(item && "Menu::addItem: null item");
    if (item) addChild(item, z, item->tag());
}
void Menu::addItem(MenuItemPtr item, int z, int tag) {
    assert(item && "Menu::addItem: null item");
    if (item) addChild(std::move(item), z, tag);
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    // A touch in progress is dropped too, so the item does not stay in its pressed look.
    if (!on) release();
}

void Menu::setTouchPriority(int priority) {
    priority_ = priority;
    // Passes the current touch state along, so changing the priority does not switch touches on.
    setTouchEnabled(isTouchEnabled(), priority_, true);
}

std::vector<MenuItem*> Menu::items() {
    // Sorted first so the list follows the drawing order, which itemAt() and the align methods
    // rely on.
    sortChildrenIfNeeded();
    std::vector<MenuItem*> out;
    for (const auto& c : children())
        if (auto* item = dynamic_cast<MenuItem*>(c.get())) out.push_back(item);
    return out;
}

bool Menu::usable(const MenuItem* item) const {
    // The parent check rules out an item that was removed, or moved to another menu, during the
    // touch.
    return item && item->parent() == this && item->isVisible() && item->isEnabled();
}

MenuItem* Menu::itemAt(Vec2 world) {
    auto list = items();
    // Drawn last is on top, so it is asked first.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (usable(*it) && (*it)->hits(world)) return *it;
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& t) {
    // While one finger is tracked a second one is refused here, so it cannot press another item.
    if (tracking_ || !enabled_ || !isRunning() || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(t.location);
    if (!item) return false;
    tracking_ = true;
    touchId_ = t.id;
    // Held weakly, so an item removed during the touch can still be destroyed; later events then
    // find null.
    began_ = item->weak_from_this();
    item->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& t) {
    if (!tracking_ || t.id != touchId_) return;
    auto node = began_.lock();
    auto* item = static_cast<MenuItem*>(node.get());
    if (!item) return;
    // Sliding off the item releases it and sliding back presses it again, but a different item is
    // never picked up.
    const bool inside = usable(item) && item->hits(t.location);
    if (inside && !item->isSelected())
        item->selected();
    else if (!inside && item->isSelected())
        item->unselected();
}

void Menu::onTouchEnded(const Touch& t) {
    if (!tracking_ || t.id != touchId_) return;
    auto node = began_.lock();
    auto* item = static_cast<MenuItem*>(node.get());
    // Cleared before the callback runs, so a callback that disables or removes this menu finds no
    // touch left to release.
    tracking_ = false;
    began_.reset();
    if (!item) return;
    item->unselected();
    // Re-checked at the end: the item may have been hidden, disabled or moved meanwhile.
    if (enabled_ && usable(item) && isVisibleInTree() && item->hits(t.location)) {
        // The callback may drop the last other owner of this menu, so it is kept alive until
        // activate() returns.
        auto keep = self();
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& t) {
    if (tracking_ && t.id == touchId_) release();
}

void Menu::release() {
    auto node = began_.lock();
    tracking_ = false;
    began_.reset();
    if (auto* item = static_cast<MenuItem*>(node.get())) item->unselected();
}

void Menu::onExit() {
    release();
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    auto list = items();
    // Starts at minus one padding because the loop adds one per item. Heights 40 and 20 with
    // padding 5 total 65, so y starts at 32.5 and the centres land at 12.5 and -22.5.
    float height = -padding;
    for (auto* item : list) height += item->contentSize().height * item->scaleY() + padding;
    float y = height / 2.0f;
    for (auto* item : list) {
        const float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    auto list = items();
    float width = -padding;
    for (auto* item : list) width += item->contentSize().width * item->scaleX() + padding;
    // The same scheme from left to right: widths 40 and 20 with padding 5 start at -32.5 and put
    // the centres at -12.5 and 22.5.
    float x = -width / 2.0f;
    for (auto* item : list) {
        const float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w / 2.0f, 0);
        x += w + padding;
    }
}

void Menu::inspect(NodeInfo& info) const {
    info.kind = "menu";
    info.hasEnabled = true;
    info.enabled = enabled_;
}

}  // namespace fen
