#include "progress/progress_scenes.h"

#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "progress/achivements.h"
#include "progress/leaderboard.h"
#include "progress/performance_screen.h"
#include "progress/result_screen.h"

void registerProgressScenes() {
    routes::add("ResultScreen", [] { return ResultScreen::scene(); });
    routes::add("PerformanceScreen", [] { return PerformanceScreen::scene(); });
    routes::add("Leaderboard", [] { return Leaderboard::scene(); });
    routes::add("Achivements", [] { return Achivements::scene(); });
}

namespace progress_screens {

using namespace fen;

void playButtonSound() { Audio::shared().playEffect(kButtonSound); }

std::shared_ptr<Sprite> placePicture(Node& parent, const std::string& picture, float x, float y, int z) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(x, y);
    parent.addChild(sprite, z);
    return sprite;
}

std::shared_ptr<Label> placeLabel(Node& parent, const std::string& text, float size, Size box, HAlign align,
                                  float x, float y, Color3 colour, int z) {
    auto label = box.width > 0 ? Label::create(text, "Arial", size, box, align) : Label::create(text, "Arial", size);
    label->setColor(colour);
    label->setPosition(x, y);
    parent.addChild(label, z);
    return label;
}

std::shared_ptr<MenuItemImage> makeButton(const std::string& normal, const std::string& pressed, float x, float y,
                                          std::function<void()> onPress) {
    auto button = MenuItemImage::create(normal, pressed, [onPress = std::move(onPress)](MenuItem*) {
        playButtonSound();
        onPress();
    });
    button->setPosition(x, y);
    return button;
}

}  // namespace progress_screens
