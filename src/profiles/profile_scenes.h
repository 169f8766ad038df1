#pragma once

#include <string>

#include "platform/scene/node.h"

// The five profile screens (choose, create, load or delete, confirm a deletion, confirm a
// log-out or quit), the character choice and the wardrobe. The profile screens open each
// other directly; the home room is opened by name.
namespace fen::profiles {

// Registers this folder's screens with the scene routes; the host calls it at start-up.
void registerScenes();

// What the profile screens share.
// Pictures more than one of the screens draws.
namespace art {
inline constexpr const char* kBlurredRoom = "Room_Assets/Bgs/UNISEX_blurScreen.png";
inline constexpr const char* kSmallPanel = "B-C_Login Art/Login_base2.png";
inline constexpr const char* kBackIdle = "B-C_Login Art/Login_back_button_IDLE.png";
inline constexpr const char* kBackActive = "B-C_Login Art/Login_back_button_ACTIVE.png";
inline constexpr const char* kYes = "B-C_Login Art/Login_yes.png";
inline constexpr const char* kYesOn = "B-C_Login Art/Login_yes_onstate.png";
inline constexpr const char* kNo = "B-C_Login Art/Login_nobtn_.png";
inline constexpr const char* kNoOn = "B-C_Login Art/Login_no_onstate.png";
}  // namespace art

// Draw order shared by the screens: room, panel, pictures on the panel, buttons.
namespace depth {
inline constexpr int kRoom = 0;
inline constexpr int kPanel = 1;
inline constexpr int kPicture = 2;
inline constexpr int kButtons = 3;
}  // namespace depth

// The blurred room and a panel, both centred on the design.
void plotBackdrop(fen::Node& layer, const std::string& panel);
// A picture centred at (x, y) on the panel.
void plotPicture(fen::Node& layer, const std::string& picture, float x, float y);

}  // namespace fen::profiles
