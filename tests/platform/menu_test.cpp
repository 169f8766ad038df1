/*
 * Drives menus with touches sent through the director and checks which callbacks fire, what falls
 * through to the layer below, and how items look while held. Most tests place items on a menu,
 * attach it to the running scene, send down, move and up, then compare a shared log of strings.
 * The log records order as well as content, so an unexpected extra event fails a test too. Two
 * table-driven tests call SetUp again for each case to start from a new scene and menu.
 */
#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/director/director.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "platform/ui/menu_item_sprite.h"

namespace fen {
namespace {

// A game layer below the menus that records what reaches it.
struct GameLayer : Layer {
    // Must be set before the first touch arrives, as both handlers write through it unchecked.
    std::vector<std::string>* log = nullptr;
    bool onTouchBegan(const Touch&) override {
        log->push_back("layer:began");
        // Claiming the touch is what makes the matching end arrive, so a touch that falls through
        // logs both lines.
        return true;
    }
    void onTouchEnded(const Touch&) override { log->push_back("layer:ended"); }
};

// Keeps the opacity handed to its last draw; -1 means it was never drawn, which no real opacity
// can equal.
struct Recorder : Node {
    int shown = -1;
    void draw(RenderContext&, const Affine&, uint8_t opacity) override { shown = opacity; }
};

struct MenuTest : ::testing::Test {
    std::vector<std::string> log;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Menu> menu;

    // Resetting first makes this callable again within a test. The log is not cleared here, so
    // callers that repeat it do that themselves. The tick lets the new scene start running before
    // touches are sent.
    void SetUp() override {
        Director::instance().reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().tick(1.0f / 60);
        menu = Menu::create();
    }
    void TearDown() override { Director::instance().reset(); }

    // A 100 x 50 button centred at `at`.
    std::shared_ptr<MenuItem> button(const std::string& name, Vec2 at) {
        auto item =
            Node::make<MenuItem>([this, name](MenuItem*) { log.push_back(name + ":fired"); });
        item->setContentSize({100, 50});
        item->setPosition(at);
        menu->addItem(item);
        return item;
    }
    // The swallowing game layer at priority 0, added before the menu.
    std::shared_ptr<GameLayer> gameLayer() {
        auto layer = Node::make<GameLayer>();
        layer->log = &log;
        layer->setTouchEnabled(true, 0, true);
        scene->addChild(layer);
        return layer;
    }
    // Touches enter through the director so that priority and swallowing take part, not just the
    // menu's own handlers.
    void down(Vec2 p) { Director::instance().touchBegan({1, p, p, p}); }
    void move(Vec2 p) { Director::instance().touchMoved({1, p, p, p}); }
    void up(Vec2 p) { Director::instance().touchEnded({1, p, p, p}); }
    void tap(Vec2 p) {
        down(p);
        up(p);
    }
};

TEST_F(MenuTest, HitItemIsTakenBeforeTheGameLayerAndSwallowed) {
    auto layer = gameLayer();
    button("ok", {200, 200});
    scene->addChild(menu);
    // One entry for the layer and one for the menu: items do not register for touches themselves.
    EXPECT_EQ(Director::instance().touchDispatcher().size(), 2u);
    tap({240, 220});  // near the item's top-right corner
    // The button covers x 150 to 250 and y 175 to 225, so (240, 220) hits. The layer must log
    // neither a beginning nor an end.
    EXPECT_EQ(log, std::vector<std::string>{"ok:fired"});
}

TEST_F(MenuTest, TouchesMenusCannotUseFallThrough) {
    struct Case {
        const char* name;
        Vec2 at;
        std::function<void(MenuTest&, MenuItem&)> setUp;
    };
    // The first case misses by 10 points, as the button's right edge is at x = 250. The others
    // touch its centre, so only the changed state can make the menu decline.
    const Case cases[] = {
        {"misses every item", {260, 200}, [](MenuTest&, MenuItem&) {}},
        {"hidden item", {200, 200}, [](MenuTest&, MenuItem& i) { i.setVisible(false); }},
        {"disabled item", {200, 200}, [](MenuTest&, MenuItem& i) { i.setEnabled(false); }},
        {"disabled menu", {200, 200}, [](MenuTest& t, MenuItem&) { t.menu->setEnabled(false); }},
        {"menu in a hidden parent",
         {200, 200},
         [](MenuTest& t, MenuItem&) { t.menu->parent()->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        log.clear();
        auto layer = gameLayer();
        // The menu gets a parent of its own so that hiding it does not also hide the game layer,
        // which sits directly in the scene.
        auto holder = Node::make<Layer>();
        scene->addChild(holder);
        auto item = button("ok", {200, 200});
        holder->addChild(menu);
        c.setUp(*this, *item);
        tap(c.at);
        EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "layer:ended"}));
    }
}

TEST_F(MenuTest, CallbackFiresOnlyWhenTheTouchEndsOnTheItemItBeganOn) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up
        std::vector<std::string> expected;
    };
    // With 100 x 50 buttons, a covers x 150 to 250 and b covers 350 to 450; off lies above both.
    const Vec2 a{200, 200}, b{400, 200}, off{300, 400};
    const Case cases[] = {
        {"tap", {a, a}, {"a:fired"}},
        {"slides off and lifts outside", {a, off, off}, {}},
        {"slides off and back", {a, off, a, a}, {"a:fired"}},
        {"lifts on another item", {a, b, b}, {}},
        {"begins outside, lifts on the item", {off, a, a}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        log.clear();
        button("a", a);
        button("b", b);
        scene->addChild(menu);
        down(c.path.front());
        // Only the points between first and last are moves. The path {a, a} has none: 1 + 1 < 2 is
        // false at once.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(MenuTest, ItemDisabledDuringTheTouchDoesNotFire) {
    auto item = button("a", {200, 200});
    scene->addChild(menu);
    down({200, 200});
    // The item was enabled when the touch began, so the state has to be looked at again when it
    // ends, and the selection dropped as well.
    item->setEnabled(false);
    up({200, 200});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, PressedPictureShowsWhileHeld) {
    // Pictures need only a size here: the test reads visibility and colour and never draws.
    auto picture = [](Size s) {
        auto sprite = Node::make<Sprite>();
        sprite->setContentSize(s);
        return sprite;
    };
    auto normal = picture({120, 60});
    auto pressed = picture({120, 60});
    auto item = MenuItemSprite::create(normal, pressed, nullptr);
    item->setPosition(300, 300);
    // The null second picture selects the shading path checked at the end.
    auto plain = MenuItemSprite::create(picture({80, 40}), nullptr, nullptr);
    plain->setPosition(600, 300);
    menu->addItem(item);
    menu->addItem(plain);
    scene->addChild(menu);
    EXPECT_EQ(item->contentSize(), (Size{120, 60}));

    down({300, 300});
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    move({300, 500});  // off the button: the normal look returns
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    up({300, 500});

    // Without a pressed picture the normal one darkens while held.
    Sprite* only = plain->normalImage();
    down({600, 300});
    EXPECT_EQ(only->color(), MenuItemSprite::kPressedShade);
    up({600, 300});
    EXPECT_EQ(only->color(), colors::white);
}

TEST_F(MenuTest, MenuOpacityReachesItemsAndTheirPictures) {
    auto item = Node::make<MenuItem>();
    auto picture = Node::make<Recorder>();
    item->addChild(picture);
    menu->addItem(item);
    auto outside = Node::make<Recorder>();  // a plain child of the scene is not affected
    scene->addChild(outside);
    scene->addChild(menu);
    menu->setOpacity(100);
    // No renderer is needed because the recorders only note their opacity.
    RenderContext ctx(nullptr, {1024, 600});
    scene->visit(ctx, Affine{}, 255);
    // The picture is a grandchild of the menu, so 100 has to pass through the item on its way
    // down.
    EXPECT_EQ(picture->shown, 100);
    EXPECT_EQ(outside->shown, 255);
}

TEST_F(MenuTest, ItemsOfAPortraitLayerHitTestAtTheTurnedScreenPoint) {
    auto portrait = Node::make<Layer>();
    portrait->setPosition(1024, 0);
    portrait->setRotation(-90);
    scene->addChild(portrait);
    // A wide, flat button: turned, it becomes tall and narrow on the screen.
    auto item = Node::make<MenuItem>([this](MenuItem*) { log.push_back("fired"); });
    // In the layer's own coordinates the button spans x 200 to 400 and y 490 to 510; on the screen
    // that is x 514 to 534 and y 200 to 400.
    item->setContentSize({200, 20});
    item->setPosition(300, 500);
    menu->addItem(item);
    portrait->addChild(menu);
    // Turns a point of the layer into the screen point a finger would touch: (300, 500) becomes
    // (1024 - 500, 300) = (524, 300).
    auto screen = [](Vec2 p) { return Vec2{1024 - p.y, p.x}; };

    struct Case {
        Vec2 portraitPoint;
        bool hits;
    };
    // The hits include points near both ends. The misses lie past the top edge (530 over 510),
    // past the right end (410 over 400), and at the centre with x and y swapped.
    const Case cases[] = {{{300, 500}, true},  {{390, 505}, true},  {{210, 495}, true},
                          {{300, 530}, false}, {{410, 500}, false}, {{500, 300}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.portraitPoint.x << "," << c.portraitPoint.y);
        log.clear();
        tap(screen(c.portraitPoint));
        EXPECT_EQ(log.size(), c.hits ? 1u : 0u);
    }
}

TEST_F(MenuTest, InspectReportsButtonsForTheHost) {
    auto normal = Node::make<Sprite>();
    auto item = MenuItemSprite::create(normal, nullptr, nullptr);
    menu->addItem(item);
    NodeInfo info;
    item->inspect(info);
    EXPECT_EQ(info.kind, "button");
    EXPECT_TRUE(info.hasEnabled);
    EXPECT_TRUE(info.enabled);
    menu->setEnabled(false);  // a disabled menu makes its buttons unpressable
    // A fresh record, so that nothing from the first inspection can be mistaken for the new
    // answer.
    NodeInfo off;
    item->inspect(off);
    EXPECT_FALSE(off.enabled);
    NodeInfo m;
    menu->inspect(m);
    EXPECT_EQ(m.kind, "menu");
    EXPECT_TRUE(m.hasEnabled);  // the dump shows a disabled menu as disabled
    EXPECT_FALSE(m.enabled);
}

}  // namespace
}  // namespace fen
