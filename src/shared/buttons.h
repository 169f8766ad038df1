#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/menu_item_image.h"

// What every screen's buttons share: the press sound, and an image button that plays it.
namespace fen::shared {

inline constexpr const char* kButtonSound = "Sounds/menu_button.mp3";

void playButtonSound();

// An image button at `at` that only calls `onPress`: for handlers that play their own sound,
// or none (a locked game on the TV stays silent).
std::shared_ptr<MenuItemImage> makeImageButton(const std::string& normal,
                                               const std::string& pressed, Vec2 at,
                                               std::function<void()> onPress);

// An image button at (x, y) that plays the button sound before `onPress`.
std::shared_ptr<MenuItemImage> makeButton(const std::string& normal, const std::string& pressed,
                                          float x, float y, std::function<void()> onPress);

}  // namespace fen::shared
