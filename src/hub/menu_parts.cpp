/*
 * Builds the popup panel and the captioned buttons from plain sprites, labels and image items, and
 * picks the frame they are laid out in. Callers ask for the frame first, then place the pieces in
 * its coordinates.
 */
#include "hub/menu_parts.h"

#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item_image.h"

namespace fen::hub::menu_parts {

fen::Size layoutSize(bool portrait) {
    const fen::Size win = fen::Director::instance().winSize();
    // Portrait swaps the two sides: a 1024 x 600 window gives a 600 x 1024 frame.
    return portrait ? fen::Size{win.height, win.width} : win;
}

Popup addPopupPanel(fen::Node& parent, fen::Vec2 centre, const std::string& title) {
    Popup p;
    p.panel = fen::Sprite::create(kPopupPanel);
    p.panel->setPosition(centre);
    parent.addChild(p.panel);
    p.line = fen::Sprite::create(kPortraitLine);
    // The panel is square, so half its width also reaches its top edge. A 400 point panel centred
    // at y 300 puts the line at 400 and the title at 420.
    p.line->setPosition(centre.x, centre.y + p.panel->contentSize().width / 2 - 100);
    parent.addChild(p.line);
    p.title = fen::Label::create(title, "Arial", 28);
    p.title->setColor(kTitleColour);
    p.title->setPosition(p.line->positionX(), p.line->positionY() + 20);
    parent.addChild(p.title, 1);
    return p;
}

std::shared_ptr<fen::MenuItemImage> captionedButton(const char* normal, const char* pressed,
                                                    const std::string& caption, fen::Vec2 at,
                                                    std::function<void()> onPress) {
    auto button = fen::MenuItemImage::create(
        normal, pressed, [onPress = std::move(onPress)](fen::MenuItem*) { onPress(); });
    button->setPosition(at);
    auto label = fen::Label::create(caption, "Arial", 24);
    label->setColor(fen::colors::black);
    const fen::Size size = button->contentSize();
    // Counted inside the button, not in the menu, so the caption follows the button wherever `at`
    // puts it.
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label, 1);
    return button;
}

}  // namespace fen::hub::menu_parts
