/*
 * Checks the TV screen, its tutorial list and the group selection, first through the plain lock
 * and tutorial tables and then by tapping the real scenes. Medals are written to an in-memory
 * store, a screen is opened through its route, and the test looks at the pictures on its buttons
 * and the host events a tap causes. The medals and the group have to be set before the screen is
 * opened. Unlike scene changes, which are read from the running scene's class, sounds, music,
 * analytics and videos are compared as text in `events`.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "hub/hub_scenes.h"
#include "hub/tutorials.h"
#include "hub/tv_locks.h"
#include "hub/tv_screen.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"
#include "screen_driver.h"

namespace fen::hub {
namespace {

// Written the way the event sink in SetUp builds its lines: kind, space, argument.
const std::string kSound = "effect Sounds/menu_button.mp3";
constexpr const char* kLock = "Room_Assets/Tv_Assets/New/icon_lock.png";
constexpr const char* kPostTest = "Room_Assets/Tv_Assets/New/btn_postTest_up.png";
// Centres of the three game buttons, 74 points apart. The tutorial list has its bars at the same
// places, so its test uses them too.
constexpr fen::Vec2 kSlot[3] = {{509, 386}, {509, 312}, {509, 238}};
constexpr fen::Vec2 kPostTestAt{733, 163};

TEST(TvLocks, TheNextGameOpensWithAnyMedalAndThePostTestWithThreeGolds) {
    struct Case {
        std::array<int, 3> medals;
        std::array<bool, 3> locked;
        bool postTest;
    };
    // A slot depends on the medal just before it and on nothing else. With {0, 2, 3} slot 2 is
    // locked although it has a medal itself, while slot 3 is open because slot 2 has one. {3, 3,
    // 2} shows that a single missing gold keeps the post-test shut.
    const Case cases[] = {
        {{0, 0, 0}, {false, true, true}, false},   {{1, 0, 0}, {false, false, true}, false},
        {{2, 1, 0}, {false, false, false}, false}, {{3, 3, 2}, {false, false, false}, false},
        {{3, 3, 3}, {false, false, false}, true},  {{0, 2, 3}, {false, true, false}, false},
    };
    for (const Case& c : cases) {
        const TvLocks locks = tvLocks(c.medals);
        EXPECT_EQ(locks.slotLocked, c.locked) << c.medals[0] << c.medals[1] << c.medals[2];
        EXPECT_EQ(locks.postTestOpen, c.postTest) << c.medals[0] << c.medals[1] << c.medals[2];
    }
}

TEST(Tutorials, EachGroupOffersItsVideos) {
    EXPECT_EQ(tutorialCount(1), 2);
    EXPECT_EQ(tutorialCount(4), 3);
    // A group without tutorials counts 0 rather than failing.
    EXPECT_EQ(tutorialCount(5), 0);
    EXPECT_STREQ(tutorial(2, 3).video, "dec_sub_3");
    EXPECT_STREQ(tutorial(3, 2).title, "Decimal with Power of 10");
    // Numbers start at 1, and group 1 has two tutorials, so the third is an entry with a null
    // video.
    EXPECT_EQ(tutorial(1, 3).video, nullptr);
}

// As the game manager, routes and director are shared by all tests, SetUp resets them before it
// registers the scenes.
struct TvScreens : ::testing::Test {
    fen::SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> events;

    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        store.openInMemory();
        // A plain pointer to the fixture's store, taken back in TearDown.
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        registerScenes();
        // The game menu and the test screen live elsewhere; empty scenes stand in for them.
        for (const char* name : {"Menu", "PreTest", "MainRoom"}) core::routes::addPlaceholder(name);
        // Scene changes are checked by the running scene's class.
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            // Leaving out scene events lets the tests compare the whole list exactly, order
            // included.
            if (kind != "scene") events.push_back(std::string(kind) + " " + std::string(arg));
        });
        // After the reset, and matching the "u1_" that medals() puts in its keys.
        gm->setUserId(1);
    }
    void TearDown() override {
        // The sink holds `this` and must be gone before the fixture is.
        fen::setHostEventSink(nullptr);
        fen::Director::instance().reset();
        core::routes::clear();
        core::keys::useStore(nullptr);
    }

    // Stores a medal for each slot under user, group and game: for group 4's second game the key
    // is "u1_medal_4_2". Group and games come from the game manager, so choose the group before
    // calling this, and open the screen after it.
    void medals(int a, int b, int c) {
        const int m[3] = {a, b, c};
        for (int i = 0; i < 3; ++i)
            store.setInteger(
                "u1_medal_" + std::to_string(gm->groupId) + "_" + std::to_string(gm->groupGames[i]),
                m[i]);
    }
    TVScreen* open(const char* route = "TVScreen") {
        fen::Director::instance().runWithScene(core::routes::make(route));
        test::frame();
        // What the screen logs while it is built is dropped, so a test sees only what its taps
        // cause.
        events.clear();
        // Null when the scene's first child is not a TVScreen; tests that open another route
        // ignore the result.
        return dynamic_cast<TVScreen*>(test::running().children().front().get());
    }
    // Pictures drawn on a button, by path.
    static std::vector<std::string> picturesOn(fen::Node* button) {
        // Looks at direct children only and skips hidden ones, so a lock that is present but
        // invisible does not count as shown.
        std::vector<std::string> out;
        for (const auto& child : button->children()) {
            fen::NodeInfo info;
            child->inspect(info);
            if (child->isVisible() && info.kind == "sprite") out.push_back(info.picture);
        }
        return out;
    }
    static bool has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(TvScreens, ANewProfileHasOnlyTheFirstGameOpen) {
    TVScreen* tv = open();
    ASSERT_NE(tv, nullptr);
    for (int slot = 1; slot <= 3; ++slot) {
        const auto pictures = picturesOn(tv->gameButton(slot));
        EXPECT_TRUE(has(pictures, "Room_Assets/Tv_Assets/tv_offstatestar.png")) << slot;
        // Slot 1 must have no lock and the other two must have one.
        EXPECT_EQ(has(pictures, kLock), slot != 1) << slot;
        char title[40];
        std::snprintf(title, sizeof title, "GameTitles/Title_Game_%d.png",
                      gm->groupGames[slot - 1]);
        EXPECT_TRUE(has(pictures, title)) << slot;
    }
    EXPECT_TRUE(has(picturesOn(tv->postTestButton()), kLock));
    // A locked game and the locked post-test answer with nothing at all.
    test::tap(kSlot[1]);
    test::tap(kSlot[2]);
    test::tap(kPostTestAt);
    // Nothing empties the list between the three taps, so this one check covers them all.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(test::runningClass(), "TVScreen");
}

TEST_F(TvScreens, MedalsShowAndOpenTheNextGames) {
    struct Case {
        std::array<int, 3> medals;
        int locks;  // game buttons with a lock
        bool postTest;
    };
    // All gold has to stay last: the tap after the loop uses the screen that this case leaves
    // open.
    for (const Case& c :
         {Case{{1, 0, 0}, 1, false}, Case{{3, 3, 2}, 0, false}, Case{{3, 3, 3}, 0, true}}) {
        medals(c.medals[0], c.medals[1], c.medals[2]);
        TVScreen* tv = open();
        int locks = 0;
        for (int slot = 1; slot <= 3; ++slot) {
            const auto pictures = picturesOn(tv->gameButton(slot));
            // Adds 1 for each button that shows the lock.
            locks += has(pictures, kLock);
            const int m = c.medals[slot - 1];
            EXPECT_EQ(tv->medal(slot), m);
            if (m > 0) {
                EXPECT_TRUE(
                    has(pictures, "Room_Assets/Tv_Assets/tv_medal_" + std::to_string(m) + ".png"));
            }
        }
        EXPECT_EQ(locks, c.locks) << c.medals[0] << c.medals[1] << c.medals[2];
        EXPECT_EQ(has(picturesOn(tv->postTestButton()), kLock), !c.postTest);
        // The lock and the button's normal picture exclude each other: exactly one of them is
        // there.
        EXPECT_EQ(!test::buttons(kPostTest).empty(), c.postTest);
    }
    // All gold: the post-test opens as a post-test.
    test::tap(kPostTestAt);
    EXPECT_EQ(events, std::vector<std::string>{kSound});
    EXPECT_EQ(gm->testType, 2);
    EXPECT_EQ(test::runningClass(), "PreTest");
}

TEST_F(TvScreens, AnOpenGameSendsItsSlotNumberAndOpensTheGameMenu) {
    // A medal on the first game is what opens slot 2.
    medals(2, 0, 0);
    // Set to true so that the check below proves the tap clears it.
    gm->exitedFromGame = true;
    open();
    test::tap(kSlot[1]);
    EXPECT_EQ(events, (std::vector<std::string>{kSound, "analytics GAME_OPEN_2"}));
    EXPECT_EQ(gm->gameSlot, 2);
    EXPECT_EQ(gm->gameId, 2);  // group 4's second game
    EXPECT_FALSE(gm->exitedFromGame);
    EXPECT_EQ(test::runningClass(), "Menu");
}

// A game menu that is not registered is a programmer's mistake: a debug build stops on it,
// a release build stays on the TV.
TEST_F(TvScreens, TheMenuMusicStartsOnlyWhenItIsNotPlaying) {
    gm->menuMusicOn = false;
    // Run directly, because open() would empty the list and hide the music event being counted.
    fen::Director::instance().runWithScene(core::routes::make("TVScreen"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "music Sounds/Menu_Bg.mp3"), 1);
    EXPECT_TRUE(gm->menuMusicOn);
    events.clear();
    open();
    // Again without open(), so that a music event from this second screen would be counted.
    fen::Director::instance().runWithScene(core::routes::make("TVScreen"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "music Sounds/Menu_Bg.mp3"), 0);
}

TEST_F(TvScreens, BackGoesToTheRoomOrToTheGroupSelection) {
    open();
    test::tap({289, 163});
    EXPECT_EQ(events, std::vector<std::string>{kSound});
    EXPECT_EQ(test::runningClass(), "MainRoom");
    // The same button leads elsewhere once the player may choose the group.
    gm->groupSelectOn = true;
    open();
    test::tap({289, 163});
    EXPECT_EQ(test::runningClass(), "Select_TV");
}

TEST_F(TvScreens, TheTutorialListPlaysTheGroupsVideos) {
    struct Case {
        int group;
        std::vector<std::string> titles;
        std::vector<std::string> videos;
    };
    const Case cases[] = {
        {4,
         {"Decimal by Whole Number", "Decimal by Power of 10", "DIVISION"},
         {"video dec_div_1", "video dec_div_2", "video dec_div_3"}},
        {1,
         {"Whole Number and Decimal", "Decimal and Decimal"},
         {"video dec_add_1", "video dec_add_2"}},
    };
    for (const Case& c : cases) {
        // Must come before open(), which builds the screen for the group set at that time.
        gm->setGroupArr(c.group);
        open();
        test::tap({511, 163});
        EXPECT_EQ(events, (std::vector<std::string>{kSound, "analytics TUTORIAL_BTN_CLICKED"}));
        EXPECT_EQ(test::runningClass(), "TuitScreen");
        const auto bars = test::buttons("Room_Assets/Tv_Assets/New/TuitTextBGs.png");
        // An ASSERT, because the loop below relies on one bar for each expected title.
        ASSERT_EQ(bars.size(), c.titles.size()) << c.group;
        for (size_t i = 0; i < c.titles.size(); ++i) {
            EXPECT_EQ(test::labelOnButtonAt(kSlot[i]), c.titles[i]);
            // test::tap does not empty the list, so it is done for each bar to compare its events
            // alone.
            events.clear();
            test::tap(kSlot[i]);
            EXPECT_EQ(events, (std::vector<std::string>{kSound, c.videos[i]}));
        }
        // Where group 1 has no third tutorial, nothing answers.
        events.clear();
        if (c.titles.size() == 2) {
            test::tap(kSlot[2]);
            EXPECT_TRUE(events.empty());
        }
        // Found by its picture instead of a position.
        EXPECT_TRUE(test::press("Room_Assets/Tv_Assets/New/btn_BigBack_up.png"));
        EXPECT_EQ(test::runningClass(), "TVScreen");
    }
}

// The group selection is built only when the player may choose the group.
TEST_F(TvScreens, TheGroupSelectionSetsTheGroupSilently) {
    gm->groupSelectOn = true;
    // The minus button opens the TV screen, which would start the music if it were off. That event
    // would break the check for an empty list.
    gm->menuMusicOn = true;
    open("Select_TV");
    EXPECT_EQ(test::runningClass(), "Select_TV");
    EXPECT_EQ(test::labelOnButtonAt({512, 168}), "Back");
    ASSERT_TRUE(test::press("Room_Assets/Tv_Assets/tv_minus_icon.png"));
    EXPECT_TRUE(events.empty());
    // Group 2 runs from game 1 in its first slot to game 6 in its third.
    EXPECT_EQ(gm->groupId, 2);
    EXPECT_EQ(gm->groupGames[0], 1);
    EXPECT_EQ(gm->groupGames[2], 6);
    EXPECT_EQ(test::runningClass(), "TVScreen");
    EXPECT_TRUE(test::showsPicture("Room_Assets/Tv_Assets/New/Title_Grp_2.png"));
    // The choice left for the TV screen, so the selection is opened again to try its other way
    // out.
    open("Select_TV");
    ASSERT_TRUE(test::press("Room_Assets/Tv_Assets/tv_ButtonState1.png"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(test::runningClass(), "MainRoom");
}

}  // namespace

}  // namespace fen::hub
