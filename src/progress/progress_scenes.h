#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item_image.h"

// The progress screens: the result screen, the report card, the leaderboard and the
// achievements. The game menu and the home room they lead back to are opened by name.

namespace fen::progress {

// Registers this folder's screens with the scene routes; the host calls it at start-up.
void registerScenes();

// What the progress screens share.

inline constexpr const char* kBackIdle = "Room_Assets/Achievements_Assets/achive_btn_back.png";
inline constexpr const char* kBackOver = "Room_Assets/Achievements_Assets/achive_btn_back_over.png";

// A picture centred at (x, y).
std::shared_ptr<fen::Sprite> placePicture(fen::Node& parent, const std::string& picture, float x,
                                          float y, int z = 0);

// A system-font label in a box, centred at (x, y).
std::shared_ptr<fen::Label> placeLabel(fen::Node& parent, const std::string& text, float size,
                                       fen::Size box, fen::HAlign align, float x, float y,
                                       fen::Color3 colour, int z = 0);

}  // namespace fen::progress
