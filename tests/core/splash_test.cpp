#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_delegate.h"
#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace fen::core {
namespace {

// Launches the game the way the host does and records what it asks of the host.
class SplashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        routes::clear();
        // The profile screen lives in a folder above the core: a stand-in with its name.
        routes::addPlaceholder("ProfileSelect");
        Audio::shared().start(Audio::Output::Silent);
        // The test runs without the resource folder: its placeholders are not the game's asks.
        setHostEventSink([this](std::string_view kind, std::string_view arg) {
            if (kind == "missing") return;
            events.push_back(arg.empty() ? std::string(kind)
                                         : std::string(kind) + " " + std::string(arg));
        });
        delegate.applicationDidFinishLaunching({1024, 600});
    }
    void TearDown() override {
        setHostEventSink({});
        Director::instance().reset();
        routes::clear();
    }

    std::string sceneName() const {
        Scene* s = Director::instance().runningScene();
        return s ? s->className() : "";
    }
    // Frames until the running scene is `name`; -1 when it never comes within `limit`.
    int framesUntil(const std::string& name, int limit = 2000) {
        for (int f = 0; f < limit; ++f) {
            if (sceneName() == name) return f;
            Director::instance().tick(1.0f / 60.0f);
        }
        return -1;
    }
    // The picture shown by the splash layer of the running scene.
    const Sprite* splashPicture() const {
        Scene* s = Director::instance().runningScene();
        if (!s || s->children().empty() || s->children()[0]->children().empty()) return nullptr;
        return dynamic_cast<const Sprite*>(s->children()[0]->children()[0].get());
    }

    AppDelegate delegate;
    std::vector<std::string> events;
};

TEST_F(SplashTest, LaunchConfiguresTheDirectorAndShowsTheFirstSplashAtOnce) {
    Director& d = Director::instance();
    EXPECT_EQ(d.designSize(), (Size{1024, 600}));
    EXPECT_FLOAT_EQ(d.animationInterval(), 1.0f / 60.0f);
    EXPECT_EQ(sceneName(), "Loading_1");
    EXPECT_EQ(events, (std::vector<std::string>{"scene Loading_1", "download Addition"}));
}

TEST_F(SplashTest, EachSplashShowsItsPictureCentredAndTheSequenceTakesEightSeconds) {
    struct Step {
        const char* scene;
        const char* picture;
    } steps[] = {{"Loading_1", "VorlaSplash.png"},
                 {"Loading_2", "MathSplash.png"},
                 {"Loading_3", "VorlaWarn.png"}};
    for (const auto& step : steps) {
        ASSERT_GE(framesUntil(step.scene), 0) << step.scene;
        const Sprite* picture = splashPicture();
        ASSERT_NE(picture, nullptr) << step.scene;
        EXPECT_EQ(picture->picture(), step.picture);
        EXPECT_EQ(picture->position(), (Vec2{512, 300}));
    }
    // 2.0 + 1.0 + 2.0 + 1.0 + 2.0 s from launch, give or take a frame of rounding.
    Director::instance().reset();
    events.clear();
    delegate.applicationDidFinishLaunching({1024, 600});
    const int frames = framesUntil("ProfileSelect");
    EXPECT_NEAR(frames, 480, 2);
}

TEST_F(SplashTest, EveryStepHappensOnceAndTheButtonSoundPlaysAsTheProfileScreenOpens) {
    GameManager::sharedGameManager()->isLogout = false;
    ASSERT_GE(framesUntil("ProfileSelect"), 0);
    // Long after: no callback fires again.
    for (int f = 0; f < 600; ++f) Director::instance().tick(1.0f / 60.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"scene Loading_1", "download Addition", "scene Loading_2",
                                        "scene Loading_3", "effect Sounds/menu_button.mp3",
                                        "scene ProfileSelect"}));
    EXPECT_TRUE(GameManager::sharedGameManager()->isLogout);
}

TEST_F(SplashTest, FadesGoThroughBlackForOneSecond) {
    const int first = framesUntil("Loading_2");
    // The old scene leaves at the middle of the fade: 2.0 s shown + 0.5 s fading out.
    EXPECT_NEAR(first, 150, 2);
    EXPECT_TRUE(Director::instance().inTransition());
    const int rest = framesUntil("Loading_3");
    // Loading_2's 2.0 s start when the fade has finished: 0.5 + 2.0 + 0.5 s later.
    EXPECT_NEAR(rest, 180, 2);
}

TEST_F(SplashTest, BackgroundStopsTheFrameLoopAndPausesTheMusic) {
    delegate.applicationDidEnterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    delegate.applicationWillEnterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_EQ(std::vector<std::string>(events.begin() + 2, events.end()),
              (std::vector<std::string>{"music-pause", "music-resume"}));
}

}  // namespace
}  // namespace fen::core
