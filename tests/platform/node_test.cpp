#include "platform/scene/node.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace fen
