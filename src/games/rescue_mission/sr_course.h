#pragma once

#include <array>

#include "platform/base/geometry.h"

// Where the two ships of Zurira Zurazad fly, in the 600 x 1024 portrait layer.
namespace fen::games::rescue_mission::sr {

constexpr float kLayerWidth = 600;
constexpr float kLayerHeight = 1024;
constexpr int kCheckpoints = 20;

constexpr fen::Vec2 kShipStart{250, 43};
constexpr fen::Vec2 kFirstMoveStart{239, 24};

// Checkpoint k (1..20) is kCheckpoint[k - 1]; move k runs from the previous checkpoint (move 1
// from kFirstMoveStart) through kWaypoint[k - 1] to it.
constexpr std::array<fen::Vec2, kCheckpoints> kCheckpoint{{
    {354, 48},  {506, 120}, {429, 250}, {255, 225}, {44, 321},  {194, 350}, {317, 331},
    {442, 360}, {318, 490}, {191, 503}, {80, 567},  {186, 633}, {387, 578}, {483, 639},
    {435, 742}, {327, 798}, {129, 773}, {36, 827},  {119, 895}, {240, 903},
}};
constexpr std::array<fen::Vec2, kCheckpoints> kWaypoint{{
    {301, 29},  {434, 77},  {528, 213}, {346, 239}, {106, 223}, {113, 366}, {268, 331},
    {403, 339}, {470, 432}, {259, 510}, {123, 507}, {129, 633}, {281, 592}, {469, 598},
    {480, 706}, {397, 784}, {219, 791}, {67, 784},  {45, 864},  {207, 890},
}};

// The alien's course: four legs of (start, bend, end), flown in kLegSeconds.
constexpr fen::Vec2 kAlienStart{144, 30};
constexpr float kAlienStartRotation = 16.84f;
constexpr std::array<std::array<fen::Vec2, 3>, 4> kAlienLegs{{
    {{{144, 30}, {172, 90}, {214, 127}}},
    {{{214, 127}, {343, 240}, {302, 399}}},
    {{{302, 399}, {249, 554}, {286, 666}}},
    {{{286, 666}, {348, 780}, {314, 887}}},
}};
constexpr std::array<float, 4> kLegSeconds{55, 82, 76, 72};  // 285 s in all

// Move durations.
constexpr float kRightSeconds = 4;
constexpr float kBoostSeconds = 2;
constexpr float kWrongSeconds = 7;

constexpr int kRightPoints = 50;
constexpr int kBoostPoints = 100;

// A leg through three points as one cubic Bezier: first control point the start, second
// 2 * bend - (start + end) / 2, ending on `end`.
inline fen::Vec2 secondControl(fen::Vec2 start, fen::Vec2 bend, fen::Vec2 end) {
    return {2 * bend.x - (start.x + end.x) / 2, 2 * bend.y - (start.y + end.y) / 2};
}

// After move k (1..20): the question asked next is a boost question (k = 4, 8, 12, 16, 19),
// and checkpoint k + 1 glows.
constexpr bool boostFollows(int k) {
    return k == 4 || k == 8 || k == 12 || k == 16 || k == 19;
}

}  // namespace fen::games::rescue_mission::sr
