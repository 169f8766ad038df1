#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/geometry.h"

namespace fen {
class MenuItemImage;
class Node;
class Sprite;
}  // namespace fen

// What the game selection, the tutorial list and the group selection share: the TV for
// the player's character and the title bar naming the group.
namespace fen::hub::tv {

inline constexpr float kBarX = 509;
inline constexpr float kTitleY = 460;
// The art's outline colour: captions in it read on the TV's light bars and buttons.
inline constexpr fen::Color3 kInk{42, 37, 102};

// The boy's or the girl's TV, centred, behind everything.
void plotBackground(fen::Node& layer);
// The title bar at (509, 460) with the group's title centred in it; returns the bar.
std::shared_ptr<fen::Sprite> plotTitle(fen::Node& layer);
// A picture added to `parent` at `at` in the parent's own space.
std::shared_ptr<fen::Sprite> addPicture(fen::Node& parent, const std::string& picture, fen::Vec2 at,
                                        int z = 1);

}  // namespace fen::hub::tv
