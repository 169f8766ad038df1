#pragma once

#include <array>
#include <memory>

#include "platform/scene/node.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"

namespace fen::profiles {

// The profile screen: one slot button per live profile of the group, in ascending user ID
// order, a create button while there is room for another profile, and the close button
// that asks whether to quit.
class ProfileSelect : public fen::Layer {
  public:
    static constexpr const char* kClassName = "ProfileSelect";
    static constexpr int kSlots = 10;
    // A group keeps at most this many live profiles; the create button goes at this count.
    static constexpr int kMaxLiveProfiles = 8;
    static constexpr fen::Vec2 kSlotPositions[kSlots] = {
        {280, 330}, {430, 330}, {580, 330}, {730, 330}, {280, 230},
        {430, 230}, {580, 230}, {730, 230}, {650, 260}, {800, 260}};

    static std::shared_ptr<ProfileSelect> create();

    void profileSelected_1() { profileSelected(1); }
    void profileSelected_2() { profileSelected(2); }
    void profileSelected_3() { profileSelected(3); }
    void profileSelected_4() { profileSelected(4); }
    void profileSelected_5() { profileSelected(5); }
    void profileSelected_6() { profileSelected(6); }
    void profileSelected_7() { profileSelected(7); }
    void profileSelected_8() { profileSelected(8); }
    void profileSelected_9() { profileSelected(9); }
    void profileSelected_10() { profileSelected(10); }
    void createUser_func();
    void exitUser_func();

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void loadProfiles();
    // Slot k (1-based) opens the profile behind it.
    void profileSelected(int slot);

    std::array<std::shared_ptr<fen::MenuItemImage>, kSlots> slotBtns_;
    int liveCount_ = 0;
};

}  // namespace fen::profiles
