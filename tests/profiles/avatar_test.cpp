/*
 * Plays the path from choosing a character to dressing it in the wardrobe, and checks what the
 * buttons leave in the game manager, the settings store and the running scene. A test first
 * prepares a profile with newProfile, then opens a screen, which reads that state, and after that
 * works through taps at screen points and frames of simulated time. The wardrobe keeps a working
 * outfit of its own; Confirm writes it to the manager and the store, while Back leaves both alone.
 * Boards of clothes slide in over time, so tests on them depend on how many frames have passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item.h"
#include "profiles/charcter_select.h"
#include "profiles/custom_screen.h"
#include "profiles/load_profile.h"
#include "profiles/profile_scenes.h"
#include "scene_fixture.h"
#include "shared/avatar_figure.h"

namespace fen::profiles {
namespace {

using shared::avatar::Piece;

constexpr float kFrame = 1.0f / 60;
// The form in which the fixture's event list records the button sound; sounds() counts exact
// matches.
const std::string kSound = "effect Sounds/menu_button.mp3";

struct AvatarTest : test::SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        registerScenes();
        // Leaving the wardrobe needs a MainRoom to go to; a placeholder gives it the name the
        // tests compare.
        core::routes::addPlaceholder("MainRoom");
    }

    // A profile as the name entry leaves it: current, live, outfit loaded.
    void newProfile(int user, int playerChar) {
        // Starting the count one lower makes createUser hand out the number wanted: user 3 ends up
        // with keys such as userName_3_4.
        gm->noOfUsers = user - 1;
        gm->createUser("Kim");
        gm->setUserId(user);
        gm->assignPlayerDresses();
        gm->playerChar = playerChar;
    }
    template <class Layer>
    std::shared_ptr<Layer> open() {
        auto scene = fen::sceneWith<Layer>();
        fen::Director::instance().runWithScene(scene);
        // The first frame passes here, so a wardrobe comes back with its boards already one frame
        // into their slide.
        tick();
        return std::static_pointer_cast<Layer>(scene->children().front());
    }
    void tick(float seconds = kFrame) {
        // The small margin keeps rounding in the running sum from adding a frame: 0.25 s gives 15
        // frames, and the default exactly one.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) fen::Director::instance().tick(kFrame);
    }
    void tap(fen::Vec2 p) {
        fen::Director::instance().touchBegan({1, p, p, p});
        fen::Director::instance().touchEnded({1, p, p, p});
    }
    std::string running() const { return fen::Director::instance().runningScene()->className(); }
    int sounds() const {
        int n = 0;
        for (const auto& e : events) n += e == kSound;
        return n;
    }
    std::vector<std::string> storeKeys() const {
        std::vector<std::string> keys;
        store.forEach(
            [&](const std::string& k, const fen::SettingsStore::Value&) { keys.push_back(k); });
        return keys;
    }
    // Where an item of a board is on the screen now.
    static fen::Vec2 onScreen(const CustomScreen& screen, Piece row, size_t i) {
        // Item positions are in their holder's space while taps are in screen space. During the
        // slide the answer holds for the current frame only.
        return screen.holder(row)->convertToWorldSpace(screen.boardItems(row)[i]->position());
    }
};

std::vector<std::string> outfitKeys(int user, int playerChar) {
    const char* who = playerChar == shared::avatar::kGirl ? "girl" : "boy";
    std::vector<std::string> keys;
    // The order bot, shoe, top is that of storeKeys(), since the lists are compared as they stand.
    // User 3 as a girl gives u3_cur_girl_bot first.
    for (const char* piece : {"bot", "shoe", "top"})
        keys.push_back("u" + std::to_string(user) + "_cur_" + who + "_" + piece);
    return keys;
}

// --- character choice ----------------------------------------------------------------

TEST_F(AvatarTest, ANewProfileHasNoBackButtonOnTheScreen) {
    newProfile(1, shared::avatar::kBoy);
    gm->isNewProfile = true;
    open<CharcterSelect>();
    // The next test finds Back at this same point, so the tap would leave the screen if the button
    // were there.
    tap({692.95f, 432});
    tick();
    EXPECT_EQ(running(), "CharcterSelect");
    EXPECT_EQ(sounds(), 0);
}

TEST_F(AvatarTest, AProfileInterruptedBeforeTheRoomComesBackToTheChoiceWithBack) {
    newProfile(1, shared::avatar::kBoy);  // created, then the program was closed during the choice
    gm->isNewProfile = false;
    auto load = open<LoadProfile>();
    load->loadProfile_cont();
    tick();
    ASSERT_EQ(running(), "CharcterSelect");
    // Forgets what was heard on the way here, so the one sound counted below is Back's.
    events.clear();
    tap({692.95f, 432});
    tick();
    EXPECT_EQ(running(), "LoadProfile");
    EXPECT_EQ(sounds(), 1);
}

TEST_F(AvatarTest, ChoosingACharacterStoresItShowsLoadingAndOpensTheWardrobeLater) {
    struct Case {
        fen::Vec2 button;
        int playerChar;
        const char* background;
    } cases[] = {{{432, 280}, shared::avatar::kBoy, "Room_Assets/Bgs/Customization_Boy.png"},
                 {{592, 280}, shared::avatar::kGirl, "Room_Assets/Bgs/Customization_Girl.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerChar);
        // Starts from the other character, so the checks below pass only if the tap itself changed
        // the choice.
        newProfile(
            2, c.playerChar == shared::avatar::kBoy ? shared::avatar::kGirl : shared::avatar::kBoy);
        gm->isNewProfile = true;
        events.clear();
        auto layer = open<CharcterSelect>();
        tap(c.button);
        EXPECT_EQ(gm->playerChar, c.playerChar);
        EXPECT_EQ(store.getInteger("u2_selected_char"), c.playerChar);
        EXPECT_FALSE(store.hasPending());
        EXPECT_EQ(sounds(), 1);
        bool loadingShown = false;
        // Each label overwrites the result, so the last label among the children has to be the
        // loading text.
        for (const auto& child : layer->children())
            if (auto* label = dynamic_cast<fen::Label*>(child.get()))
                loadingShown = label->getString() == "Loading room..." && label->isVisible();
        EXPECT_TRUE(loadingShown);
        // Both characters are gone, so a second tap chooses nothing.
        tap(cases[1 - (c.playerChar - 1)].button);
        EXPECT_EQ(gm->playerChar, c.playerChar);

        // 15 frames leave the choice on the screen; the next 6 bring the wardrobe, so the switch
        // falls between 0.25 and 0.35 s after the tap.
        tick(0.25f);
        EXPECT_EQ(running(), "CharcterSelect");
        tick(0.1f);
        ASSERT_EQ(running(), "CustomScreen");
        bool background = false;
        for (const auto& child :
             fen::Director::instance().runningScene()->children().front()->children())
            if (auto* s = dynamic_cast<fen::Sprite*>(child.get()))
                background |= s->picture() == c.background;
        EXPECT_TRUE(background);
    }
}

// --- wardrobe buttons ----------------------------------------------------------------

TEST_F(AvatarTest, ConfirmStoresOnlyTheCurrentCharactersThreeKeys) {
    for (int playerChar : {shared::avatar::kBoy, shared::avatar::kGirl}) {
        SCOPED_TRACE(playerChar);
        // A fresh store for each character, or the boy's keys would turn up in the girl's exact
        // list.
        store.openInMemory();
        newProfile(3, playerChar);
        auto screen = open<CustomScreen>();
        screen->assignCloth_top(4);
        screen->assignCloth_bot(3);
        screen->assignCloth_shoe(1);
        tap({65.5f, 496});
        tick();
        EXPECT_EQ(running(), "MainRoom");
        EXPECT_FALSE(store.hasPending());
        std::vector<std::string> keys = outfitKeys(3, playerChar);
        keys.insert(keys.begin(), {"noOfusers_4"});
        keys.insert(keys.end(), {"userLive_3_4", "userName_3_4"});
        // Compares the whole list, so a key written for the other character, or any other stray
        // one, fails the test.
        EXPECT_EQ(storeKeys(), keys);
        const char* who = playerChar == shared::avatar::kGirl ? "girl" : "boy";
        EXPECT_EQ(store.getInteger(std::string("u3_cur_") + who + "_top"), 4);
        EXPECT_EQ(store.getInteger(std::string("u3_cur_") + who + "_bot"), 3);
        EXPECT_EQ(store.getInteger(std::string("u3_cur_") + who + "_shoe"), 1);
        EXPECT_EQ(shared::avatar::confirmedOutfit(playerChar), (shared::avatar::Outfit{4, 3, 1}));
        // The other character's outfit is still the default in the manager too.
        const int other =
            playerChar == shared::avatar::kBoy ? shared::avatar::kGirl : shared::avatar::kBoy;
        EXPECT_EQ(shared::avatar::confirmedOutfit(other), other == shared::avatar::kBoy
                                                              ? (shared::avatar::Outfit{2, 8, 5})
                                                              : (shared::avatar::Outfit{1, 6, 2}));
        // The wardrobe's touch handler has to go with its scene, or it would go on taking taps in
        // the room.
        EXPECT_EQ(fen::Director::instance().touchDispatcher().size(), 0u);
    }
}

TEST_F(AvatarTest, BackLeavesTheDefaultOutfitAndStoresNothing) {
    newProfile(1, shared::avatar::kBoy);
    auto screen = open<CustomScreen>();
    screen->assignCloth_bot(3);
    const auto keysBefore = storeKeys();
    tap({65.5f, 560});
    tick();
    EXPECT_EQ(running(), "MainRoom");
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(storeKeys(), keysBefore);
    // The bottom is still 8: the 3 tried on stayed in the screen's working outfit.
    EXPECT_EQ(shared::avatar::confirmedOutfit(shared::avatar::kBoy),
              (shared::avatar::Outfit{2, 8, 5}));
}

TEST_F(AvatarTest, ResetPutsBackTheConfirmedOutfitAndChangesNothingBeforeAChange) {
    newProfile(1, shared::avatar::kBoy);
    // Must be set before the screen opens, which starts from the manager's outfit: bottom 6, with
    // the defaults 2 and 5 for top and shoe.
    gm->boyBot = 6;  // confirmed on an earlier visit
    auto screen = open<CustomScreen>();
    const std::string wornBot = screen->worn(Piece::Bot)->picture();
    EXPECT_EQ(wornBot, shared::avatar::wornPicture(shared::avatar::kBoy, Piece::Bot, 6));

    // Nothing has changed yet, so Reset must leave the outfit as it is; it still clicks, and is
    // one of the two sounds counted at the end.
    tap({65.5f, 429});
    EXPECT_EQ(screen->worn(Piece::Bot)->picture(), wornBot);
    EXPECT_EQ(screen->workingOutfit(), (shared::avatar::Outfit{2, 6, 5}));

    screen->assignCloth_bot(3);
    EXPECT_EQ(screen->worn(Piece::Bot)->picture(),
              shared::avatar::wornPicture(shared::avatar::kBoy, Piece::Bot, 3));
    tap({65.5f, 429});
    EXPECT_EQ(screen->worn(Piece::Bot)->picture(), wornBot);
    EXPECT_EQ(screen->workingOutfit(), (shared::avatar::Outfit{2, 6, 5}));
    EXPECT_EQ(sounds(), 2);
}

TEST_F(AvatarTest, EachKindOfPieceIsWornOnceAtItsPlace) {
    newProfile(1, shared::avatar::kGirl);
    auto screen = open<CustomScreen>();
    auto layer = fen::Director::instance().runningScene()->children().front();
    screen->assignCloth_top(2);
    // The second top must replace the first, not lie over it; the count below would be 2
    // otherwise.
    screen->assignCloth_top(5);
    int tops = 0;
    for (const auto& child : layer->children())
        if (auto* s = dynamic_cast<fen::Sprite*>(child.get()))
            tops += s->picture().find("Custom_Body_Parts/Custom_top_") != std::string::npos;
    EXPECT_EQ(tops, 1);
    EXPECT_EQ(screen->worn(Piece::Top)->picture(),
              shared::avatar::wornPicture(shared::avatar::kGirl, Piece::Top, 5));
    EXPECT_EQ(screen->worn(Piece::Top)->position(), (fen::Vec2{240, 360}));
    EXPECT_EQ(screen->worn(Piece::Top)->zOrder(), 4);
}

// --- boards --------------------------------------------------------------------------

TEST_F(AvatarTest, BoardsSlideInFromTheRightToTheirSteps) {
    for (int playerChar : {shared::avatar::kBoy, shared::avatar::kGirl}) {
        SCOPED_TRACE(playerChar);
        const bool girl = playerChar == shared::avatar::kGirl;
        newProfile(1, playerChar);
        auto screen = open<CustomScreen>();
        for (Piece row : {Piece::Top, Piece::Bot, Piece::Shoe}) {
            const auto& items = screen->boardItems(row);
            ASSERT_EQ(static_cast<int>(items.size()), shared::avatar::itemCount(playerChar, row));
        }
        // A frame in, the rows still lie off to the right, spaced as they start.
        const auto& tops = screen->boardItems(Piece::Top);
        EXPECT_GT(tops[0]->positionX(), 360);
        EXPECT_GT(screen->boardItems(Piece::Shoe)[4]->positionX(),
                  screen->boardItems(Piece::Shoe)[3]->positionX() + 40);

        // Shoes all land at 0.72 s; top i at 0.3 (i + 0.8) s.
        tick(0.70f);
        // With the frame spent in open() this is 43 frames in, about 0.717 s: just short of the
        // 0.72 s at which the shoes land.
        EXPECT_NE(
            screen->boardItems(Piece::Shoe)[4]->positionX(),
            42 + 4 * (screen->boardItems(Piece::Shoe)[4]->contentSize().width + (girl ? 0 : 10)));
        tick(0.05f);
        tick(2.0f);
        // Bottoms are all spaced by the width of the first one, while tops and shoes use each
        // item's own width.
        const float firstBot = screen->boardItems(Piece::Bot)[0]->contentSize().width;
        for (Piece row : {Piece::Top, Piece::Bot, Piece::Shoe}) {
            const auto& items = screen->boardItems(row);
            for (size_t i = 0; i < items.size(); ++i) {
                const float w = items[i]->contentSize().width;
                float step = 0;
                // A boy's top 100 wide at index 2 rests at 42 + 2 * 70 = 182; a girl's at 42 + 2 *
                // 44 = 130.
                if (row == Piece::Top) step = w - (girl ? 56 : 30);
                if (row == Piece::Bot) step = girl ? firstBot - 60 : firstBot - 33;
                if (row == Piece::Shoe) step = girl ? w : w + 10;
                EXPECT_FLOAT_EQ(items[i]->positionX(), 42 + static_cast<float>(i) * step);
                EXPECT_FLOAT_EQ(items[i]->positionY(), row == Piece::Shoe ? 40 : 63);
            }
        }
    }
}

TEST_F(AvatarTest, TheTopsArriveOneAfterAnother) {
    newProfile(1, shared::avatar::kBoy);
    auto screen = open<CustomScreen>();
    const auto& tops = screen->boardItems(Piece::Top);
    const float target2 = 42 + 2 * (tops[2]->contentSize().width - 30);
    // Top 2 is due at 0.3 * 2.8 = 0.84 s. This stops at about 0.77 s, counting the frame in
    // open(), and the 0.15 s below carries it past.
    tick(0.3f * 2.8f - 0.1f);
    EXPECT_GT(tops[2]->positionX(), target2 + 1);
    EXPECT_FLOAT_EQ(tops[0]->positionX(), 42);  // arrived at 0.24 s
    tick(0.15f);
    EXPECT_FLOAT_EQ(tops[2]->positionX(), target2);
}

TEST_F(AvatarTest, TappingTheLastShoeWhileItSlidesDressesThatShoe) {
    newProfile(1, shared::avatar::kBoy);
    auto screen = open<CustomScreen>();
    tick(0.3f);
    const fen::Vec2 shoe = onScreen(*screen, Piece::Shoe, 4);
    // Adds the holder's offset on the screen to the shoe's resting place in it. Being further
    // right than that proves that the tap meets a moving shoe.
    ASSERT_GT(shoe.x,
              477.15f + 42 + 4 * (screen->boardItems(Piece::Shoe)[4]->contentSize().width + 10) + 1)
        << "the shoe should still be on its way";
    events.clear();
    tap(shoe);
    EXPECT_EQ(screen->worn(Piece::Shoe)->picture(),
              shared::avatar::wornPicture(shared::avatar::kBoy, Piece::Shoe, 5 - 0));
    EXPECT_EQ(screen->workingOutfit().shoe, 5);
    // Shoe 5 was already worn; tapping shoe 1 shows the change.
    tick(1.0f);
    tap(onScreen(*screen, Piece::Shoe, 0));
    EXPECT_EQ(screen->workingOutfit().shoe, 1);
    EXPECT_EQ(sounds(), 2);
}

TEST_F(AvatarTest, WhereItemsOverlapTheLaterOneWinsAndEachRowDecidesOnItsOwn) {
    newProfile(1, shared::avatar::kBoy);
    auto screen = open<CustomScreen>();
    tick(3.0f);
    // Search the screen for a point on two neighbouring tops, and for one on a top and a bottom.
    auto itemsAt = [&](Piece row, fen::Vec2 p) {
        std::vector<size_t> hit;
        const fen::Vec2 local = screen->holder(row)->convertToNodeSpace(p);
        // Indices are gathered in ascending order, so the last hit is the later item.
        for (size_t i = 0; i < screen->boardItems(row).size(); ++i)
            if (screen->boardItems(row)[i]->boundingBox().contains(local)) hit.push_back(i);
        return hit;
    };
    bool sawNeighbours = false, sawRows = false;
    for (float x = 420; x < 1024 && !(sawNeighbours && sawRows); x += 2) {
        for (float y = 20; y < 460; y += 2) {
            const fen::Vec2 p{x, y};
            const auto tops = itemsAt(Piece::Top, p);
            const auto bots = itemsAt(Piece::Bot, p);
            // A point on two tops and no bottom isolates the rule within one row. Numbers start at
            // 1, so hitting indices 1 and 2 must dress top 3.
            if (!sawNeighbours && tops.size() == 2 && bots.empty()) {
                sawNeighbours = true;
                tap(p);
                EXPECT_EQ(screen->workingOutfit().top, static_cast<int>(tops[1]) + 1);
            }
            if (!sawRows && tops.size() == 1 && bots.size() == 1) {
                sawRows = true;
                // Puts on a different top first, so that the tap has something to change;
                // otherwise the check could pass on a top already worn.
                screen->assignCloth_top(tops[0] == 0 ? 2 : 1);
                tap(p);
                EXPECT_EQ(screen->workingOutfit().top, static_cast<int>(tops[0]) + 1);
                EXPECT_EQ(screen->workingOutfit().bot, static_cast<int>(bots[0]) + 1);
            }
        }
    }
    EXPECT_TRUE(sawNeighbours) << "the art has no overlapping tops";
    // Whether rows overlap depends on the pictures, so a missing overlap is logged and does not
    // fail.
    if (!sawRows) GTEST_LOG_(INFO) << "the top and bottom rows do not overlap in this art";
}

TEST_F(AvatarTest, AMissedTapIsSilentButStillConsumed) {
    newProfile(1, shared::avatar::kBoy);
    auto screen = open<CustomScreen>();
    // A handler asked after the wardrobe must never see a touch.
    struct Below : fen::Layer {
        int touches = 0;
        bool onTouchBegan(const fen::Touch&) override { return ++touches, true; }
    };
    auto below = fen::Node::make<Below>();
    // Lower numbers are asked first, so 1 puts it behind the wardrobe; a touch reaches it if the
    // wardrobe declines or does not swallow.
    below->setTouchEnabled(true, 1, true);
    fen::Director::instance().runningScene()->addChild(below);
    tick(3.0f);
    const shared::avatar::Outfit before = screen->workingOutfit();
    events.clear();
    tap({300, 580});
    tap({1000, 590});
    EXPECT_EQ(sounds(), 0);
    EXPECT_EQ(screen->workingOutfit(), before);
    EXPECT_EQ(below->touches, 0);
}

TEST_F(AvatarTest, LeavingTheWardrobeDropsTheHeadSheet) {
    newProfile(1, shared::avatar::kGirl);
    open<CustomScreen>();
    // Checked before leaving, so that the null at the end means dropped, not never loaded.
    ASSERT_NE(fen::SpriteFrameCache::shared().spriteFrameByName("girl_idle__24.png"), nullptr);
    tap({65.5f, 560});
    tick(2 * kFrame);
    EXPECT_EQ(running(), "MainRoom");
    EXPECT_EQ(fen::SpriteFrameCache::shared().spriteFrameByName("girl_idle__24.png"), nullptr);
}

}  // namespace
}  // namespace fen::profiles
