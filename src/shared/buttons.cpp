/*
 * Creates image buttons from two pictures and a callback, with or without the press sound.
 * makeButton() wraps the callback and hands it to makeImageButton(), so both kinds are built in
 * one place.
 */
#include "shared/buttons.h"

#include "platform/audio/audio.h"

namespace fen::shared {

void playButtonSound() {
    Audio::shared().playEffect(kButtonSound);
}

std::shared_ptr<MenuItemImage> makeImageButton(const std::string& normal,
                                               const std::string& pressed, Vec2 at,
                                               std::function<void()> onPress) {
    // The button keeps the callback, so whatever it captures must stay valid for as long as the
    // button can be pressed.
    auto button = MenuItemImage::create(normal, pressed,
                                        [onPress = std::move(onPress)](MenuItem*) { onPress(); });
    button->setPosition(at);
    return button;
}

std::shared_ptr<MenuItemImage> makeButton(const std::string& normal, const std::string& pressed,
                                          float x, float y, std::function<void()> onPress) {
    return makeImageButton(normal, pressed, {x, y}, [onPress = std::move(onPress)] {
        playButtonSound();
        onPress();
    });
}

}  // namespace fen::shared
