/*
 * Shows one of up to three child sprites for a button, depending on whether the item is enabled
 * and selected. The setters and state overrides first change their own data or the base class and
 * then end in updateLook(), which works out the placing, tint and visibility of the pictures from
 * scratch. No call therefore depends on what was shown before it. The normal picture gives the
 * item its size and is what shows when no other picture applies.
 */
#include "platform/ui/menu_item_sprite.h"

#include "platform/text/label.h"

namespace fen {

namespace {
// Multiplies two colours channel by channel, with 255 counting as one. Adding 127 before the
// division rounds to the nearest value: 100 shaded by 170 gives (17000 + 127) / 255 = 67.
Color3 shade(Color3 c, Color3 by) {
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {mul(c.r, by.r), mul(c.g, by.g), mul(c.b, by.b)};
}
}  // namespace

MenuItemSprite::MenuItemSprite(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> pressed,
                               std::shared_ptr<Sprite> disabled, MenuCallback callback)
    : MenuItem(std::move(callback)) {
    setNormalImage(std::move(normal));
    setPressedImage(std::move(pressed));
    setDisabledImage(std::move(disabled));
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(std::shared_ptr<Sprite> normal,
                                                       std::shared_ptr<Sprite> pressed,
                                                       MenuCallback callback) {
    return Node::make<MenuItemSprite>(std::move(normal), std::move(pressed), nullptr,
                                      std::move(callback));
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(std::shared_ptr<Sprite> normal,
                                                       std::shared_ptr<Sprite> pressed,
                                                       std::shared_ptr<Sprite> disabled,
                                                       MenuCallback callback) {
    return Node::make<MenuItemSprite>(std::move(normal), std::move(pressed), std::move(disabled),
                                      std::move(callback));
}

void MenuItemSprite::replace(std::shared_ptr<Sprite>& slot, std::shared_ptr<Sprite> sprite) {
    // Setting the same sprite again changes nothing, and a null sprite just empties the slot.
    if (slot == sprite) return;
    if (slot) removeChild(slot.get());
    slot = std::move(sprite);
    if (slot) {
        // The sprite may still hang under another node, so it is detached before it gets this
        // parent. The slot already holds a reference, so leaving the old parent cannot destroy it.
        if (slot->parent()) slot->removeFromParent(false);
        addChild(slot);
    }
}

void MenuItemSprite::setNormalImage(std::shared_ptr<Sprite> sprite) {
    replace(normal_, std::move(sprite));
    // Must come before updateLook(), which takes the centre from this size. Without a normal
    // picture the item has an empty size.
    setContentSize(normal_ ? normal_->contentSize() : Size{});
    updateLook();
}

void MenuItemSprite::setPressedImage(std::shared_ptr<Sprite> sprite) {
    replace(pressed_, std::move(sprite));
    updateLook();
}

void MenuItemSprite::setDisabledImage(std::shared_ptr<Sprite> sprite) {
    replace(disabled_, std::move(sprite));
    updateLook();
}

void MenuItemSprite::setPressedIsNormal(bool same) {
    pressedIsNormal_ = same;
    updateLook();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateLook();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateLook();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateLook();
}

void MenuItemSprite::setColor(Color3 c) {
    MenuItem::setColor(c);
    updateLook();
}

void MenuItemSprite::updateLook() {
    const Size size = contentSize();
    const Vec2 centre{size.width * 0.5f, size.height * 0.5f};
    for (auto* s : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (!s) continue;
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(centre);
        // Hiding and retinting them all first wipes the darkening left by an earlier press.
        s->setVisible(false);
        s->setColor(color());
    }
    Sprite* shown = normal_.get();
    const bool ownPressedLook = pressed_ && !pressedIsNormal_;
    // Disabled wins over selected, so an item disabled while held is not darkened.
    if (!isEnabled()) {
        if (disabled_) shown = disabled_.get();
    } else if (isSelected()) {
        if (ownPressedLook)
            shown = pressed_.get();
        else if (normal_)
            normal_->setColor(shade(color(), kPressedShade));
    }
    if (shown) shown->setVisible(true);
}

void MenuItemSprite::inspect(NodeInfo& info) const {
    MenuItem::inspect(info);
    if (normal_) {
        // A scratch record, so that only the picture and its missing mark replace what the base
        // class reported.
        NodeInfo picture;
        normal_->inspect(picture);
        info.picture = picture.picture;
        info.missing = picture.missing;
    }
    // A label the screen laid on the button is its caption, so `press PLAY` finds it.
    for (const auto& child : children()) {
        auto* label = dynamic_cast<const Label*>(child.get());
        if (label && label->isVisible() && !label->getString().empty()) {
            info.text = label->getString();
            break;
        }
    }
}

}  // namespace fen
