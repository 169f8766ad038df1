/*
 * Builds a sprite button from picture paths by loading one sprite for each state and handing them
 * to the base class, which does the rest.
 */
#include "platform/ui/menu_item_image.h"

namespace fen {

namespace {
// An empty path gives a null sprite, meaning that state has no picture of its own.
std::shared_ptr<Sprite> load(const std::string& path) {
    return path.empty() ? nullptr : Sprite::create(path);
}
}  // namespace

// The paths are compared as text, so one picture spelled in two ways counts as two.
MenuItemImage::MenuItemImage(const std::string& normal, const std::string& pressed,
                             const std::string& disabled, MenuCallback callback)
    : MenuItemSprite(load(normal), load(pressed), load(disabled), std::move(callback)) {
    // Several screens give the normal picture again as the pressed one.
    setPressedIsNormal(pressed == normal);
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal,
                                                     const std::string& pressed,
                                                     MenuCallback callback) {
    // The empty third path becomes a null disabled sprite through load().
    return Node::make<MenuItemImage>(normal, pressed, std::string(), std::move(callback));
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal,
                                                     const std::string& pressed,
                                                     const std::string& disabled,
                                                     MenuCallback callback) {
    return Node::make<MenuItemImage>(normal, pressed, disabled, std::move(callback));
}

}  // namespace fen
