#include "hub/pause_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app_delegate.h"
#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "platform/action/actions_interval.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/resource/files.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "screen_driver.h"

namespace fen::hub {
namespace {

// Stands in for a mini-game: a sprite on a ten-second move, an interval callback that
// counts, and a button at the menus' usual priority right where RESUME will lie.
class StandInGame : public fen::Layer {
  public:
    static std::shared_ptr<StandInGame> create(bool portrait) {
        auto layer = fen::Node::make<StandInGame>();
        layer->setClassName("StandInGame");
        if (portrait) {
            // Turned about its own corner at the right edge of the screen, so layer (x, y) shows
            // at (1024 - y, x).
            layer->setAnchorPoint({0, 0});
            layer->setPosition(1024, 0);
            layer->setRotation(-90);
        }
        // Width and height change places with the turn, so the middle of the layer is the middle
        // of the screen in both frames.
        const float w = portrait ? 600 : 1024, h = portrait ? 1024 : 600;
        layer->ship = fen::Sprite::create("Menu/menu_left_arrow.png");
        layer->ship->setPosition(50, 50);
        layer->addChild(layer->ship);
        layer->ship->runAction(fen::MoveBy::create(10, {500, 0}));
        // The callback keeps a plain pointer, so it does not hold the layer alive; it is valid
        // because the schedule belongs to that same layer.
        layer->schedule(
            "count", [l = layer.get()](float) { ++l->ticks; }, 0.1f);
        auto button =
            fen::MenuItemImage::create("Menu/menu_right_arrow.png", "",
                                       [l = layer.get()](fen::MenuItem*) { ++l->gamePresses; });
        // The enlarged button is centred on the spot where RESUME appears, so a touch that passes
        // through the overlay would raise gamePresses.
        button->setScale(4);
        button->setPosition(w / 2, h / 2 + 30);
        layer->addChild(fen::Menu::create({button}));
        return layer;
    }
    std::shared_ptr<fen::Sprite> ship;
    int ticks = 0;
    int gamePresses = 0;
};

// The parameter is true for the portrait frame.
struct PauseScreenTest : ::testing::TestWithParam<bool> {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> events;
    std::shared_ptr<StandInGame> game;

    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        for (const char* name : {"Menu", "ResultScreen"}) {
            // Copied into a string that the route keeps by value, since the route is used long
            // after this loop has ended.
            const std::string n = name;
            core::routes::add(n, [n] {
                auto s = fen::Scene::create();
                s->setClassName(n);
                return s;
            });
        }
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            events.push_back(std::string(kind) + (arg.empty() ? "" : " ") + std::string(arg));
        });
        // The game id has to agree with the frame: game 3 is the portrait one, game 1 a landscape
        // one.
        gm->setGameID(GetParam() ? 3 : 1);
        game = StandInGame::create(GetParam());
        auto scene = fen::Scene::create();
        scene->setClassName("StandInGame");
        scene->addChild(game);
        fen::Director::instance().runWithScene(scene);
        fen::Audio::shared().playMusic("Sounds/Menu_Bg.mp3", true);
        // Puts the move and the interval under way. The events of starting up are then dropped, so
        // the tests see only those of the pause.
        frames(30);
        events.clear();
    }
    void TearDown() override {
        game.reset();
        fen::setHostEventSink(nullptr);
        fen::Director::instance().reset();
        core::routes::clear();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) test::frame();
    }
    void tap(fen::Vec2 p) { test::tap(p); }
    // RESUME and EXIT on the screen; the portrait frame shows layer (x, y) at (1024 - y, x).
    fen::Vec2 onScreen(fen::Vec2 layer) const {
        // In portrait RESUME lies at layer (300, 542), which is (482, 300) on the screen; in
        // landscape (512, 330) is used as it is.
        return GetParam() ? fen::Vec2{1024 - layer.y, layer.x} : layer;
    }
    fen::Vec2 resumeAt() const { return onScreen(centre() + fen::Vec2{0, 30}); }
    fen::Vec2 exitAt() const { return onScreen(centre() + fen::Vec2{0, -70}); }
    fen::Vec2 centre() const { return GetParam() ? fen::Vec2{300, 512} : fen::Vec2{512, 300}; }
    std::string running() const { return test::runningClass(); }
    bool logged(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }
};

TEST_P(PauseScreenTest, FreezesMotionAndIntervalExactlyAndResumeContinuesThem) {
    ASSERT_NE(PauseScreen::showOn(*game), nullptr);
    EXPECT_TRUE(logged("music-pause"));
    // Position and tick count are noted at the moment of the pause and must be exactly equal after
    // two seconds of frames.
    const fen::Vec2 at = game->ship->position();
    const int ticks = game->ticks;
    frames(120);
    EXPECT_EQ(game->ship->position(), at);
    EXPECT_EQ(game->ticks, ticks);

    tap(resumeAt());
    EXPECT_FALSE(PauseScreen::isShowing());
    EXPECT_TRUE(logged("effect Sounds/menu_button.mp3"));
    EXPECT_TRUE(logged("music-resume"));
    EXPECT_EQ(game->gamePresses, 0) << "the game's button under RESUME answered";
    // The tap's last frame runs after RESUME: one step of the move, then sixty more.
    const float step = 500.0f / 600;
    // The move covers 500 points in ten seconds, which is 600 frames, so a frame is worth about
    // 0.83 points. The 61 frames below bring the total after the pause to 62 steps.
    EXPECT_NEAR(game->ship->positionX(), at.x + step, 0.01f);
    frames(61);
    EXPECT_NEAR(game->ship->positionX(), at.x + 62 * step, 0.01f);
    // Copied now because the second SetUp() replaces the game and resets the director.
    const int pausedRunTicks = game->ticks;
    const float pausedRunX = game->ship->positionX();

    // The same game never paused, for as many running frames (30 before the pause, 1 + 61
    // after it): the interval has fired as often and the sprite stands at the same place.
    SetUp();  // its own 30 frames
    frames(1 + 61);
    EXPECT_EQ(game->ticks, pausedRunTicks);
    // Compared exactly and not within a tolerance: both runs add up the same steps, so any time
    // leaked by the pause would show.
    EXPECT_EQ(game->ship->positionX(), pausedRunX);
}

TEST_P(PauseScreenTest, NothingOfTheGameAnswersUnderTheOverlay) {
    // In landscape the first point is (512, 410), inside the game's button, which reaches 100
    // points from (512, 330), but above RESUME. The other two lie near opposite corners of the
    // screen.
    PauseScreen::showOn(*game);
    // The game's button (200 points square around RESUME) above RESUME, and far away.
    for (fen::Vec2 p :
         {onScreen(centre() + fen::Vec2{0, 110}), fen::Vec2{20, 20}, fen::Vec2{1000, 580}})
        tap(p);
    EXPECT_EQ(game->gamePresses, 0);
    EXPECT_TRUE(PauseScreen::isShowing());
    EXPECT_TRUE(fen::Director::instance().isPaused());
}

TEST_P(PauseScreenTest, ASecondPauseRequestIsIgnored) {
    auto* first = PauseScreen::showOn(*game);
    ASSERT_NE(first, nullptr);
    events.clear();
    // The refused request returns null and sends nothing, not even a second music-pause.
    EXPECT_EQ(PauseScreen::showOn(*game), nullptr);
    EXPECT_TRUE(events.empty());
    tap(resumeAt());
    EXPECT_FALSE(fen::Director::instance().isPaused()) << "a second overlay kept the game frozen";
    // Once resumed, the pause button works again.
    EXPECT_NE(PauseScreen::showOn(*game), nullptr);
}

TEST_P(PauseScreenTest, BackgroundAndForegroundWhilePausedLeaveTheMusicPaused) {
    PauseScreen::showOn(*game);
    // The delegate is called by hand to play the app leaving and returning. Coming back must not
    // restart music that the pause screen stopped.
    fen::core::AppDelegate app;
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(fen::Audio::shared().isMusicPaused());
    EXPECT_TRUE(fen::Director::instance().isPaused());
    tap(resumeAt());
    // Music that has no current track also passes; the resume event checked below is required in
    // either case.
    EXPECT_TRUE(fen::Audio::shared().isMusicPlaying() ||
                fen::Audio::shared().currentMusic().empty());
    EXPECT_TRUE(logged("music-resume"));
}

TEST_P(PauseScreenTest, ExitOpensTheGameMenuWithoutAResult) {
    // Both values are set so that a change would show: the score must survive the exit untouched,
    // while pausedBySystem must be cleared.
    gm->gameScore = 7;
    gm->pausedBySystem = true;
    PauseScreen::showOn(*game);
    tap(exitAt());
    EXPECT_EQ(running(), "Menu");
    EXPECT_TRUE(gm->exitedFromGame);
    EXPECT_FALSE(gm->pausedBySystem);
    EXPECT_EQ(gm->gameScore, 7);
    EXPECT_FALSE(fen::Director::instance().isPaused());
    // The Menu scene here is empty, so any handler still registered would belong to the overlay or
    // to the game that was left.
    EXPECT_EQ(fen::Director::instance().touchDispatcher().size(), 0u);
    EXPECT_TRUE(logged("music-stop"));
    EXPECT_FALSE(logged("scene ResultScreen"));
    EXPECT_EQ(game->gamePresses, 0);
}

TEST_P(PauseScreenTest, DimCoversTheScreenAndThePanelSitsInTheMiddle) {
    auto* overlay = PauseScreen::showOn(*game);
    ASSERT_NE(overlay, nullptr);
    // Measured in world coordinates, so the turned frame too must give the full 1024 by 600 and
    // not the two swapped.
    const fen::Rect dim = overlay->dimMenu()->children().front()->worldBoundingBox();
    EXPECT_NEAR(dim.width, 1024, 0.5);
    EXPECT_NEAR(dim.height, 600, 0.5);
    EXPECT_EQ(overlay->dimMenu()->opacity(), 150);
    EXPECT_EQ(overlay->dimMenu()->touchPriority(), PauseScreen::kDimTouchPriority);
    EXPECT_EQ(overlay->buttons()->touchPriority(), PauseScreen::kButtonTouchPriority);
    // RESUME is the first child of the button menu; its place must agree with the point the other
    // tests tap.
    const fen::Vec2 resume = overlay->buttons()->children().front()->worldBoundingBox().center();
    EXPECT_NEAR(resume.x, resumeAt().x, 0.5);
    EXPECT_NEAR(resume.y, resumeAt().y, 0.5);
}

// The readable suffix replaces the parameter's index in the test names, so a failure tells which
// frame it happened in.
INSTANTIATE_TEST_SUITE_P(Frames, PauseScreenTest, ::testing::Values(false, true),
                         [](const auto& frame) { return frame.param ? "Portrait" : "Landscape"; });

}  // namespace

}  // namespace fen::hub
