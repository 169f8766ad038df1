/*
 * Runs a MainRoom inside the real director, sends it touches at fixed screen points, and reads
 * back the recorded host events, the settings store and the game manager. The room is entered with
 * enter(), which acts as a first visit unless the help flag is stored, or with enterLive(), which
 * stores that flag first. A tap only delivers the touch; the new scene is looked for after the
 * next tick(), so each check of running() follows one. The last test also draws the frames and
 * counts the memory allocations they make.
 */
#include "hub/main_room.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "hub/hub_scenes.h"
#include "malloc_count.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"
#include "platform/ui/menu_item.h"
#include "scene_fixture.h"
#include "shared/avatar_figure.h"

namespace fen::hub {
namespace {

// The fixed step given to the director. Tests count in frames of this length, so 1200 of them make
// twenty seconds.
constexpr float kFrame = 1.0f / 60;
// Recorded events are one string, the kind first and then its argument after a space, which is why
// the tests can sort them by prefix.
const std::string kSound = "effect Sounds/menu_button.mp3";

// Object hot spots, by glow index.
const fen::Vec2 kAchievements{254, 293}, kSettings{444, 235}, kTv{625, 347}, kWardrobe{836, 275},
    kLeaderboard{440, 365};

// The store, the game manager gm and the events list come from SceneFixture; this adds the room
// itself and ways to enter it, advance time and touch it.
struct MainRoomTest : test::SceneFixture {
    std::shared_ptr<MainRoom> room;

    // The base has to run first, since the steps below use what it sets up. User 3 is the source
    // of the "u3_" prefix on the store keys in the tests.
    void SetUp() override {
        SceneFixture::SetUp();
        registerScenes();
        // The screens the room leads to stand in as empty scenes with their class names.
        for (const char* name : {"PreTest", "TVScreen", "Select_TV", "Achivements", "SettingScreen",
                                 "CustomScreen", "Leaderboard", "LogoutWarn"}) {
            core::routes::addPlaceholder(name);
        }
        gm->setUserId(3);
        gm->assignPlayerDresses();
    }
    // The room is let go before the base fixture takes down what it was built on.
    void TearDown() override {
        room.reset();
        SceneFixture::TearDown();
    }

    // Builds a fresh room in its own scene, makes that scene the running one and advances a single
    // frame.
    void enter() {
        auto scene = fen::sceneWith<MainRoom>();
        fen::Director::instance().runWithScene(scene);
        // The room is the scene's first child. The cast is unchecked, so this holds only while
        // sceneWith puts the layer first.
        room = std::static_pointer_cast<MainRoom>(scene->children().front());
        // Cleared after the scene is started, so a test sees only what the first frame and its own
        // steps send.
        events.clear();
        tick();
    }
    // A room whose help screen was seen on an earlier visit.
    void enterLive() {
        // Has to be stored before the room is built, because the room decides between the intro
        // and the glow when it is entered.
        store.setBool("u3_helpOpened", true);
        enter();
    }
    // Advances whole frames. The small tolerance absorbs rounding in the summed time: tick(2 *
    // kFrame) runs at t = 0 and t = kFrame and then stops, where a sum falling just short of the
    // limit would otherwise add a frame.
    void tick(float seconds = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) fen::Director::instance().tick(kFrame);
    }
    // Press and release at one point with no frame between them, so what the room does directly in
    // its touch handling can be checked before the next tick.
    void tap(fen::Vec2 p) {
        fen::Director::instance().touchBegan({1, p, p, p});
        fen::Director::instance().touchEnded({1, p, p, p});
    }
    fen::Vec2 helpButton() const {
        return {1024 - 1, 599};  // the top-right corner is always on the help button
    }
    std::string running() const { return fen::Director::instance().runningScene()->className(); }
    // Returns the events that do not begin with the given kind, in their order. The search is tied
    // to position 0, so a line that has the word further on is kept.
    std::vector<std::string> without(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind(kind, 0) != 0) out.push_back(e);
        return out;
    }
};

TEST_F(MainRoomTest, EnteringMarksTheProfileAsHavingReachedTheRoomAndStartsTheMusicOnce) {
    enter();
    EXPECT_EQ(store.getInteger("u3_char_select"), 1);
    // The value must not be left waiting in the store once the room has been entered.
    EXPECT_FALSE(store.hasPending());
    EXPECT_TRUE(gm->menuMusicOn);
    // Drops the first scene but leaves the game manager alone, so menuMusicOn is still set when
    // the second room is entered.
    fen::Director::instance().reset();
    enter();  // the music is already on
    for (const auto& e : events) EXPECT_NE(e.rfind("music ", 0), 0u) << e;
}

TEST_F(MainRoomTest, TheFirstVisitOnlyLetsTheHelpButtonThrough) {
    enter();
    EXPECT_TRUE(room->introShown());
    EXPECT_FALSE(room->closeButton()->isVisible());
    // All five hot spots are tried in one go; on a first visit none may send an event, change the
    // scene or start the glow.
    for (fen::Vec2 p : {kAchievements, kSettings, kTv, kWardrobe, kLeaderboard}) tap(p);
    tick();
    EXPECT_EQ(running(), "MainRoom");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(events.empty()) << events.front();
    EXPECT_FALSE(room->isGlowRunning());

    tap(helpButton());
    EXPECT_FALSE(room->introShown());
    EXPECT_TRUE(room->helpScreenButton()->isVisibleInTree());
    EXPECT_TRUE(room->closeButton()->isVisible());
    EXPECT_EQ(without("effect"), std::vector<std::string>{"analytics ENTER_HELP"});
    // Opening the help is not enough to count as having seen it; the flag is written when the help
    // screen is closed, as checked below.
    EXPECT_FALSE(store.getBool("u3_helpOpened"));

    events.clear();
    tap({512, 300});  // anywhere: the help screen covers the room
    EXPECT_FALSE(room->helpScreenButton()->isVisibleInTree());
    EXPECT_EQ(events, std::vector<std::string>{kSound});
    // Closing the help for the first time writes both keys and leaves nothing pending, so the next
    // visit starts live.
    EXPECT_TRUE(store.getBool("u3_helpOpened"));
    EXPECT_TRUE(store.getBool("u3_tutorialClicked_4"));
    EXPECT_FALSE(store.hasPending());
    EXPECT_TRUE(room->isGlowRunning());
    tick();
    EXPECT_EQ(running(), "MainRoom");
}

TEST_F(MainRoomTest, ASecondVisitStartsWithTheGlowAndTheCloseButton) {
    enterLive();
    EXPECT_FALSE(room->introShown());
    EXPECT_TRUE(room->isGlowRunning());
    EXPECT_TRUE(room->closeButton()->isVisible());
}

TEST_F(MainRoomTest, TheGlowVisitsTheObjectsInOrderPulsingTwiceEach) {
    // Draws the number the room will draw. Seeding again with 7 before entering gives the room the
    // same sequence, which works only while nothing else takes a number from the generator first.
    fen::srand48(7);
    const int first = static_cast<int>(fen::lrand48() % 5) + 1;
    fen::srand48(7);
    enterLive();
    // The room moves on one step from the drawn number before it lights anything: a draw of 3
    // starts at object 4, and a draw of 5 wraps to object 1.
    EXPECT_EQ(room->currentGlowIndex(), first % 5 + 1);

    // The two lists run in parallel: peaks[i] counts the pulses seen while order[i] was the
    // current object.
    std::vector<int> order{room->currentGlowIndex()};
    std::vector<int> peaks{0};
    int last = room->currentGlowOpacity();
    bool rising = true;
    for (int frame = 0; frame < 1200; ++frame) {
        tick();
        if (room->currentGlowIndex() != order.back()) {
            order.push_back(room->currentGlowIndex());
            peaks.push_back(0);
            rising = true;
        }
        const int now = room->currentGlowOpacity();
        // A peak is counted on the first falling frame after a rise, so the previous value is the
        // top of the pulse. Equal values keep the direction: 120, 252, 252, 200 gives one peak,
        // found at 200 with last at 252.
        if (rising && now < last) {
            ++peaks.back();
            EXPECT_EQ(last, 252);
        }
        rising = now > last || (now == last && rising);
        last = now;
        // At most one of the five glows may be visible in a frame; none at all is allowed, as
        // between pulses.
        int lit = 0;
        for (int i = 1; i <= 5; ++i) lit += room->glowSprite(i)->opacity() > 0;
        EXPECT_LE(lit, 1);
    }
    // Six visits in a row contain every step of the circle, including the wrap from 5 to 1.
    ASSERT_GE(order.size(), 6u);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] % 5 + 1);
    // The last object is left out because the loop may have ended in the middle of its pulses.
    for (size_t i = 0; i + 1 < order.size(); ++i) EXPECT_EQ(peaks[i], 2) << "object " << order[i];
}

TEST_F(MainRoomTest, EachObjectSendsItsEventAndOpensItsScreen) {
    // One row for each way out of the room. The flag preTestTaken decides the target of the
    // television; the other rows leave it false.
    struct Case {
        const char* what;
        fen::Vec2 at;
        bool preTestTaken;
        const char* event;
        const char* scene;
    } cases[] = {
        {"tv before the pre-test", kTv, false, "analytics ENTER_PRETEST", "PreTest"},
        {"tv after the pre-test", kTv, true, "analytics ENTER_GAME_SELECTION", "TVScreen"},
        {"trophies", kAchievements, false, "analytics ENTER_ACHIEVEMENT", "Achivements"},
        {"settings", kSettings, false, "analytics ENTER_SETTING", "SettingScreen"},
        {"wardrobe", kWardrobe, false, "analytics ENTER_CUSTOMIZATION", "CustomScreen"},
        {"leaderboard", kLeaderboard, false, "analytics ENTER_LEADERBOARD", "Leaderboard"},
        {"close", {20, 590}, false, "analytics EXIT_ROOM", "LogoutWarn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fen::Director::instance().reset();
        // Everything a tap may change is first given a value other than the one it would write. A
        // tab still at 2 afterwards shows that the screen opened did not touch it, while the
        // leaderboard must have set it to 0.
        store.setBool("u3_pretesttty_4", c.preTestTaken);
        gm->testType = 0;
        gm->leaderboardTab = 2;
        gm->isLogout = false;
        enterLive();
        tap(c.at);
        // Checked before the tick: the glow stops with the tap itself and not with the change of
        // scene.
        EXPECT_FALSE(room->isGlowRunning());
        tick();
        EXPECT_EQ(running(), c.scene);
        // Exactly one click sound for each tap; a count of two would mean that two controls
        // answered.
        EXPECT_EQ(std::count(events.begin(), events.end(), kSound), 1);
        EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end());
        EXPECT_EQ(gm->testType, std::string(c.scene) == "PreTest" ? 1 : 0);
        EXPECT_EQ(gm->leaderboardTab, std::string(c.scene) == "Leaderboard" ? 0 : 2);
        EXPECT_EQ(gm->isLogout, std::string(c.scene) == "LogoutWarn");
    }
}

TEST_F(MainRoomTest, WithGroupSelectionTheTvOpensTheGroupsAndTheLeaderboardIsDead) {
    gm->groupSelectOn = true;
    enterLive();
    // With groups on, this tap must leave no trace: no sound, no analytics event, and the glow
    // keeps running.
    tap(kLeaderboard);
    tick();
    EXPECT_EQ(running(), "MainRoom");
    EXPECT_TRUE(room->isGlowRunning());
    EXPECT_TRUE(events.empty());
    tap(kTv);
    tick();
    EXPECT_EQ(running(), "Select_TV");
    // After the scene lines are removed only the click is left, so this way through the television
    // sends no analytics event.
    EXPECT_EQ(without("scene"), std::vector<std::string>{kSound});
}

TEST_F(MainRoomTest, HelpOpenedAgainLeavesTheRoomWithoutGlow) {
    enterLive();
    tap(helpButton());
    // Opening the help stops the glow and also puts all five sprites to 0, so none stays half lit
    // behind the help screen.
    EXPECT_FALSE(room->isGlowRunning());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(room->glowSprite(i)->opacity(), 0);
    events.clear();
    tap({512, 300});
    EXPECT_FALSE(room->helpScreenButton()->isVisibleInTree());
    EXPECT_TRUE(events.empty());  // nothing to store, no sound the second time
    // Sixty more frames show that the glow does not come back later, unlike after the first
    // closing of the help.
    tick(1.0f);
    EXPECT_FALSE(room->isGlowRunning());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(room->glowSprite(i)->opacity(), 0);
}

TEST_F(MainRoomTest, TheFigureWearsTheConfirmedOutfit) {
    struct Case {
        int playerChar;
        shared::avatar::Outfit outfit;
        const char* room;
    } cases[] = {{shared::avatar::kBoy, {4, 1, 3}, "Room_Assets/Bgs/MALE_homeScreen.png"},
                 {shared::avatar::kGirl, {6, 7, 5}, "Room_Assets/Bgs/FEMALE_homeScreen.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerChar);
        fen::Director::instance().reset();
        gm->playerChar = c.playerChar;
        // The outfit and character are set before entering, since the figure is dressed as the
        // room is built.
        shared::avatar::setConfirmedOutfit(c.playerChar, c.outfit);
        enterLive();
        std::vector<std::string> pictures;
        const fen::Sprite* body = nullptr;
        // Collects the room's direct sprite children in order. The background has to be the first
        // of them, and the body is recognised by its picture.
        for (const auto& child : room->children())
            if (auto* s = dynamic_cast<fen::Sprite*>(child.get())) {
                pictures.push_back(s->picture());
                if (s->picture() == shared::avatar::bodyPicture(c.playerChar)) body = s;
            }
        EXPECT_EQ(pictures.front(), c.room);
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->scale(), 0.76f);
        EXPECT_EQ(body->zOrder(), 5);
        std::vector<std::string> worn;
        // The clothes hang on the body sprite as children. The path filter leaves out its other
        // sprites, such as the copy of the girl's body.
        for (const auto& child : body->children())
            if (auto* s = dynamic_cast<fen::Sprite*>(child.get()))
                if (s->picture().find("Custom_Body_Parts") != std::string::npos)
                    worn.push_back(s->picture());
        // Both lists are sorted so that the order of the children does not matter, while a
        // missing, extra or doubled piece still fails the comparison.
        std::sort(worn.begin(), worn.end());
        std::vector<std::string> expected = {
            shared::avatar::wornPicture(c.playerChar, shared::avatar::Piece::Bot, c.outfit.bot),
            shared::avatar::wornPicture(c.playerChar, shared::avatar::Piece::Shoe, c.outfit.shoe),
            shared::avatar::wornPicture(c.playerChar, shared::avatar::Piece::Top, c.outfit.top)};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(worn, expected);
        // The girl's body is drawn by its copy above the clothes.
        EXPECT_EQ(body->opacity(), c.playerChar == shared::avatar::kGirl ? 0 : 255);
    }
}

TEST_F(MainRoomTest, LeavingTheRoomDropsTheHeadSheet) {
    enterLive();
    // Makes sure the sheet is loaded to begin with; without this the null at the end would prove
    // nothing.
    ASSERT_NE(fen::SpriteFrameCache::shared().spriteFrameByName("boy_idle__27.png"), nullptr);
    tap(kSettings);
    tick(2 * kFrame);
    EXPECT_EQ(running(), "SettingScreen");
    EXPECT_EQ(fen::SpriteFrameCache::shared().spriteFrameByName("boy_idle__27.png"), nullptr);
}

TEST_F(MainRoomTest, ASteadyFrameOfTheRoomAllocatesNothing) {
    // Drawn for real on the software renderer, SDL's own allocations included.
    SDL_Init(0);
    auto surface = fen::Surface::createOffscreen(1024, 600);
    ASSERT_NE(surface, nullptr);
    surface->makeCurrent();
    enterLive();
    // One complete frame: advance the scene, draw it, present it. Allocations in any of the three
    // count.
    auto frame = [&] {
        tick();
        fen::Director::instance().draw(surface->context());
        surface->present();
    };
    // Twenty seconds first: the glow has visited several objects and every picture of the
    // room has been drawn, so what SDL makes on a picture's first copy is made.
    for (int i = 0; i < 1200; ++i) frame();
    // Only the difference between two readings matters. Nothing else may be put between them, or
    // its allocations would be charged to the room.
    const auto before = test::mallocCount();
    for (int i = 0; i < 240; ++i) frame();
    const auto made = test::mallocCount() - before;
    EXPECT_EQ(made.calls, 0) << made.bytes << " bytes in 240 frames";

    // The surface is a local and goes away when this body ends, before TearDown runs. The scene,
    // the room and the cached pictures drawn with it are therefore released here, while it still
    // exists.
    fen::Director::instance().reset();
    room.reset();
    fen::SpriteFrameCache::shared().removeAllSpriteFrames();
    fen::TextureCache::shared().removeAll();
}

}  // namespace
}  // namespace fen::hub
