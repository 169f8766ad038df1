/*
 * Checks the order in which touch handlers are asked and who goes on receiving a touch. Each probe
 * writes its name and the phase into one shared log, and a tap sends began, moved and ended
 * through the Director, so the log is the whole history of delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/director/director.h"
#include "platform/scene/node.h"

namespace fen {
namespace {

struct Probe : Layer {
    std::string name;
    bool accept = true;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onBegan;
    // The entry is written before onBegan runs, so it stands even when that callback removes the
    // handlers. The return value claims or declines the touch.
    bool onTouchBegan(const Touch&) override {
        log->push_back(name + ":began");
        if (onBegan) onBegan();
        return accept;
    }
    void onTouchMoved(const Touch&) override { log->push_back(name + ":moved"); }
    void onTouchEnded(const Touch&) override { log->push_back(name + ":ended"); }
};

struct TouchTest : ::testing::Test {
    std::vector<std::string> log;
    std::shared_ptr<Scene> scene;
    void SetUp() override {
        Director::instance().reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override { Director::instance().reset(); }
    std::shared_ptr<Probe> probe(const std::string& name, int priority, bool swallow) {
        auto p = Node::make<Probe>();
        p->name = name;
        p->log = &log;
        // Touches are enabled before the node joins the scene; delivery then follows it in and
        // out.
        p->setTouchEnabled(true, priority, swallow);
        scene->addChild(p);
        return p;
    }
    void tap() {
        Touch t{1, {10, 10}, {10, 10}, {10, 10}};
        Director::instance().touchBegan(t);
        Director::instance().touchMoved(t);
        Director::instance().touchEnded(t);
    }
};

TEST_F(TouchTest, LowerPriorityNumberIsAskedFirstAndSwallowStops) {
    auto game = probe("game", 0, true);
    auto menu = probe("menu", -128, true);  // registered later, still asked first
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"menu:began", "menu:moved", "menu:ended"}));
}

TEST_F(TouchTest, DeclinedOrNonSwallowedTouchesFallThrough) {
    auto menu = probe("menu", -128, true);
    // Declining cancels the swallow too: the touch goes on to the others and menu gets no moved or
    // ended.
    menu->accept = false;  // missed every item
    auto watcher = probe("watch", -10, false);
    auto game = probe("game", 0, true);
    tap();
    EXPECT_EQ(log,
              (std::vector<std::string>{"menu:began", "watch:began", "game:began", "watch:moved",
                                        "game:moved", "watch:ended", "game:ended"}));
}

TEST_F(TouchTest, RemovingEveryHandlerDuringATouchEndsDelivery) {
    // Without swallowing, game would be asked next, so its silence comes from the removal.
    auto menu = probe("menu", -128, false);
    auto game = probe("game", 0, true);
    menu->onBegan = [] { Director::instance().touchDispatcher().removeAll(); };
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"menu:began"}));
    EXPECT_EQ(Director::instance().touchDispatcher().size(), 0u);
}

TEST_F(TouchTest, HandlersFollowTheNodeInAndOutOfTheScene) {
    auto game = probe("game", 0, true);
    game->removeFromParent();
    tap();
    EXPECT_TRUE(log.empty());
    // Adding it back restores delivery without another setTouchEnabled call: three entries, one
    // for each phase.
    scene->addChild(game);
    tap();
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
}  // namespace fen
