/*
 * Drives the settings screen and the credits through the real director with touches at fixed
 * points, then reads the outcome from the screen, the game manager and the audio output. Host
 * events such as sounds are gathered as text in `events`. Entering the screen and each tap empty
 * that list, so a later check sees what happened since the last tap. The knobs exist while the
 * volume panel is open, so the tests open it before they drag.
 */
#include "hub/setting_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "hub/credits_scene.h"
#include "hub/hub_scenes.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/resource/files.h"
#include "platform/ui/menu_item_image.h"
#include "screen_driver.h"

namespace fen::hub {
namespace {

// The track runs from 480 to 697, 217 points, and the volume is (x - 480) / 217. The knob's first
// place, 588, thus gives 108 / 217, just under a half.
TEST(SettingsKnob, TheShareOfTheTrackIsTheVolume) {
    struct Case {
        float x, volume;
    };
    for (Case c : {Case{480, 0}, Case{697, 1}, Case{588, 108.0f / 217}, Case{480.5f, 0.5f / 217},
                   Case{696, 216.0f / 217}})
        EXPECT_NEAR(SettingScreen::volumeAt(c.x), c.volume, 1e-6) << c.x;
    // Both ends are checked again without tolerance: silence has to be exactly 0 and full volume
    // exactly 1.
    EXPECT_EQ(SettingScreen::volumeAt(480), 0.0f);
    EXPECT_EQ(SettingScreen::volumeAt(697), 1.0f);
}

struct SettingScreenTest : ::testing::Test {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> events;

    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        registerScenes();
        // An empty scene with the room's class name is enough for running() to tell where Back
        // led.
        core::routes::add("MainRoom", [] {
            auto s = fen::Scene::create();
            s->setClassName("MainRoom");
            return s;
        });
        // An event becomes "kind arg", or the kind alone when it has no argument. The lambda holds
        // `this`, so TearDown removes the sink before the fixture goes.
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            events.push_back(std::string(kind) + (arg.empty() ? "" : " ") + std::string(arg));
        });
        // The audio output outlives each test. Starting from 1 also lets a test see that opening
        // the panel applies no volume.
        fen::Audio::shared().setMusicVolume(1);
        fen::Audio::shared().setEffectsVolume(1);
        enter();
    }
    void TearDown() override {
        fen::setHostEventSink(nullptr);
        fen::Director::instance().reset();
        core::routes::clear();
    }
    void enter() {
        fen::Director::instance().runWithScene(fen::sceneWith<SettingScreen>());
        frame();
        // Drops whatever building the screen logged.
        events.clear();
    }
    SettingScreen* screen() const {
        // An unchecked cast: call this only while SettingScreen is the running scene.
        return static_cast<SettingScreen*>(
            fen::Director::instance().runningScene()->children().front().get());
    }
    std::string running() const { return test::runningClass(); }
    void frame() { test::frame(); }
    void tap(fen::Vec2 p) {
        events.clear();
        test::tap(p);
    }
    // Moves along one height, since y picks the knob: 336 for music, 252 for effects. Each touch
    // carries its present, previous and first point, and a frame runs only after the release.
    void drag(fen::Vec2 from, std::vector<float> xs) {
        auto& d = fen::Director::instance();
        d.touchBegan({1, from, from, from});
        fen::Vec2 at = from;
        for (float x : xs) {
            const fen::Vec2 next{x, from.y};
            d.touchMoved({1, next, at, from});
            at = next;
        }
        d.touchEnded({1, at, at, from});
        frame();
    }
    bool logged(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }
    void openPanel() {
        tap({627, 457});
        ASSERT_TRUE(screen()->isPanelOpen());
    }
};

TEST_F(SettingScreenTest, KnobsStartAt588AndDragTheVolumesOfTheAudioOutput) {
    openPanel();
    EXPECT_TRUE(logged("effect Sounds/menu_button.mp3"));
    EXPECT_FLOAT_EQ(screen()->musicKnob()->positionX(), 588);
    EXPECT_FLOAT_EQ(screen()->effectsKnob()->positionX(), 588);
    // Nothing is applied until a knob moves.
    EXPECT_FLOAT_EQ(fen::Audio::shared().musicVolume(), 1);

    // The second move ends on the track's left end, which must give exactly 0.
    drag({588, 336}, {530, 480});
    EXPECT_EQ(fen::Audio::shared().musicVolume(), 0.0f);
    EXPECT_EQ(gm->musicVolume, 0.0f);
    EXPECT_EQ(gm->musicKnobX, 480.0f);
    // Starts at 480 because the drag before left the knob there; a drag has to begin on the knob.
    drag({480, 336}, {600, 697});
    EXPECT_EQ(fen::Audio::shared().musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(fen::Audio::shared().effectsVolume(), 1) << "the music knob moved the effects";

    drag({588, 252}, {540});
    // 540 lies 60 points into the track.
    EXPECT_NEAR(fen::Audio::shared().effectsVolume(), 60.0f / 217, 1e-6);
    EXPECT_NEAR(gm->effectsVolume, 60.0f / 217, 1e-6);
    EXPECT_FLOAT_EQ(gm->effectsKnobX, 540);
}

TEST_F(SettingScreenTest, ADragBeyondTheTrackLeavesTheKnobWhereItLastWas) {
    openPanel();
    // 760 and 900 lie past 697 and are ignored, not clamped: the knob stays at 650 and the volume
    // at (650 - 480) / 217.
    drag({588, 336}, {650, 760, 900});
    EXPECT_FLOAT_EQ(screen()->musicKnob()->positionX(), 650);
    EXPECT_NEAR(gm->musicVolume, 170.0f / 217, 1e-6);
    // The left end behaves alike: 470 is below 480, so the knob does not go to 480 either.
    drag({650, 336}, {470});
    EXPECT_FLOAT_EQ(screen()->musicKnob()->positionX(), 650);
    // A drag that starts off both knobs moves nothing.
    drag({520, 300}, {600});
    EXPECT_FLOAT_EQ(screen()->musicKnob()->positionX(), 650);
    EXPECT_FLOAT_EQ(screen()->effectsKnob()->positionX(), 588);
}

TEST_F(SettingScreenTest, HotSpotsAreDeadWhileThePanelIsOpenAndOkClosesItSilently) {
    openPanel();
    tap({627, 457});  // the volume hot spot's place
    tap({770, 280});  // the credits book
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(running(), "SettingScreen");
    EXPECT_TRUE(screen()->isPanelOpen());

    drag({588, 336}, {620});
    // The OK button. The tap empties `events` first, so the missing sound below is this tap's.
    tap({807.45f, 422});
    EXPECT_FALSE(screen()->isPanelOpen());
    EXPECT_FALSE(logged("effect Sounds/menu_button.mp3"));
    // The knobs go with the panel, and musicKnob() gives null from here until it is opened again.
    EXPECT_EQ(screen()->musicKnob(), nullptr);
    EXPECT_FLOAT_EQ(screen()->volumeHotSpot()->positionX(), 627);

    // The knob comes back where it was left, also after leaving and coming back.
    enter();
    openPanel();
    // This is a new screen object, so 620 must have been kept outside it; gm->musicKnobX holds the
    // music knob's place.
    EXPECT_FLOAT_EQ(screen()->musicKnob()->positionX(), 620);
}

TEST_F(SettingScreenTest, BackLeavesForTheRoomEvenWithThePanelOpen) {
    openPanel();
    tap({65.5f, 560});
    EXPECT_EQ(running(), "MainRoom");
    EXPECT_TRUE(logged("effect Sounds/menu_button.mp3"));
}

TEST_F(SettingScreenTest, CreditsScrollEndlesslyAndBothButtonsReturn) {
    tap({770, 280});
    ASSERT_EQ(running(), "CreditsScene");
    auto* credits = static_cast<CreditsScene*>(
        fen::Director::instance().runningScene()->children().front().get());
    const float start = credits->creditsText()->positionY();
    // A range, because the text may have moved a point or two by the time the tap returns.
    EXPECT_GE(start, CreditsScene::kTextStartY);
    EXPECT_LE(start, CreditsScene::kTextStartY + 2);
    // One point a frame until the bottom edge passes 400, then back to the start.
    while (credits->creditsText()->positionY() < 400) frame();
    // 400 itself is still shown; the next frame jumps to the start instead of adding a point, and
    // the one after it moves on by one again.
    EXPECT_FLOAT_EQ(credits->creditsText()->positionY(), 400);
    frame();
    EXPECT_FLOAT_EQ(credits->creditsText()->positionY(), CreditsScene::kTextStartY);
    frame();
    EXPECT_FLOAT_EQ(credits->creditsText()->positionY(), CreditsScene::kTextStartY + 1);

    for (fen::Vec2 button : {fen::Vec2{692.45f, 425}, fen::Vec2{65.5f, 560}}) {
        // The first round is already in the credits. The second has to open them again, since the
        // first button led back to the settings.
        if (running() != "CreditsScene") {
            tap({770, 280});
            ASSERT_EQ(running(), "CreditsScene");
        }
        tap(button);
        EXPECT_EQ(running(), "SettingScreen");
        EXPECT_TRUE(logged("effect Sounds/menu_button.mp3"));
        EXPECT_FALSE(screen()->isPanelOpen());
    }
}

}  // namespace

}  // namespace fen::hub
