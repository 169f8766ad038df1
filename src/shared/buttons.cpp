#include "shared/buttons.h"

#include "platform/audio/audio.h"

namespace fen::shared {

void playButtonSound() { Audio::shared().playEffect(kButtonSound); }

std::shared_ptr<MenuItemImage> makeButton(const std::string& normal, const std::string& pressed,
                                          float x, float y, std::function<void()> onPress) {
    auto button = MenuItemImage::create(normal, pressed, [onPress = std::move(onPress)](MenuItem*) {
        playButtonSound();
        onPress();
    });
    button->setPosition(x, y);
    return button;
}

}  // namespace fen::shared
