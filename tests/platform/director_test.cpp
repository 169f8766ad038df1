/*
 * Steps the shared Director by hand in frames of 1/60 s and checks when scene changes, callbacks,
 * actions and deferred work take effect. Requests made between or during ticks are carried out by
 * a later tick, so the tests ask for a change, run a counted number of frames and then look at the
 * running scene, the counters and the host events. The Director and the texture cache outlive each
 * test, which is why they are emptied around the tests that use them.
 */
#include "platform/director/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/action/action.h"
#include "platform/base/log.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/node.h"

namespace fen {
namespace {

// Moves its target's x from 0 to 100 over its duration.
struct Slide : IntervalAction {
    explicit Slide(float d) { duration_ = d; }
    void update(float t) override { target_->setPosition(100 * t, 0); }
    ActionPtr clone() const override { return std::make_shared<Slide>(duration_); }
};

// Counts draws and touches without using the render context, so a test can pass a context built on
// a null renderer.
struct Counting : Layer {
    int draws = 0, touches = 0;
    void draw(RenderContext&, const Affine&, uint8_t) override { ++draws; }
    bool onTouchBegan(const Touch&) override {
        ++touches;
        return true;
    }
};

// Resets the one Director before and after each test. The second reset matters because scenes it
// still holds may carry callbacks that refer to locals of the finished test body, and no tick may
// reach those. The sink goes first, since it writes into this fixture.
struct DirectorTest : ::testing::Test {
    Director& d = Director::instance();
    std::vector<std::string> events;
    void SetUp() override {
        d.reset();
        setHostEventSink([this](std::string_view k, std::string_view a) {
            events.push_back(std::string(k) + " " + std::string(a));
        });
    }
    void TearDown() override {
        setHostEventSink(nullptr);
        d.reset();
    }
    // Thirty frames make half a second, the unit most of the timings below are built from.
    void frames(int n) {
        for (int i = 0; i < n; ++i) d.tick(1.0f / 60.0f);
    }
};

TEST_F(DirectorTest, PausedClockFreezesCallbacksAndActionsButNotTouchesOrDrawing) {
    auto scene = Scene::create();
    auto layer = Node::make<Counting>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    d.runWithScene(scene);
    int calls = 0;
    layer->schedule("t", [&](float) { ++calls; });
    layer->runAction(std::make_shared<Slide>(1.0f));
    frames(30);
    const float x = layer->positionX();
    EXPECT_NEAR(x, 50, 1);
    d.pause();
    frames(30);
    RenderContext ctx(nullptr, {1024, 600});
    // Ticking does not draw: after 60 ticks the count of 1 further down comes from this call
    // alone.
    d.draw(ctx);
    d.touchBegan({1, {5, 5}, {5, 5}, {5, 5}});
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(layer->positionX(), x);
    EXPECT_EQ(layer->draws, 1);
    EXPECT_EQ(layer->touches, 1);
    d.resume();
    // The slide continues from where the pause caught it: 30 frames before and 30 after add up to
    // its full second, and the finished action removes itself.
    frames(30);
    EXPECT_NEAR(layer->positionX(), 100, 1e-3);
    EXPECT_EQ(layer->numberOfRunningActions(), 0);
}

TEST_F(DirectorTest, ReplacementDuringACallbackWaitsForTheNextFrame) {
    auto first = Scene::create();
    first->setClassName("First");
    auto second = Scene::create();
    second->setClassName("Second");
    d.runWithScene(first);
    first->schedule(
        "go",
        [&](float) {
            d.replaceScene(second);
            EXPECT_EQ(d.runningScene(), first.get());  // still the old one inside the callback
        },
        0, 0, 0.1f);
    // The 0.1 s wait is about six frames, which leaves room in these ten for the callback and for
    // the following frame that makes the swap.
    frames(10);
    EXPECT_EQ(d.runningScene(), second.get());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(events, (std::vector<std::string>{"scene First", "scene Second"}));
}

TEST_F(DirectorTest, FadeSwapsAtHalfTimeAndStartsTheNewClockAtTheEnd) {
    auto first = Scene::create();
    auto second = Scene::create();
    d.runWithScene(first);
    int secondTicks = 0;
    second->schedule("t", [&](float) { ++secondTicks; });
    d.replaceScene(second, 1.0f, colors::black);
    frames(1);  // the transition starts
    EXPECT_TRUE(d.inTransition());
    // With the first frame this makes 30 of the 60 in a one-second fade: the new scene is already
    // the running one, but its scheduled callback has not ticked yet.
    frames(29);
    EXPECT_EQ(d.runningScene(), second.get());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(secondTicks, 0);
    // This brings the total to 61 frames, one past the fade's length. The tick count is only
    // required to be above zero, so the exact frame on which the clock starts is left open.
    frames(31);
    EXPECT_FALSE(d.inTransition());
    EXPECT_TRUE(second->isRunning());
    EXPECT_GT(secondTicks, 0);
}

TEST_F(DirectorTest, PlainReplacementDuringAFadeLeavesTouchesOn) {
    auto first = Scene::create();
    auto second = Scene::create();
    auto third = Scene::create();
    auto layer = Node::make<Counting>();
    layer->setTouchEnabled(true);
    third->addChild(layer);
    d.runWithScene(first);
    d.replaceScene(second, 1.0f, colors::black);
    frames(40);  // past the swap: the fade is still running
    ASSERT_TRUE(d.inTransition());
    d.replaceScene(third);
    frames(1);
    EXPECT_FALSE(d.inTransition());
    EXPECT_EQ(d.runningScene(), third.get());
    // The touch has to arrive in the third scene, which shows that cutting a fade short does not
    // leave input blocked.
    d.touchBegan({1, {5, 5}, {5, 5}, {5, 5}});
    EXPECT_EQ(layer->touches, 1);
}

// What a screen asks for as it is left runs once the director has let that screen go, paused
// or not; what the work asks for in turn waits a frame.
TEST_F(DirectorTest, AfterFrameWorkRunsOnceTheLeftSceneIsGone) {
    struct Leaving : Layer {
        std::vector<std::string>* log = nullptr;
        std::weak_ptr<Node>* gone = nullptr;
        void onExit() override {
            Layer::onExit();
            // The pointers are copied into the closure instead of capturing this, because the
            // layer has been destroyed by the time the work runs.
            Director::instance().runAfterFrame([log = log, gone = gone] {
                log->push_back(gone->expired() ? "after, scene gone" : "after, scene alive");
                Director::instance().runAfterFrame([log] { log->push_back("asked by the work"); });
            });
        }
    };
    std::vector<std::string> log;
    std::weak_ptr<Node> gone;
    {
        // The block drops the test's own references to the scene and layer. With one left over,
        // the weak pointer would never expire and the log would say the scene is alive.
        auto first = Scene::create();
        auto layer = Node::make<Leaving>();
        layer->log = &log;
        layer->gone = &gone;
        first->addChild(layer);
        gone = first;
        d.runWithScene(first);
    }
    d.replaceScene(Scene::create());
    d.pause();
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"after, scene gone"});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"after, scene gone", "asked by the work"}));
    // Further frames add nothing, so each piece of work ran exactly once.
    frames(3);
    EXPECT_EQ(log.size(), 2u);
}

// The cache keeps a left screen's pictures until someone purges it: a scene built after
// leaving loads with the old one's pictures (and those only the cache held) already gone.
TEST_F(DirectorTest, ASceneBuiltAfterLeavingLoadsOnceTheOldOnesPicturesAreGone) {
    auto& cache = TextureCache::shared();
    cache.removeAll();
    testing::internal::CaptureStderr();  // the pictures are not there: placeholders stand in
    auto second = Scene::create();
    second->setClassName("Second");
    second->addChild(Sprite::create("second.png"));
    d.runWithScene(second);
    cache.addImage("preloaded.png");  // held by nothing but the cache
    bool built = false;
    std::weak_ptr<Scene> left = second;
    second.reset();  // the director alone holds it now
    auto passedOver = Scene::create();
    // This request is overtaken by the next one before any frame runs, so the scene must not show
    // up in the events.
    d.replaceScene(passedOver);
    // The builder runs inside the next tick, after the old scene is released and the cache purged,
    // so its checks see the state in which a new scene loads its pictures.
    d.replaceSceneWith([&] {
        built = true;
        EXPECT_TRUE(left.expired());
        EXPECT_EQ(d.runningScene(), nullptr);
        EXPECT_FALSE(cache.contains("second.png"));
        EXPECT_FALSE(cache.contains("preloaded.png"));
        auto third = Scene::create();
        third->setClassName("Third");
        third->addChild(Sprite::create("third.png"));
        return third;
    });
    EXPECT_FALSE(built) << "built at the start of the next frame, the newest asked for";
    frames(1);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(built);
    ASSERT_TRUE(d.runningScene());
    EXPECT_EQ(d.runningScene()->className(), "Third");
    EXPECT_TRUE(cache.contains("third.png"));
    // Keeps only the entries that begin with "scene ", so other host events cannot upset the
    // comparison.
    std::erase_if(events, [](const std::string& e) { return e.rfind("scene ", 0) != 0; });
    EXPECT_EQ(events, (std::vector<std::string>{"scene Second", "scene Third"}));
    // The cache is shared, so the placeholders are cleared out before another test can find them.
    cache.removeAll();
}

}  // namespace
}  // namespace fen
