/*
 * Checks how a scene is listed for inspection: the order of the nodes, their visibility, their
 * screen boxes and the JSON text. The tests build small scenes in memory and read them through
 * SceneTree without running a frame, so order and boxes must come from the tree itself, not from
 * an earlier draw.
 */
#include "app/scene_tree.h"

#include <gtest/gtest.h>

namespace fen::app {
namespace {

// Stands in for a drawable: reports what the dump should show without needing a texture.
class Shown : public Node {
  public:
    Shown(std::string kind, std::string text, bool hasEnabled = false, bool enabled = true)
        : kind_(std::move(kind)),
          text_(std::move(text)),
          hasEnabled_(hasEnabled),
          enabled_(enabled) {}
    // Only these four fields are set; picture is left alone, and the JSON test expects it to be
    // empty.
    void inspect(NodeInfo& info) const override {
        info.kind = kind_;
        info.text = text_;
        info.hasEnabled = hasEnabled_;
        info.enabled = enabled_;
    }

  private:
    std::string kind_, text_;
    bool hasEnabled_, enabled_;
};

std::shared_ptr<Shown> shown(const char* kind, const char* text) {
    auto n = Node::make<Shown>(kind, text);
    n->setContentSize({10, 10});
    return n;
}

TEST(SceneTreeTest, WalksInDrawOrderAndKnowsWhatIsHidden) {
    auto scene = Scene::create();
    auto layer = Node::make<Layer>();
    scene->addChild(layer);
    // The order of adding differs from the draw order: "top" is added first but has z 5. A
    // negative z comes before the parent itself, so "behind" precedes "layer", while equal z keeps
    // the order of adding.
    layer->addChild(shown("label", "top"), 5);
    layer->addChild(shown("sprite", "behind"), -1);
    layer->addChild(shown("label", "first"), 0);
    layer->addChild(shown("label", "second"), 0);
    auto hidden = Node::make<Layer>();
    hidden->setVisible(false);
    hidden->addChild(shown("label", "under hidden"));
    layer->addChild(hidden, 1);

    std::vector<std::string> order;
    std::vector<bool> visible;
    for (const auto& s : SceneTree::walk(*scene)) {
        // The scene and the layers have no text, so they appear by their kind.
        order.push_back(s.info.text.empty() ? s.info.kind : s.info.text);
        visible.push_back(s.visibleInTree);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "behind", "layer", "first", "second",
                                               "layer", "under hidden", "top"}));
    // A hidden layer and what is under it are still listed, but flagged: entries six and seven are
    // false, although the label's own visibility was never changed.
    EXPECT_EQ(visible, (std::vector<bool>{true, true, true, true, true, false, false, true}));
}

TEST(SceneTreeTest, AReorderAtTheSameZPutsTheNodeOnTopBeforeAnyDraw) {
    auto scene = Scene::create();
    auto a = shown("button", "a");
    auto b = shown("button", "b");
    scene->addChild(a, 2);
    scene->addChild(b, 2);
    scene->reorderChild(a.get(), 2);  // a now draws over b, as `press` must see it
    std::vector<std::string> order;
    for (const auto& s : SceneTree::walk(*scene))
        if (!s.info.text.empty()) order.push_back(s.info.text);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST(SceneTreeTest, BoxesAreScreenRectanglesEvenInThePortraitFrame) {
    auto scene = Scene::create();
    auto portrait = Node::make<Layer>();
    portrait->setAnchorPoint({0, 0});
    portrait->setPosition(1024, 0);
    portrait->setRotation(-90);
    scene->addChild(portrait);
    auto panel = shown("sprite", "panel");
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({100, 50});
    panel->setPosition(20, 30);
    portrait->addChild(panel);
    const auto nodes = SceneTree::walk(*scene);
    ASSERT_EQ(nodes.back().info.text, "panel");
    // (x, y) in the portrait layer is (1024 - y, x) on the screen.
    const Rect box = nodes.back().box;
    // In the layer the panel covers x 20 to 120 and y 30 to 80. Its edge at y 80 becomes the left
    // side on the screen, at 1024 - 80 = 944, and width and height change places.
    EXPECT_NEAR(box.x, 1024 - 80, 0.01);
    EXPECT_NEAR(box.y, 20, 0.01);
    EXPECT_NEAR(box.width, 50, 0.01);
    EXPECT_NEAR(box.height, 100, 0.01);
}

TEST(SceneTreeTest, JsonCarriesEveryKeyForEveryNode) {
    auto scene = Scene::create();
    scene->setClassName("Loading_1");
    auto button = Node::make<Shown>("button", "PLAY \"now\"", true, false);
    button->setContentSize({40, 20});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(100, 50);
    button->setOpacity(128);
    scene->addChild(button, 3);
    // The button is anchored at its centre, so its box starts at the position less half the size:
    // 100 - 20 = 80 and 50 - 10 = 40.
    EXPECT_EQ(SceneTree::toJson(*scene),
              "{\"kind\": \"scene\", \"class\": \"Loading_1\", \"picture\": \"\", \"text\": \"\", "
              "\"box\": [0, 0, 1024, 600], \"visible\": true, \"opacity\": 255, \"z\": 0, "
              "\"enabled\": true, \"children\": [\n"
              "  {\"kind\": \"button\", \"class\": \"\", \"picture\": \"\", \"text\": \"PLAY "
              "\\\"now\\\"\", \"box\": [80, 40, 40, 20], \"visible\": true, \"opacity\": 128, "
              "\"z\": 3, \"enabled\": false, \"children\": []}\n"
              "]}\n");
}

}  // namespace
}  // namespace fen::app
