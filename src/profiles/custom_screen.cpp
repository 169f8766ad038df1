/*
 * Dresses the current character from three boards of clothes. A tap on a board item goes through
 * assignCloth(), which changes both the sprite on the figure and the working outfit, so the two
 * stay in step. Confirm copies the working outfit to the confirmed one and to the stored keys,
 * Reset dresses the figure in the confirmed one again, and Back leaves without either. The arrays
 * of worn sprites, holders and items are indexed by piece, and onExit() empties them.
 */
#include "profiles/custom_screen.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/action/actions.h"
#include "platform/audio/audio.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"
#include "shared/picture_purge.h"

namespace fen::profiles {

using shared::avatar::Piece;

namespace {

// A position and a draw order among the screen's own children. The order has to be read against
// the boards at 3 and the body at 5.
struct Placement {
    fen::Vec2 at;
    int z;
};

// Where each worn piece sits on the wardrobe figure, indexed by piece.
constexpr Placement kBoyWorn[3] = {{{206, 352.5f}, 7}, {{186.5f, 197.55f}, 6}, {{185, 77.5f}, 5}};
// Her top and bottom lie below the body's 5 and her shoes above it, while the boy's top and bottom
// both lie above his body.
constexpr Placement kGirlWorn[3] = {{{240, 360}, 4}, {{243.5f, 243}, 3}, {{206.5f, 77.45f}, 6}};

// Distance between neighbouring items of a board row once it has slid in.
float boardStep(int playerChar, Piece row, float itemWidth, float firstWidth) {
    const bool girl = playerChar == shared::avatar::kGirl;
    switch (row) {
        case Piece::Top:
            return itemWidth - (girl ? 56 : 30);
        case Piece::Bot:
            return girl ? firstWidth - 30 - 30 : firstWidth + 8 - 41;
        case Piece::Shoe:
            return girl ? itemWidth : itemWidth + 10;
    }
    return itemWidth;
}

}  // namespace

std::shared_ptr<CustomScreen> CustomScreen::create() {
    auto layer = fen::Node::make<CustomScreen>();
    layer->init();
    return layer;
}

CustomScreen::~CustomScreen() = default;

void CustomScreen::init() {
    setClassName(kClassName);
    // Any value other than kGirl becomes kBoy, so the rest of the screen has just two cases to
    // handle.
    playerChar_ = core::GameManager::sharedGameManager()->playerChar == shared::avatar::kGirl
                      ? shared::avatar::kGirl
                      : shared::avatar::kBoy;
    // Slot 0 is the boy and slot 1 the girl; assignCloth() relies on this when it uses a
    // comparison as the index.
    working_[0] = shared::avatar::confirmedOutfit(shared::avatar::kBoy);
    working_[1] = shared::avatar::confirmedOutfit(shared::avatar::kGirl);
    plotScreen();
    plotBtns();
    plotCharacter();
    plotBoards();
    // Goes through assignCloth(), so it needs playerChar_ and also fills the working outfit.
    wearOutfit(shared::avatar::confirmedOutfit(playerChar_));
    // Every touch that is not a button's belongs to the boards.
    setTouchEnabled(true, 0, true);
}

void CustomScreen::plotScreen() {
    const bool girl = playerChar_ == shared::avatar::kGirl;
    auto bg = fen::Sprite::create(girl ? "Room_Assets/Bgs/Customization_Girl.png"
                                       : "Room_Assets/Bgs/Customization_Boy.png");
    bg->setPosition(512, 300);
    addChild(bg);
    auto mask = fen::Sprite::create(girl ? "Room_Assets/Bgs/Customization_Girl_mask.png"
                                         : "Room_Assets/Bgs/Customization_Boy_mask.png");
    mask->setPosition(512, 300);
    addChild(mask, 2);
}

void CustomScreen::plotBtns() {
    auto back = fen::MenuItemImage::create(
        "Room_Assets/Achievements_Assets/achive_btn_back.png",
        "Room_Assets/Achievements_Assets/achive_btn_back_over.png", [this](fen::MenuItem*) {
            shared::playButtonSound();
            gotoMainRoom();
        });
    back->setPosition(65.5f, 560);
    auto confirm = fen::MenuItemImage::create(
        "Room_Assets/Customization/Custom_confirm.png",
        "Room_Assets/Customization/Custom_confirm_onstate.png", [this](fen::MenuItem*) {
            shared::playButtonSound();
            confirmedClicked();
        });
    confirm->setPosition(65.5f, 496);
    auto reset = fen::MenuItemImage::create("Room_Assets/Customization/Custom_reset.png",
                                            "Room_Assets/Customization/Custom_reset_onstate.png",
                                            [this](fen::MenuItem*) {
                                                shared::playButtonSound();
                                                resetClicked();
                                            });
    reset->setPosition(65.5f, 429);
    addChild(fen::Menu::create({back, confirm, reset}), 5);
}

void CustomScreen::plotCharacter() {
    auto body = fen::Sprite::create(shared::avatar::bodyPicture(playerChar_));
    if (playerChar_ == shared::avatar::kGirl) {
        body->setPosition(237, 307);
        // The girl's figure has a second picture for the lower part, placed at 2 so that her
        // bottoms at 3 cover it.
        auto lower = fen::Sprite::create(shared::avatar::girlLowerPicture());
        lower->setPosition(224.5f, 184);
        addChild(lower, 2);
    } else {
        body->setPosition(196.5f, 299);
    }
    addChild(body, 5);
    shared::avatar::addHead(*body, playerChar_);
}

void CustomScreen::plotBoards() {
    plotBoard(Piece::Top, {503.95f, 339});
    plotBoard(Piece::Bot, {498, 193});
    plotBoard(Piece::Shoe, {477.15f, 76});
}

void CustomScreen::plotBoard(Piece row, fen::Vec2 holderAt) {
    auto holder = fen::Sprite::create("Common_Graphics/GameHolder_Blank.png");
    holder->setPosition(holderAt);
    addChild(holder, 3);
    holders_[index(row)] = holder;

    const bool shoes = row == Piece::Shoe;
    const float y = shoes ? 40.0f : 63.0f;
    auto& items = items_[index(row)];
    items.clear();
    float firstWidth = 0;
    for (int i = 0; i < shared::avatar::itemCount(playerChar_, row); ++i) {
        // Clothes are numbered from 1 while the loop counts from 0.
        auto item = fen::Sprite::create(shared::avatar::boardPicture(playerChar_, row, i + 1));
        const float width = item->contentSize().width;
        if (i == 0) firstWidth = width;
        // Items start bunched towards the right and slide to their places. The third top starts at
        // 400 + 40 = 440.
        item->setPosition(shoes ? 400.0f + 60 * i : 400.0f + 20 * i, y);
        holder->addChild(item);
        // Each place is counted from the left edge and not from the item before: a boy's third
        // top, 100 wide, lands at 42 + 2 * 70 = 182.
        const float x = 42 + i * boardStep(playerChar_, row, width, firstWidth);
        // Shoes all arrive together, the other rows one after another: the first item takes 0.24
        // seconds, the third 0.84.
        const float seconds = shoes ? 0.72f : 0.3f * (i + 0.8f);
        item->runAction(fen::MoveTo::create(seconds, {x, y}));
        // The order must stay that of the numbers, since onTouchBegan() turns the index back into
        // a cloth number by adding 1.
        items.push_back(item);
    }
}

void CustomScreen::assignCloth_top(int n) {
    assignCloth(Piece::Top, n);
}
void CustomScreen::assignCloth_bot(int n) {
    assignCloth(Piece::Bot, n);
}
void CustomScreen::assignCloth_shoe(int n) {
    assignCloth(Piece::Shoe, n);
}

void CustomScreen::assignCloth(Piece piece, int n) {
    auto& slot = worn_[index(piece)];
    // The old sprite leaves the screen before the slot is overwritten; otherwise it would stay on
    // the figure under the new one.
    if (slot) slot->removeFromParent();
    const Placement& p =
        (playerChar_ == shared::avatar::kGirl ? kGirlWorn : kBoyWorn)[index(piece)];
    slot = fen::Sprite::create(shared::avatar::wornPicture(playerChar_, piece, n));
    slot->setPosition(p.at);
    addChild(slot, p.z);
    // The comparison gives 0 or 1, which picks the boy's or the girl's outfit.
    working_[playerChar_ == shared::avatar::kGirl][piece] = n;
}

void CustomScreen::wearOutfit(const shared::avatar::Outfit& outfit) {
    assignCloth_bot(outfit.bot);
    assignCloth_top(outfit.top);
    assignCloth_shoe(outfit.shoe);
}

bool CustomScreen::onTouchBegan(const fen::Touch& t) {
    for (Piece row : {Piece::Top, Piece::Bot, Piece::Shoe}) {
        const auto& holder = holders_[index(row)];
        const auto& items = items_[index(row)];
        // Holders are null once removeAll() has run.
        if (!holder) continue;
        // The items are children of the holder, so their boxes are in its space and the touch has
        // to be as well.
        const fen::Vec2 p = holder->convertToNodeSpace(t.location);
        // Runs from the last item to the first, so where neighbours overlap the later one wins.
        // The test comes before the decrement, so with three items i is 2, 1, 0 and the unsigned
        // index never wraps inside the loop.
        for (size_t i = items.size(); i-- > 0;) {
            if (!items[i]->boundingBox().contains(p)) continue;
            shared::playButtonSound();
            assignCloth(row, static_cast<int>(i) + 1);
            // Leaves only this row; the other rows are still tested.
            break;
        }
    }
    return true;
}

void CustomScreen::confirmedClicked() {
    const shared::avatar::Outfit& outfit = workingOutfit();
    // The outfit in memory is updated along with the stored keys, so a later Reset or a new
    // wardrobe starts from this choice.
    shared::avatar::setConfirmedOutfit(playerChar_, outfit);
    const int user = core::GameManager::sharedGameManager()->curUserId;
    const bool girl = playerChar_ == shared::avatar::kGirl;
    // One commit, so a kill never leaves half of the new outfit with half of the old one.
    (girl ? core::keys::curGirlBot(user) : core::keys::curBoyBot(user)).set(outfit.bot);
    (girl ? core::keys::curGirlTop(user) : core::keys::curBoyTop(user)).set(outfit.top);
    (girl ? core::keys::curGirlShoe(user) : core::keys::curBoyShoe(user)).set(outfit.shoe);
    core::keys::flush();
    // From here a tap on a board can no longer change the figure while the scene is being
    // replaced.
    setTouchEnabled(false);
    core::routes::replaceWith("MainRoom");
}

void CustomScreen::resetClicked() {
    // Dressing the figure also overwrites the working outfit, so a Confirm right after Reset
    // stores the old clothes again.
    wearOutfit(shared::avatar::confirmedOutfit(playerChar_));
}

void CustomScreen::gotoMainRoom() {
    // The confirmed outfit is left alone, so changes that were only tried on are lost with the
    // screen.
    setTouchEnabled(false);
    core::routes::replaceWith("MainRoom");
}

void CustomScreen::onExit() {
    fen::Layer::onExit();
    removeAll();
}

void CustomScreen::removeAll() {
    // These arrays hold references of their own, so removing the children alone would keep the
    // sprites alive.
    for (auto& w : worn_) w.reset();
    for (auto& row : items_) row.clear();
    for (auto& h : holders_) h.reset();
    removeAllChildren(true);
    // The boards, the figure and the head sheet are big; nothing else needs them.
    shared::purgeUnusedPicturesAfterFrame();
}

}  // namespace fen::profiles
