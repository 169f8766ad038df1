#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item_image.h"

// The progress screens: the result screen, the report card, the leaderboard and the
// achievements. The game menu and the home room they lead back to are opened by name.

// Registers the progress scenes with the scene routes; the host calls it at start-up.
void registerProgressScenes();

// What the progress screens share.
namespace progress_screens {

inline constexpr const char* kButtonSound = "Sounds/menu_button.mp3";
inline constexpr const char* kBackIdle = "Room_Assets/Achievements_Assets/achive_btn_back.png";
inline constexpr const char* kBackOver = "Room_Assets/Achievements_Assets/achive_btn_back_over.png";

void playButtonSound();

// A picture centred at (x, y).
std::shared_ptr<fen::Sprite> placePicture(fen::Node& parent, const std::string& picture, float x,
                                          float y, int z = 0);

// A system-font label in a box, centred at (x, y).
std::shared_ptr<fen::Label> placeLabel(fen::Node& parent, const std::string& text, float size,
                                       fen::Size box, fen::HAlign align, float x, float y,
                                       fen::Color3 colour, int z = 0);

// An image button at (x, y) that plays the button sound before `onPress`.
std::shared_ptr<fen::MenuItemImage> makeButton(const std::string& normal,
                                               const std::string& pressed, float x, float y,
                                               std::function<void()> onPress);

// Wraps a new layer of type T in a scene carrying the same class name.
template <class T>
std::shared_ptr<fen::Scene> sceneWith(const char* className) {
    auto scene = fen::Scene::create();
    scene->setClassName(className);
    scene->addChild(T::create());
    return scene;
}

}  // namespace progress_screens
