/*
 * Wraps a label as a menu button whose size follows the text. The label is a centred child,
 * refitted after each text change made through the item, while the item's own colour and enabled
 * flag decide the colour the label shows.
 */
#include "platform/ui/menu_item_label.h"

#include <cassert>

namespace fen {

MenuItemLabel::MenuItemLabel(std::shared_ptr<Label> label, MenuCallback callback)
    : MenuItem(std::move(callback)), label_(std::move(label)) {
    assert(label_ && "MenuItemLabel: a label is needed");
    // Detached first, since a node can have only one parent.
    if (label_->parent()) label_->removeFromParent(false);
    // The label's colour becomes the item's enabled colour, so updateLook() can restore it after a
    // disabled spell.
    MenuItem::setColor(label_->color());
    addChild(label_);
    fitToLabel();
}

std::shared_ptr<MenuItemLabel> MenuItemLabel::create(std::shared_ptr<Label> label,
                                                     MenuCallback callback) {
    return Node::make<MenuItemLabel>(std::move(label), std::move(callback));
}

void MenuItemLabel::fitToLabel() {
    const Size s = label_->contentSizeNow();
    setContentSize(s);
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setPosition(s.width * 0.5f, s.height * 0.5f);
}

void MenuItemLabel::setString(const std::string& text) {
    label_->setString(text);
    fitToLabel();
}

const std::string& MenuItemLabel::getString() const {
    return label_->getString();
}

void MenuItemLabel::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateLook();
}

void MenuItemLabel::selected() {
    // Saved only on the first press: a repeated call would otherwise store 1.2 as the resting
    // scale and grow the item to 1.44.
    if (!isSelected()) restScale_ = scale();
    MenuItem::selected();
    // The item's anchor is its centre, so it grows in place.
    setScale(restScale_ * kPressedZoom);
}

void MenuItemLabel::unselected() {
    // The menu also calls this after the finger has slid off, when the scale is already back and
    // must be left alone.
    if (isSelected()) setScale(restScale_);
    MenuItem::unselected();
}

void MenuItemLabel::setColor(Color3 c) {
    MenuItem::setColor(c);
    updateLook();
}

void MenuItemLabel::setDisabledColor(Color3 c) {
    disabledColor_ = c;
    updateLook();
}

void MenuItemLabel::updateLook() {
    label_->setColor(isEnabled() ? color() : disabledColor_);
}

void MenuItemLabel::inspect(NodeInfo& info) const {
    MenuItem::inspect(info);
    info.text = label_->getString();
}

}  // namespace fen
