/*
 * Turns a character and an item number into picture paths, copies outfits to and from the game
 * manager, and builds the animated head. Functions that branch on the character compare it with
 * kGirl, so every other value is treated as the boy. Paths are only put together here: item
 * numbers are not checked, and callers take the range from itemCount().
 */
#include "shared/avatar_figure.h"

#include <cstdio>
#include <vector>

#include "core/game_manager.h"
#include "platform/action/actions.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"

namespace fen::shared::avatar {

namespace {

const char* folder(int playerChar) {
    return playerChar == kGirl ? "Custom_Girl" : "Custom_Boy";
}

const char* pieceName(Piece piece) {
    switch (piece) {
        case Piece::Top:
            return "top";
        case Piece::Bot:
            return "bot";
        case Piece::Shoe:
            return "shoe";
    }
    return "top";
}

// The picture shown at first is named by its full path, while the animation's frames are looked up
// by short names after the sheet is loaded.
struct HeadSheet {
    const char* sheet;
    const char* firstFrame;
    bool girl;
    int frames;
};

const HeadSheet kBoyHead{"Room_Assets/Customization/Animations/Boy_Ani_IDLE/boy_head_01.plist",
                         "Room_Assets/Customization/Animations/Boy_Ani_IDLE/head/boy_idle__1.png",
                         false, 27};
const HeadSheet kGirlHead{
    "Room_Assets/Customization/Animations/Girl_Ani_IDLE/girl_ani_idle_01.plist",
    "Room_Assets/Customization/Animations/Girl_Ani_IDLE/girl_idle__1.png", true, 24};

constexpr float kHeadFrameSeconds = 0.08f;

}  // namespace

// Counts are inclusive upper limits, as items start at 1: the girl's Bot items run from 1 to 7,
// the boy's from 1 to 8.
int itemCount(int playerChar, Piece piece) {
    switch (piece) {
        case Piece::Top:
            return 6;
        case Piece::Bot:
            return playerChar == kGirl ? 7 : 8;
        case Piece::Shoe:
            return 5;
    }
    return 0;
}

// For the girl's Top item 3 the path ends in Custom_Girl/Custom_Board_Parts/Custom_top_3.png.
std::string boardPicture(int playerChar, Piece piece, int n) {
    char path[160];
    std::snprintf(path, sizeof path,
                  "Room_Assets/Customization/%s/Custom_Board_Parts/Custom_%s_%d.png",
                  folder(playerChar), pieceName(piece), n);
    return path;
}

// The 0 before the number is a fixed character, not padding: item 3 gives Custom_top_03.png, but
// item 10 would give Custom_top_010.png. The present counts stay below 10.
std::string wornPicture(int playerChar, Piece piece, int n) {
    char path[160];
    std::snprintf(path, sizeof path,
                  "Room_Assets/Customization/%s/Custom_Body_Parts/Custom_%s_0%d.png",
                  folder(playerChar), pieceName(piece), n);
    return path;
}

std::string bodyPicture(int playerChar) {
    return std::string("Room_Assets/Customization/") + folder(playerChar) + "/Custom_char.png";
}

const char* girlLowerPicture() {
    return "Room_Assets/Customization/Custom_Girl/Custom_lower.png";
}

// Returns a copy, so changing it has no effect on the game manager until it is passed to
// setConfirmedOutfit().
Outfit confirmedOutfit(int playerChar) {
    const core::GameManager* gm = core::GameManager::sharedGameManager();
    if (playerChar == kGirl) return {gm->girlTop, gm->girlBot, gm->girlShoe};
    return {gm->boyTop, gm->boyBot, gm->boyShoe};
}

// Replaces all three pieces of one character and leaves the other's outfit alone. The values go
// into the game manager's fields; nothing is written to storage here.
void setConfirmedOutfit(int playerChar, const Outfit& outfit) {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    if (playerChar == kGirl) {
        gm->girlTop = outfit.top;
        gm->girlBot = outfit.bot;
        gm->girlShoe = outfit.shoe;
    } else {
        gm->boyTop = outfit.top;
        gm->boyBot = outfit.bot;
        gm->boyShoe = outfit.shoe;
    }
}

std::shared_ptr<fen::Sprite> addHead(fen::Sprite& body, int playerChar) {
    const HeadSheet& h = playerChar == kGirl ? kGirlHead : kBoyHead;
    auto& cache = fen::SpriteFrameCache::shared();
    // The sheet must be loaded before the loop below asks the cache for its frames by name.
    cache.addSpriteFramesWithFile(h.sheet);

    auto head = fen::Sprite::create(h.firstFrame);
    const fen::Size size = body.contentSize();
    if (playerChar == kGirl) {
        // Offsets are measured from the body's middle and top edge, so they depend on the body
        // picture: on a body 200 wide and 400 high the girl's head sits at (111, 297) and the
        // boy's at (115, 345).
        head->setPosition(size.width / 2 + 11, size.height - 103);
    } else {
        head->setPosition(size.width / 2 + 15, size.height - 55);
        head->setScale(1.03f);
    }
    body.addChild(head, 10);

    std::vector<fen::SpriteFramePtr> frames;
    char name[48];
    // Frame names count from 1, so the last number is included. At 0.08 seconds a frame, the boy's
    // 27 frames loop in 2.16 seconds and the girl's 24 in 1.92.
    for (int i = 1; i <= h.frames; ++i) {
        if (h.girl)
            std::snprintf(name, sizeof name, "girl_idle__%d.png", i);
        else
            std::snprintf(name, sizeof name, "boy_idle__%d.png", i);
        frames.push_back(cache.frameOrPlaceholder(name));
    }
    head->runAction(fen::RepeatForever::create(
        fen::Animate::create(fen::Animation::create(std::move(frames), kHeadFrameSeconds))));
    return head;
}

}  // namespace fen::shared::avatar
