/*
 * Runs actions on nodes in a live scene and advances the director by fixed time steps, so
 * durations can be checked to the frame. Most tests start an action, tick a known number of 1/60 s
 * frames and compare the node's state or the callbacks seen. They fix exact end values, time
 * carried over from one step to the next, and what happens when an action is stopped, cloned or
 * loses its node midway. The second fixture adds a sprite and records which picture it shows after
 * each frame.
 */
#include "platform/action/actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/node.h"

namespace fen {
namespace {

// 1/60 has no exact float value, so sums of frames come out slightly off whole durations; several
// tests below depend on the actions allowing for that.
constexpr float kFrame = 1.0f / 60.0f;

// A node in a running scene, driven frame by frame through the director.
struct ActionsTest : ::testing::Test {
    Director& d = Director::instance();
    ScenePtr scene;
    NodePtr node;
    int frame = 0;

    void SetUp() override {
        d.reset();
        scene = Scene::create();
        node = Node::make();
        scene->addChild(node);
        d.runWithScene(scene);
    }
    void TearDown() override { d.reset(); }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            // Counted before the tick, so a callback that reads `frame` sees the number of the
            // frame it runs in, the first being 1.
            ++frame;
            d.tick(dt);
        }
    }
    // Looks at `node` only. A test that animates something else has to point `node` at it first.
    bool running() const { return node->numberOfRunningActions() > 0; }
};

using Values = std::vector<float>;

Values positionOf(const Node& n) {
    return {n.positionX(), n.positionY()};
}

// One action with its length and expected result. `make` builds the action when its case runs, and
// `read` picks the properties it changes, since these differ between cases.
struct EndCase {
    const char* name;
    std::function<FiniteTimeActionPtr()> make;
    int frames;  // the duration in 1/60 s frames
    std::function<Values(const Node&)> read;
    Values end;
};

// Start state of every case: position (10, 20), scale 1, rotation 30, opacity 200,
// colour (10, 20, 30).
const EndCase kEndCases[] = {
    {"MoveTo",
     [] {
         // Values like 300.3 have no exact float form, and start plus difference may miss them by
         // a bit. The comparison is exact, so the action has to land on the end value itself.
         return MoveTo::create(1.0f, {300.3f, 77.7f});
     },
     60,
     positionOf,
     {300.3f, 77.7f}},
    {"MoveBy",
     [] {
         // The expected end is worked out in float as start plus offset, here 10 + 0.1 and 20 -
         // 0.2.
         return MoveBy::create(0.5f, {0.1f, -0.2f});
     },
     30,
     positionOf,
     {10.0f + 0.1f, 20.0f - 0.2f}},
    {"BezierTo",
     [] {
         // Two control points come first, then the end point; all are positions in the parent.
         return BezierTo::create(1.5f, {100.0f, 400.0f}, {300.0f, -50.0f}, {123.4f, 56.7f});
     },
     90,
     positionOf,
     {123.4f, 56.7f}},
    {"BezierBy",
     [] {
         // The same order, but relative to the start: the end is (10 + 50.5, 20 + 0.25).
         return BezierBy::create(0.75f, {0, 100}, {50, 100}, {50.5f, 0.25f});
     },
     45,
     positionOf,
     {10.0f + 50.5f, 20.0f + 0.25f}},
    {"Sequence",
     [] {
         // 0.5 + 0.25 + 0.25 s make the 60 frames. Each step must keep what the one before
         // reached, so x stays at 40.1 while the others run.
         return Sequence::create(MoveTo::create(0.5f, {40.1f, 20.0f}),
                                 MoveBy::create(0.25f, {0.0f, 5.3f}), ScaleTo::create(0.25f, 2.5f));
     },
     60,
     [](const Node& n) {
         return Values{n.positionX(), n.positionY(), n.scale()};
     },
     {40.1f, 20.0f + 5.3f, 2.5f}},
    {"EaseElasticOut",
     [] {
         // The curve swings past the end on its way, yet the last frame must give the plain end
         // value.
         return EaseElasticOut::create(MoveTo::create(0.2f, {0.7f, 99.9f}));
     },
     12,
     positionOf,
     {0.7f, 99.9f}},
    {"ScaleTo",
     [] { return ScaleTo::create(0.5f, 0.3f, 1.7f); },
     30,
     [](const Node& n) {
         return Values{n.scaleX(), n.scaleY()};
     },
     {0.3f, 1.7f}},
    {"ScaleBy",
     [] { return ScaleBy::create(0.5f, 3.0f); },
     30,
     [](const Node& n) {
         // Multiplies the scale, which is 1 at the start, so the result is 3.
         return Values{n.scaleX(), n.scaleY()};
     },
     {3.0f, 3.0f}},
    {"RotateTo",
     [] { return RotateTo::create(1.0f, -90.0f); },
     60,
     [](const Node& n) { return Values{n.rotation()}; },
     {-90.0f}},
    {"RotateBy",
     [] { return RotateBy::create(1.0f, 720.0f); },
     60,
     [](const Node& n) { return Values{n.rotation()}; },
     {750.0f}},
    {"FadeOut",
     [] { return FadeOut::create(0.5f); },
     30,
     [](const Node& n) { return Values{float(n.opacity())}; },
     {0.0f}},
    {"FadeTo",
     [] { return FadeTo::create(0.5f, 17); },
     30,
     [](const Node& n) { return Values{float(n.opacity())}; },
     {17.0f}},
    {"TintTo",
     [] { return TintTo::create(1.0f, 250, 128, 0); },
     60,
     [](const Node& n) {
         return Values{float(n.color().r), float(n.color().g), float(n.color().b)};
     },
     {250.0f, 128.0f, 0.0f}},
};

// Each case runs to one frame before its end, where it must be neither finished nor at the end
// value, and then one frame more, where it must be both. Rotation is not folded into a full turn:
// RotateBy 720 from 30 ends at 750.
TEST_F(ActionsTest, ActionsReachTheirEndValuesExactlyOnTheFrameTheirDurationNames) {
    for (const auto& c : kEndCases) {
        SCOPED_TRACE(c.name);
        // All cases share one node, so the full start state is set again for each.
        node->setPosition(10, 20);
        node->setScale(1.0f);
        node->setRotation(30.0f);
        node->setOpacity(200);
        node->setColor({10, 20, 30});
        node->runAction(c.make());
        frames(c.frames - 1);
        EXPECT_TRUE(running());
        EXPECT_NE(c.read(*node), c.end);
        frames(1);
        EXPECT_FALSE(running());
        EXPECT_EQ(c.read(*node), c.end);
        // Frames after the end must leave the values alone.
        frames(5);
        EXPECT_EQ(c.read(*node), c.end);
    }
}

TEST_F(ActionsTest, FadeInGoesFromTheCurrentOpacityToFull) {
    node->setOpacity(55);
    node->runAction(FadeIn::create(1.0f));
    frames(30);
    // Halfway from 55 to 255 is 155; the tolerance of 1 allows for rounding to a whole opacity.
    EXPECT_NEAR(node->opacity(), 155, 1);
    frames(30);
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(ActionsTest, BezierFollowsTheCubicThroughItsControlPoints) {
    const Vec2 p0{0, 0}, c1{0, 300}, c2{400, 300}, p3{400, 0};
    node->setPosition(p0);
    node->runAction(BezierTo::create(1.0f, c1, c2, p3));
    frames(30);
    // B(1/2) = (p0 + 3 c1 + 3 c2 + p3) / 8
    EXPECT_NEAR(node->positionX(), 200.0f, 0.5f);
    EXPECT_NEAR(node->positionY(), 225.0f, 0.5f);
    frames(15);  // B(3/4)
    // At 3/4 the four points weigh 1, 9, 27 and 27 parts of 64. That gives x = 21600 / 64 = 337.5
    // and, in the next line, y = 10800 / 64 = 168.75.
    EXPECT_NEAR(node->positionX(), (27 * 400 + 27 * 400) / 64.0f, 0.5f);
    EXPECT_NEAR(node->positionY(), (9 * 300 + 27 * 300) / 64.0f, 0.5f);
}

TEST_F(ActionsTest, ElasticEaseOvershootsThenSettlesExactlyOnTheEnd) {
    // The curve is tried by itself, with no node. The inner delay merely gives the ease something
    // to wrap; 0.3 is the period.
    EaseElasticOut ease(DelayTime::create(1.0f), 0.3f);
    EXPECT_EQ(ease.ease(0.0f), 0.0f);
    EXPECT_EQ(ease.ease(1.0f), 1.0f);
    float peak = 0.0f;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, ease.ease(i / 100.0f));
    EXPECT_GT(peak, 1.2f);  // the first swing of period 0.3 passes the end by about a third

    node->setPosition(0, 0);
    node->runAction(EaseElasticOut::create(MoveTo::create(0.5f, {100, 0})));
    float furthest = 0.0f;
    // The overshoot is over by the last frame, so the furthest point has to be gathered frame by
    // frame.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        furthest = std::max(furthest, node->positionX());
    }
    EXPECT_GT(furthest, 110.0f);
    EXPECT_EQ(node->positionX(), 100.0f);
}

TEST_F(ActionsTest, CallbacksInASequenceFireOnceOnTheFrameTheirTurnComes) {
    std::vector<std::string> seen;
    // Makes a callback that notes its label and the frame it fired in.
    auto mark = [&](const char* what) {
        return CallFunc::create([&seen, this, what] {
            seen.push_back(std::string(what) + "@" + std::to_string(frame));
        });
    };
    // 45 steps of 1/60 s add up to a hair under 0.75 s: the turn still comes on frame 45.
    node->runAction(Sequence::create({mark("start"), DelayTime::create(0.75f), mark("a"), mark("b"),
                                      MoveBy::create(0.5f, {10, 0}), mark("end")}));
    frames(120);
    // Running an action fires nothing by itself, so "start" comes with the first tick. The move's
    // 0.5 s add 30 frames to 45, and the rest of the 120 frames shows that no callback fires
    // twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"start@1", "a@45", "b@45", "end@75"}));
}

TEST_F(ActionsTest, ASequenceOfInstantActionsRunsThemAllInOneFrame) {
    int calls = 0;
    Node* seenNode = nullptr;
    // Instant actions take no time, so the sequence must go on to the next one within the same
    // tick instead of waiting a frame for each.
    node->runAction(Sequence::create(CallFunc::create([&] { ++calls; }),
                                     CallFuncN::create([&](Node* n) {
                                         seenNode = n;
                                         ++calls;
                                     }),
                                     CallFunc::create([&] { ++calls; })));
    frames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(seenNode, node.get());
    EXPECT_FALSE(running());
}

TEST_F(ActionsTest, ALongFrameFinishesEveryActionItPassesInOrder) {
    std::vector<Vec2> atCallbacks;
    auto note = [&] {
        return CallFuncN::create([&](Node* n) { atCallbacks.push_back(n->position()); });
    };
    node->setPosition(0, 0);
    node->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), note(),
                                     MoveTo::create(0.1f, {10, 10}), note(),
                                     ScaleTo::create(0.1f, 2.0f), note()));
    // A single tick of 1 s covers all 0.3 s of the sequence. The first callback must still see
    // (10, 0), so each step is finished and its callback run before the next one starts.
    frames(1, 1.0f);
    EXPECT_EQ(atCallbacks, (std::vector<Vec2>{{10, 0}, {10, 10}, {10, 10}}));
    EXPECT_EQ(node->scale(), 2.0f);
    EXPECT_FALSE(running());
}

TEST_F(ActionsTest, RepeatRunsItsActionExactlyNTimes) {
    for (int times : {1, 3, 5}) {
        SCOPED_TRACE(times);
        node->setPosition(0, 0);
        int calls = 0;
        node->runAction(Repeat::create(
            Sequence::create(MoveBy::create(0.25f, {1, 0}), CallFunc::create([&] { ++calls; })),
            times));
        // A round lasts 0.25 s, or 15 frames. One frame before the end, the last round's callback
        // is still due: for 5 rounds that is frame 74 with 4 calls.
        frames(15 * times - 1);
        EXPECT_EQ(calls, times - 1);
        EXPECT_TRUE(running());
        frames(1);
        EXPECT_EQ(calls, times);
        // Each round moves on from where the last one ended, so x equals the number of rounds.
        EXPECT_EQ(node->positionX(), float(times));
        EXPECT_FALSE(running());
        frames(30);
        EXPECT_EQ(calls, times);
    }
}

// With no duration to spread the rounds over, all of them fall into the first tick.
TEST_F(ActionsTest, RepeatOfAnInstantActionFiresItNTimesAtOnce) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    frames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(running());
}

TEST_F(ActionsTest, RepeatForeverCountsOneCallbackPerCycleAndKeepsToTheClock) {
    // With 0.3 s frames the time past each 0.5 s cycle must count towards the next one,
    // or the count falls behind the clock.
    struct Case {
        float dt;
        int frames;
        int cycles;
    } const cases[] = {
        {kFrame, 29, 0}, {kFrame, 30, 1}, {kFrame, 180, 6}, {0.3f, 10, 6}, {1.25f, 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dt << " x " << c.frames);
        int calls = 0;
        node->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }))));
        frames(c.frames, c.dt);
        EXPECT_EQ(calls, c.cycles);
        EXPECT_TRUE(running());
        // This action has no end of its own, and its callback refers to `calls`, which is gone
        // after this round.
        node->stopAllActions();
    }
}

TEST_F(ActionsTest, SpawnRunsTogetherAndEndsWithTheLongest) {
    int calls = 0;
    node->setPosition(0, 0);
    node->setRotation(0);
    node->runAction(Spawn::create(MoveBy::create(0.75f, {10, 0}), RotateBy::create(1.0f, 90),
                                  CallFunc::create([&] { ++calls; })));
    frames(45);
    // After 0.75 s the move is complete while the turn stands at 90 * 0.75 = 67.5. The spawn goes
    // on until the turn's full second is over.
    EXPECT_EQ(node->positionX(), 10.0f);
    EXPECT_NEAR(node->rotation(), 67.5f, 0.01f);
    frames(14);
    EXPECT_TRUE(running());
    frames(1);
    EXPECT_FALSE(running());
    EXPECT_EQ(node->rotation(), 90.0f);
    // The instant callback fires once, not on each frame of the longer actions.
    EXPECT_EQ(calls, 1);
}

// Actions that change the same property must each add their own share to the current value. If
// each wrote its start plus its progress, the last one would undo the others. The sums are 100 +
// 20, 50 - 10 and 90 - 30.
TEST_F(ActionsTest, ByActionsOnOneNodeAddUp) {
    node->setPosition(0, 0);
    node->setRotation(0);
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    node->runAction(MoveBy::create(1.0f, {20, -10}));
    node->runAction(RotateBy::create(1.0f, 90));
    node->runAction(RotateBy::create(0.5f, -30));
    frames(60);
    EXPECT_NEAR(node->positionX(), 120.0f, 1e-3f);
    EXPECT_NEAR(node->positionY(), 40.0f, 1e-3f);
    EXPECT_NEAR(node->rotation(), 60.0f, 1e-3f);
}

TEST_F(ActionsTest, StoppingMidWayLeavesTheNodeWhereItWasAndFiresNothingMore) {
    int calls = 0;
    node->setPosition(0, 0);
    // The returned pointer serves to name the action when stopping it.
    Action* a = node->runAction(
        Sequence::create(MoveTo::create(1.0f, {100, 0}), CallFunc::create([&] { ++calls; })));
    frames(30);
    node->stopAction(a);
    const Vec2 at = node->position();
    // Half of the 1 s move. Stopping neither jumps to the end nor returns to the start, and the
    // callback behind the move is dropped.
    EXPECT_NEAR(at.x, 50.0f, 0.01f);
    frames(60);
    EXPECT_EQ(node->position(), at);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(running());
}

TEST_F(ActionsTest, ACloneRunsOnAnotherNodeOnItsOwn) {
    std::vector<Node*> called;
    auto other = Node::make();
    scene->addChild(other);
    node->setPosition(0, 0);
    other->setPosition(100, 0);
    auto seq = Sequence::create(MoveBy::create(0.5f, {10, 0}),
                                CallFuncN::create([&](Node* n) { called.push_back(n); }));
    node->runAction(seq);
    frames(15);
    // Cloned while the original is halfway. The copy must begin at its own start and take its own
    // node's position, so it ends 30 frames from now at 110.
    other->runAction(seq->clone());
    frames(30);
    EXPECT_EQ(node->positionX(), 10.0f);
    EXPECT_EQ(other->positionX(), 110.0f);
    // The original finishes 15 frames earlier, so its node comes first. The copy's callback is
    // handed the copy's node.
    EXPECT_EQ(called, (std::vector<Node*>{node.get(), other.get()}));
}

TEST_F(ActionsTest, ACallbackThatRemovesItsOwnNodeEndsEverythingAroundIt) {
    // The same self-removing sequence is run bare and inside each kind of wrapper, because every
    // wrapper has to cope with its node vanishing during a step. A failure's trace shows the index
    // in this list.
    const std::function<ActionPtr(FiniteTimeActionPtr)> wrappers[] = {
        [](FiniteTimeActionPtr a) { return a; },
        [](FiniteTimeActionPtr a) { return RepeatForever::create(a); },
        [](FiniteTimeActionPtr a) { return Repeat::create(a, 3); },
        [](FiniteTimeActionPtr a) {
            return Spawn::create(a, MoveBy::create(1.0f, {1, 1}));
        },
        [](FiniteTimeActionPtr a) { return EaseElasticOut::create(a); },
    };
    for (size_t i = 0; i < std::size(wrappers); ++i) {
        SCOPED_TRACE(i);
        auto victim = Node::make();
        scene->addChild(victim);
        std::weak_ptr<Node> watch = victim;
        int after = 0;
        // The removal comes after 6 frames. The callback right behind it is instant and would run
        // in the same tick, so the sequence has to notice the removal at once.
        victim->runAction(wrappers[i](Sequence::create(
            MoveBy::create(0.1f, {5, 0}), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
            CallFunc::create([&] { ++after; }), MoveBy::create(0.1f, {5, 0}))));
        // Gives up the test's own hold, so that nothing here keeps the node alive once it leaves
        // the scene.
        victim.reset();
        frames(20);
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(after, 0);
        // Just the fixture's own node is left.
        EXPECT_EQ(scene->children().size(), 1u);
    }
}

// --- frame animation ---------------------------------------------------------------

SpriteFramePtr namedFrame(const std::string& name) {
    // A frame with a name and a size but no picture; the tests tell frames apart by name.
    auto f = std::make_shared<SpriteFrame>();
    f->name = name;
    f->originalSize = {10, 10};
    return f;
}

// Puts a sprite next to the base fixture's node. `node` stays the plain one unless a test
// reassigns it.
struct AnimateTest : ActionsTest {
    std::shared_ptr<Sprite> sprite;
    void SetUp() override {
        ActionsTest::SetUp();
        sprite = Sprite::createWithSpriteFrame(namedFrame("still"));
        scene->addChild(sprite);
    }
    void TearDown() override {
        // The cache is shared by the process, so frames added here would otherwise reach later
        // tests.
        SpriteFrameCache::shared().removeAllSpriteFrames();
        ActionsTest::TearDown();
    }
    // The frame shown now, then after each of `n` frames: one character per frame, the
    // digit after "f" of the frame's name ('s' for the still picture).
    std::string film(int n) {
        std::string out;
        // Gives n + 1 characters: the first is read before any tick, so it shows what starting the
        // action did by itself.
        for (int i = 0; i <= n; ++i) {
            if (i > 0) frames(1);
            const std::string& name = sprite->spriteFrame()->name;
            out += name == "still" ? 's' : name.back();
        }
        return out;
    }
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheListPlaysItsLoops) {
    struct Case {
        int count;
        float delay;
        int loops;
        int frames;
        const char* film;
    } const cases[] = {
        // 0.1 s = 6 frames each, twice through; the last frame stays.
        {3, 0.1f, 2, 40, "00000011111122222200000011111122222222222"},
        {2, 0.25f, 3, 95,
         "000000000000000111111111111111000000000000000111111111111111"
         "000000000000000111111111111111111111"},
        // Shorter than a frame: frames are skipped to keep to the clock.
        {8, 1.0f / 120.0f, 1, 5, "024677"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film);
        // The cache key counts from 1 and the frame's own name from 0: "a_1.png" holds f0. The
        // animation looks its frames up by key, so the cache has to be filled first.
        for (int i = 0; i < c.count; ++i)
            SpriteFrameCache::shared().addSpriteFrame(namedFrame("f" + std::to_string(i)),
                                                      "a_" + std::to_string(i + 1) + ".png");
        auto animation = Animation::createWithFrameNames(numberedFrameNames("a_%d.png", 1, c.count),
                                                         c.delay, c.loops);
        // Lets running() watch the sprite.
        node = sprite;
        sprite->runAction(Animate::create(animation));
        // An Animate run directly shows its first frame before any tick. In the last case two
        // delays pass per tick, which gives 0, 2, 4 and 6; then the time is up and the last frame,
        // 7, stays.
        EXPECT_EQ(film(c.frames), c.film);
        EXPECT_FALSE(running());
        // The next case uses the same keys again with another number of frames.
        SpriteFrameCache::shared().removeAllSpriteFrames();
    }
}

TEST_F(AnimateTest, RestoringTheOriginalFrameAtTheEndOrWhenStopped) {
    auto animation = Animation::create({namedFrame("f1"), namedFrame("f2")}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    // Two frames of 0.1 s take 12 ticks, and on the twelfth the old picture is back.
    EXPECT_EQ(film(12), "111111222222s");
    Action* a = sprite->runAction(Animate::create(animation));
    // Eight ticks are past the change at 6, so the second frame is showing when the action is
    // stopped; stopping restores the old picture as well.
    frames(8);
    EXPECT_EQ(sprite->spriteFrame()->name, "f2");
    sprite->stopAction(a);
    EXPECT_EQ(sprite->spriteFrame()->name, "still");
}

TEST_F(AnimateTest, ASpriteDroppedWhileItAnimatesIsNotTouchedAsItGoes) {
    auto animation = Animation::create({namedFrame("f1"), namedFrame("f2")}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    frames(8);
    std::weak_ptr<Sprite> watch = sprite;
    scene->removeChild(sprite.get(), false);  // no clean-up: its actions still run
    sprite.reset();
    // Neither the running action nor the director may keep the sprite alive.
    EXPECT_TRUE(watch.expired());
    frames(8);
    // The sprite was showing this frame. A count of 1 means that only the animation's own list
    // still holds it.
    EXPECT_EQ(animation->frames()[1].use_count(), 1);
}

TEST_F(AnimateTest, RepeatedForeverWithACallbackAtTheStartOfEachCycle) {
    int snores = 0;
    auto animation =
        Animation::create({namedFrame("f1"), namedFrame("f2"), namedFrame("f3")}, 0.08f);
    // Inside a sequence the animation starts with the first tick, so the film opens with the still
    // picture, unlike an Animate run directly.
    sprite->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { ++snores; }), Animate::create(animation))));
    // 0.24 s a cycle: frames 1, 15, 29, 44 and 58 in the first second start one.
    std::string seen = film(60);
    EXPECT_EQ(snores, 5);
    // One picture lasts 4.8 ticks and a cycle 14.4. The changes so come at uneven ticks, 5 and 10,
    // and the next cycle starts at 15.
    EXPECT_EQ(seen.substr(0, 16), "s111122222333331");
}

#ifndef NDEBUG
// Exists in debug builds only, where the mistake stops the program. `node` is a plain Node here.
TEST_F(AnimateTest, RunningOnANodeThatIsNotASpriteIsCaughtAsAMistake) {
    auto animation = Animation::create({namedFrame("f1")}, 0.1f);
    EXPECT_DEATH(node->runAction(Animate::create(animation)), "Animate: runs only on a Sprite");
}
#endif

}  // namespace

// Long actions keep to the frame their duration names: game 8's course is a 285 s sequence.
TEST_F(ActionsTest, LongActionsEndOnTheFrameTheirDurationNames) {
    struct Case {
        const char* name;
        float seconds;
        // Takes the callback to place at the very end of the action, so the test learns in which
        // frame it finished.
        std::function<FiniteTimeActionPtr(std::function<void()>)> make;
    } cases[] = {
        {"285 s sequence", 285.0f,
         [](std::function<void()> done) {
             // 140 + 5 + 140 s, or 17100 frames. The rounding error of so many added steps must
             // not shift the end by even one frame.
             return Sequence::create(MoveBy::create(140.0f, {100, 0}), DelayTime::create(5.0f),
                                     MoveBy::create(140.0f, {-100, 0}), CallFunc::create(done));
         }},
        {"20 s delay", 20.0f,
         [](std::function<void()> done) {
             return Sequence::create(DelayTime::create(20.0f), CallFunc::create(done));
         }},
        {"75.5 s move", 75.5f,
         [](std::function<void()> done) {
             return Sequence::create(MoveTo::create(75.5f, {300, 300}), CallFunc::create(done));
         }},
        {"repeat of 12 x 25 s", 300.0f,
         [](std::function<void()> done) {
             // The 12 rounds must not each add a little error: the end is due on frame 18000.
             return Sequence::create(Repeat::create(DelayTime::create(25.0f), 12),
                                     CallFunc::create(done));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int doneAt = 0;
        // Counts from the start of this case.
        frame = 0;
        node->runAction(c.make([&] { doneAt = frame; }));
        // The added half rounds to the nearest whole frame; 75.5 s give 4530.
        const int want = static_cast<int>(c.seconds * 60 + 0.5f);
        // Five frames extra, so that an action ending slightly late reports its real frame instead
        // of 0.
        frames(want + 5);
        EXPECT_EQ(doneAt, want);
        node->stopAllActions();
    }
    // A forever-repeated 20 s cycle stays on the clock for an hour.
    int cycles = 0;
    frame = 0;
    std::vector<int> at;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(20.0f), CallFunc::create([&] {
                                                   ++cycles;
                                                   at.push_back(frame);
                                               }))));
    // An hour of frames, 216000 in all, holds 3600 / 20 = 180 cycles.
    frames(60 * 3600);
    // An ASSERT, because front() and back() below need a list that is not empty.
    ASSERT_EQ(cycles, 180);
    EXPECT_EQ(at.front(), 1200);
    // The last cycle ends on the very last frame: 180 cycles of 1200 frames with no drift.
    EXPECT_EQ(at.back(), 216000);
}

}  // namespace fen
