#include "platform/scene/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/action/actions.h"
#include "platform/director/director.h"
#include "platform/render/render_context.h"

namespace fen {
namespace {

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}

TEST(NodeTransform, PortraitLayerShowsPointAtTurnedScreenPosition) {
    auto layer = Node::make<Layer>();
    layer->setPosition(1024, 0);
    layer->setRotation(-90);
    const Vec2 points[] = {{0, 0}, {300, 512}, {600, 1024}, {17, 950}};
    for (Vec2 p : points) {
        expectNear(layer->convertToWorldSpace(p), {1024 - p.y, p.x});
        expectNear(layer->convertToNodeSpace({1024 - p.y, p.x}), p);
    }
    // The exact quarter turn keeps the map axis-aligned (no rounding noise).
    Affine m = layer->nodeToWorldTransform();
    EXPECT_EQ(m.a, 0.0f);
    EXPECT_EQ(m.d, 0.0f);
}

TEST(NodeTransform, AnchorScaleRotationComposeThroughTheTree) {
    auto parent = Node::make();
    parent->setPosition(100, 100);
    parent->setScale(2);
    auto child = Node::make();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    child->setRotation(90);  // clockwise
    parent->addChild(child);
    // The child's centre lands on its position in the parent's scaled space.
    expectNear(child->convertToWorldSpace({5, 10}), {120, 100});
    // Clockwise: the child's top-centre (5, 20) points to +x of its centre.
    expectNear(child->convertToWorldSpace({5, 20}), {140, 100});
    Rect box = child->worldBoundingBox();
    EXPECT_NEAR(box.width, 40, 1e-3);
    EXPECT_NEAR(box.height, 20, 1e-3);
    EXPECT_NEAR(box.x, 100, 1e-3);
}

TEST(NodeTransform, LayersPlaceTheirOriginWhateverTheAnchor) {
    auto layer = Node::make<Layer>();
    layer->setContentSize({200, 100});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    // The anchor is still the pivot of a turn: the centre stays put.
    layer->setRotation(180);
    expectNear(layer->convertToWorldSpace({100, 50}), {110, 70});
    auto sprite = Node::make();
    sprite->setContentSize({200, 100});
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(10, 20);
    expectNear(sprite->convertToWorldSpace({100, 50}), {10, 20});
}

struct Recorder : Node {
    std::vector<std::pair<const Node*, int>>* log = nullptr;
    void draw(RenderContext&, const Affine&, uint8_t shown) override {
        log->push_back({this, shown});
    }
};

TEST(NodeDraw, OpacityDoesNotCascadeUnlessAsked) {
    std::vector<std::pair<const Node*, int>> log;
    auto mk = [&](uint8_t opacity) {
        auto n = Node::make<Recorder>();
        n->log = &log;
        n->setOpacity(opacity);
        return n;
    };
    auto root = mk(255);
    auto faint = mk(0);    // an invisible parent ...
    auto child = mk(255);  // ... keeps its child fully shown
    auto menu = mk(128);   // a menu passes its opacity on
    menu->setCascadesOpacity(true);
    auto item = mk(255);
    root->addChild(faint);
    faint->addChild(child);
    root->addChild(menu);
    menu->addChild(item);
    RenderContext ctx(nullptr, {1024, 600});
    root->visit(ctx, Affine{}, 255);
    auto shown = [&](const Node* n) {
        for (auto& [p, o] : log)
            if (p == n) return o;
        return -1;
    };
    EXPECT_EQ(shown(faint.get()), 0);
    EXPECT_EQ(shown(child.get()), 255);
    EXPECT_EQ(shown(menu.get()), 128);
    EXPECT_EQ(shown(item.get()), 128);
}

TEST(NodeDraw, ChildrenDrawInZOrderAroundTheParent) {
    std::vector<std::pair<const Node*, int>> log;
    auto mk = [&]() {
        auto n = Node::make<Recorder>();
        n->log = &log;
        return n;
    };
    auto root = mk();
    auto a = mk(), b = mk(), c = mk(), hidden = mk();
    root->addChild(a, 2);
    root->addChild(b, -1);
    root->addChild(c, 2);  // same z: order of arrival
    root->addChild(hidden, 0);
    hidden->setVisible(false);
    RenderContext ctx(nullptr, {1024, 600});
    root->visit(ctx, Affine{}, 255);
    std::vector<const Node*> order;
    for (auto& e : log) order.push_back(e.first);
    EXPECT_EQ(order, (std::vector<const Node*>{b.get(), root.get(), a.get(), c.get()}));
    root->reorderChild(a.get(), 3);
    log.clear();
    root->visit(ctx, Affine{}, 255);
    EXPECT_EQ(log.back().first, a.get());
}

TEST(NodeTeardown, NodesLeavingInAnyOrderLeaveTheOthersCallbacksActionsAndTouches) {
    // The scheduler, the action manager and the touch dispatcher each index their entries
    // by node and compact in batches; whatever order nodes go in, the rest keep running.
    Director& director = Director::instance();
    director.reset();
    auto scene = Scene::create();
    director.runWithScene(scene);
    const int n = 40;
    std::vector<std::shared_ptr<Layer>> nodes;
    std::vector<int> calls(n, 0);
    for (int i = 0; i < n; ++i) {
        auto node = Node::make<Layer>();
        node->schedule("count", [&calls, i](float) { ++calls[static_cast<size_t>(i)]; });
        node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
        node->setTouchEnabled(true);
        scene->addChild(node);
        nodes.push_back(node);
    }
    director.tick(1.0f / 60);
    EXPECT_EQ(director.touchDispatcher().size(), static_cast<size_t>(n));
    // Every third node from the far end, then the first few.
    std::vector<int> gone;
    for (int i = n - 2; i >= 0; i -= 3) gone.push_back(i);
    for (int i : {0, 1, 3}) gone.push_back(i);
    for (int i : gone) {
        nodes[static_cast<size_t>(i)]->removeFromParent();
        nodes[static_cast<size_t>(i)].reset();
    }
    std::fill(calls.begin(), calls.end(), 0);
    director.tick(1.0f / 60);
    director.tick(1.0f / 60);
    size_t alive = 0;
    for (int i = 0; i < n; ++i) {
        const bool left = std::find(gone.begin(), gone.end(), i) != gone.end();
        EXPECT_EQ(calls[static_cast<size_t>(i)], left ? 0 : 2) << "node " << i;
        if (left) continue;
        ++alive;
        EXPECT_EQ(nodes[static_cast<size_t>(i)]->numberOfRunningActions(), 1) << "node " << i;
        EXPECT_NEAR(nodes[static_cast<size_t>(i)]->rotation(), 3 * 1.5f, 1e-3) << "node " << i;
    }
    EXPECT_EQ(director.touchDispatcher().size(), alive);
    director.reset();
}

TEST(NodeChildren, RemovingOneByOneInAnyOrderKeepsTheOthersInDrawingOrder) {
    // Children leave one by one: each leaves an empty slot that the list closes up later, so
    // what stays must still draw in z order, then order of arrival, and stay findable.
    const int n = 24;
    struct Case {
        const char* name;
        std::vector<int> gone;
    };
    std::vector<Case> cases = {{"forward", {}}, {"reverse", {}}, {"scattered", {}}};
    for (int i = 0; i < n; i += 2) cases[0].gone.push_back(i);
    for (int i = n - 1; i >= 0; i -= 3) cases[1].gone.push_back(i);
    cases[2].gone = {7, 0, 23, 12, 5, 18, 1, 9, 14, 22, 3, 16, 11, 20, 6};
    for (const Case& test : cases) {
        std::vector<std::pair<const Node*, int>> log;
        auto root = Node::make<Recorder>();
        root->log = &log;
        std::vector<std::shared_ptr<Recorder>> kids;
        for (int i = 0; i < n; ++i) {
            auto kid = Node::make<Recorder>();
            kid->log = &log;
            root->addChild(kid, (i * 7) % 5 - 2, i);  // z from -2 to 2, mixed
            kids.push_back(kid);
        }
        RenderContext ctx(nullptr, {1024, 600});
        std::vector<bool> left(n, false);
        int removed = 0;
        for (int i : test.gone) {
            kids[static_cast<size_t>(i)]->removeFromParent();
            left[static_cast<size_t>(i)] = true;
            // A drawn frame now and then closes the list up between removals.
            if (++removed % 4 == 0) root->visit(ctx, Affine{}, 255);
        }
        // One that left comes back: it arrives last among its z.
        const int back = test.gone[test.gone.size() / 2];
        root->addChild(kids[static_cast<size_t>(back)], 0, back);
        left[static_cast<size_t>(back)] = false;

        std::vector<const Node*> expected;
        for (int z = -2; z <= 2; ++z) {
            if (z == 0) expected.push_back(root.get());
            for (int i = 0; i < n; ++i)
                if (!left[static_cast<size_t>(i)] && i != back && (i * 7) % 5 - 2 == z)
                    expected.push_back(kids[static_cast<size_t>(i)].get());
            if (z == 0) expected.push_back(kids[static_cast<size_t>(back)].get());
        }
        log.clear();
        root->visit(ctx, Affine{}, 255);
        std::vector<const Node*> drawn;
        for (auto& e : log) drawn.push_back(e.first);
        EXPECT_EQ(drawn, expected) << test.name;
        EXPECT_EQ(root->children().size(), expected.size() - 1) << test.name;
        for (int i = 0; i < n; ++i) {
            const bool here = !left[static_cast<size_t>(i)];
            EXPECT_EQ(root->getChildByTag(i), here ? kids[static_cast<size_t>(i)].get() : nullptr)
                << test.name << " tag " << i;
            EXPECT_EQ(kids[static_cast<size_t>(i)]->parent(), here ? root.get() : nullptr)
                << test.name << " child " << i;
        }
    }
}

// Removes others when it draws or leaves: the walks of the children in visit and in a
// removal must not trip over the gaps this makes.
struct Remover : Recorder {
    std::vector<Node*> onDraw, onExitToo;
    NodePtr addOnExit;  // given to the parent as this node leaves
    void draw(RenderContext& ctx, const Affine& w, uint8_t shown) override {
        Recorder::draw(ctx, w, shown);
        for (Node* n : std::exchange(onDraw, {})) n->removeFromParent();
    }
    void onExit() override {
        for (Node* n : std::exchange(onExitToo, {})) n->removeFromParent();
        if (NodePtr n = std::exchange(addOnExit, nullptr); n && parent()) parent()->addChild(n);
        Node::onExit();
    }
};

TEST(NodeChildren, ChildrenRemovedWhileDrawingLeavingOrTickingAreGoneAtOnce) {
    Director& director = Director::instance();
    director.reset();
    auto scene = Scene::create();
    director.runWithScene(scene);
    std::vector<std::pair<const Node*, int>> log;
    std::vector<std::shared_ptr<Remover>> kids;
    for (int i = 0; i < 8; ++i) {
        auto kid = Node::make<Remover>();
        kid->log = &log;
        scene->addChild(kid, 0, i);
        kids.push_back(kid);
    }
    // While drawing: child 2 removes a sibling already drawn (1), itself, and one still to
    // draw (5); the walk goes on to the rest and skips 5.
    kids[2]->onDraw = {kids[1].get(), kids[2].get(), kids[5].get()};
    RenderContext ctx(nullptr, {1024, 600});
    scene->visit(ctx, Affine{}, 255);
    std::vector<const Node*> drawn;
    for (auto& e : log) drawn.push_back(e.first);
    std::vector<const Node*> expected;
    for (int i : {0, 1, 2, 3, 4, 6, 7}) expected.push_back(kids[static_cast<size_t>(i)].get());
    EXPECT_EQ(drawn, expected);
    // While leaving: 3's exit takes 4 with it, and removes 3 itself once more.
    kids[3]->onExitToo = {kids[4].get(), kids[3].get()};
    kids[3]->removeFromParent();
    // While ticking: a callback removes its own node, an action removes another.
    kids[6]->scheduleOnce(
        "leave", [raw = kids[6].get()](float) { raw->removeFromParent(); }, 0);
    kids[0]->runAction(CallFunc::create([raw = kids[7].get()] { raw->removeFromParent(); }));
    director.tick(1.0f / 60);
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_EQ(scene->children()[0].get(), kids[0].get());
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(kids[static_cast<size_t>(i)]->parent(), nullptr) << "child " << i;
        EXPECT_FALSE(kids[static_cast<size_t>(i)]->isRunning()) << "child " << i;
    }
    // Gone children come back to another parent and to this one.
    kids[5]->addChild(kids[4]);
    scene->addChild(kids[5]);
    log.clear();
    scene->visit(ctx, Affine{}, 255);
    drawn.clear();
    for (auto& e : log) drawn.push_back(e.first);
    EXPECT_EQ(drawn, (std::vector<const Node*>{kids[0].get(), kids[5].get(), kids[4].get()}));
    EXPECT_TRUE(kids[4]->isRunning());
    // A child that adds a sibling as its parent leaves: the newcomer enters and leaves too.
    auto late = Node::make<Remover>();
    kids[4]->addOnExit = late;
    kids[5]->removeFromParent();
    EXPECT_EQ(late->parent(), kids[5].get());
    EXPECT_FALSE(late->isRunning());
    EXPECT_FALSE(kids[4]->isRunning());
    director.reset();
}

}  // namespace
}  // namespace fen
