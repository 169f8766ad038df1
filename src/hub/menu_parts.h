#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/geometry.h"

namespace fen {
class Label;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace fen

// Pieces the game menu and the pause overlay draw alike: the square popup panel with its
// rule line and title, and the yellow buttons the game captions itself.
namespace fen::hub::menu_parts {

inline constexpr const char* kPopupPanel = "Menu/menu_vertical_base.png";
inline constexpr const char* kPortraitLine = "Menu/menu_Potrait_line.png";
inline constexpr const char* kSmallOff = "Menu/menu_smallbutton_offstate.png";
inline constexpr const char* kSmallOn = "Menu/menu_smallbutton_onstate.png";
inline constexpr const char* kBigOff = "Menu/menu_bigbutton_offstate.png";
inline constexpr const char* kBigOn = "Menu/menu_bigbutton_onstate.png";

// The panels are light inside: titles in the art's violet, every other text in its ink.
inline constexpr fen::Color3 kTitleColour{107, 76, 230};
inline constexpr fen::Color3 kInk{42, 37, 102};

// The layout frame: the design size, or 600 x 1024 for a portrait game.
fen::Size layoutSize(bool portrait);

struct Popup {
    std::shared_ptr<fen::Sprite> panel;
    std::shared_ptr<fen::Sprite> line;
    std::shared_ptr<fen::Label> title;
};

// The popup panel centred at `centre` of `parent`, its rule line 100 points below its top
// edge and the title ("Arial" 28) 20 points above the line.
Popup addPopupPanel(fen::Node& parent, fen::Vec2 centre, const std::string& title);

// A captioned image button ("Arial" 24, black, centred on it).
std::shared_ptr<fen::MenuItemImage> captionedButton(const char* normal, const char* pressed,
                                                    const std::string& caption, fen::Vec2 at,
                                                    std::function<void()> onPress);

}  // namespace fen::hub::menu_parts
