#include "platform/ui/menu_item.h"

#include "platform/ui/menu.h"

namespace fen {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    // A menu's opacity reaches its items and, through them, their pictures.
    setCascadesOpacity(true);
}

MenuItem::MenuItem(MenuCallback callback) : MenuItem() {
    callback_ = std::move(callback);
}

void MenuItem::setEnabled(bool on) {
    enabled_ = on;
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other owner (a scene change, a removal).
    auto keep = self();
    auto callback = callback_;
    callback(this);
}

bool MenuItem::hits(Vec2 world) const {
    const Size s = contentSize();
    return Rect{0, 0, s.width, s.height}.contains(convertToNodeSpace(world));
}

bool MenuItem::enabledInMenu() const {
    if (!enabled_) return false;
    if (auto* menu = dynamic_cast<const Menu*>(parent())) return menu->isEnabled();
    return true;
}

void MenuItem::inspect(NodeInfo& info) const {
    info.kind = "button";
    info.hasEnabled = true;
    info.enabled = enabledInMenu();
}

}  // namespace fen
