#include <gtest/gtest.h>

#include <vector>

#include "platform/director/director.h"
#include "platform/scene/node.h"

namespace fen {
namespace {

struct SchedulerTest : ::testing::Test {
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override { Director::instance().reset(); }
    // A running node: callbacks of nodes outside the running scene do not advance.
    NodePtr runningNode() {
        auto scene = Scene::create();
        auto n = Node::make();
        scene->addChild(n);
        Director::instance().runWithScene(scene);
        return n;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(1.0f / 60.0f);
    }
};

TEST_F(SchedulerTest, IntervalCallbacksFireAtMostOncePerFrameAndRestart) {
    struct Case {
        float interval;
        int framesRun;
        int expectedCalls;
    };
    const Case cases[] = {
        {0.0f, 10, 10},   // every frame
        {0.01f, 10, 10},  // shorter than a frame: still once a frame
        {1.0f, 59, 0},    // not yet
        {1.0f, 60, 1},    // the 60th frame
        {1.0f, 120, 2},   // elapsed time restarted at the call
        {0.5f, 61, 2},
    };
    for (const Case& c : cases) {
        Director::instance().reset();
        auto n = runningNode();
        int calls = 0;
        std::vector<float> elapsed;
        n->schedule(
            "tick",
            [&](float dt) {
                ++calls;
                elapsed.push_back(dt);
            },
            c.interval);
        frames(c.framesRun);
        EXPECT_EQ(calls, c.expectedCalls) << "interval " << c.interval << " frames " << c.framesRun;
        if (c.interval >= 1.0f) {
            for (float e : elapsed) EXPECT_NEAR(e, c.interval, 1e-3);
        }
    }
}

// An interval of n frames written as seconds (n / 60, a float) fires on the n-th frame of
// 1/60 s. Some, 241 frames among them, round up as floats past the sum of their frames: the
// scheduler's small slack is what keeps them on time.
TEST_F(SchedulerTest, AnIntervalOfNFramesFiresOnTheNthFrame) {
    auto n = runningNode();
    for (int want : {1, 7, 60, 241, 482, 600}) {
        int frame = 0, firedAt = 0;
        n->schedule(
            "frames",
            [&](float) {
                if (firedAt == 0) firedAt = frame;
            },
            static_cast<float>(want) / 60.0f);
        while (firedAt == 0 && frame < want + 5) {
            ++frame;
            frames(1);
        }
        EXPECT_EQ(firedAt, want) << want << " frames";
        n->unschedule("frames");
    }
}

TEST_F(SchedulerTest, OnceRepeatAndDelay) {
    auto n = runningNode();
    int once = 0, repeated = 0;
    n->scheduleOnce(
        "once", [&](float) { ++once; }, 0.5f);
    n->schedule(
        "rep", [&](float) { ++repeated; }, 0.0f, 2, 0.0f);  // first call + 2 repeats
    frames(200);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(SchedulerTest, UnscheduleFromInsideAndRemoveOwnNode) {
    auto scene = Scene::create();
    auto n = Node::make();
    scene->addChild(n);
    Director::instance().runWithScene(scene);
    int calls = 0;
    Node* raw = n.get();
    n->schedule("self", [&, raw](float) {
        ++calls;
        raw->unschedule("self");
        raw->removeFromParent();  // the last owner lets go during its own callback
    });
    n.reset();
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(SchedulerTest, MemberCallbacksUnscheduleByMember) {
    struct Ticker : Node {
        int n = 0;
        void tick(float) { ++n; }
    };
    auto scene = Scene::create();
    auto t = Node::make<Ticker>();
    scene->addChild(t);
    Director::instance().runWithScene(scene);
    t->schedule(&Ticker::tick);
    frames(2);
    t->unschedule(&Ticker::tick);
    frames(2);
    EXPECT_EQ(t->n, 2);
}

TEST_F(SchedulerTest, NodeOutsideTheRunningSceneWaitsAndCleanupDropsCallbacks) {
    auto scene = Scene::create();
    Director::instance().runWithScene(scene);
    auto n = Node::make();
    int calls = 0;
    n->schedule("t", [&](float) { ++calls; });
    frames(3);
    EXPECT_EQ(calls, 0);  // not in the tree yet
    scene->addChild(n);
    frames(3);
    EXPECT_EQ(calls, 3);
    n->removeFromParent(true);
    scene->addChild(n);
    frames(3);
    EXPECT_EQ(calls, 3);  // removed with clean-up: callbacks gone
}

}  // namespace
}  // namespace fen
