#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/action/scheduler.h"
#include "platform/base/geometry.h"
#include "platform/input/touch.h"
#include "platform/scene/node_runtime.h"

namespace fen {

class Action;
class RenderContext;
class Node;

using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

// What the automation host reads off a node for the scene-tree dump and for
// `press` / `expect`.
struct NodeInfo {
    std::string kind = "layer";  // scene|layer|sprite|label|menu|button|particles|field
    std::string picture;         // resource path as the code named it
    std::string text;            // label text or button caption
    bool hasEnabled = false;     // buttons and fields report `enabled`
    bool enabled = true;
    bool missing = false;  // the picture did not load and a placeholder stands in
};

// Key that names a scheduled callback so it can be unscheduled. Member-function
// callbacks derive it from the member pointer, so `unschedule(&Foo::tick)` works.
using ScheduleKey = std::string;

template <class T>
ScheduleKey memberKey(void (T::*m)(float)) {
    std::string k(sizeof(m) + 1, '\0');
    k[0] = '\x01';
    std::memcpy(k.data() + 1, &m, sizeof(m));
    return k;
}

// The scene-graph node: transform, children, scheduling and actions.
// Nodes are always owned through shared_ptr; create them with Node::make<T>(...).
class Node : public std::enable_shared_from_this<Node>, public TouchTarget {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The runtime every node uses (the director's clock, dispatcher and design size).
    static NodeRuntime& runtime();

    template <class T = Node, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    // --- hierarchy -------------------------------------------------------------------
    void addChild(NodePtr child);
    void addChild(NodePtr child, int z);
    void addChild(NodePtr child, int z, int tag);
    // With cleanup the child (and its subtree) loses its callbacks and actions. Constant time
    // (apart from the child's own exit and cleanup): the child's slot is emptied and the list
    // closes up later, so a screen that sheds its children one by one stays linear.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    // Live children, in drawing order once the node has been visited since the last change.
    // Closing up the slots of removed children happens here, at the next visit or at the next
    // addChild, never while this node's own children are being visited: a child removed
    // during that walk leaves an empty (null) slot until it ends.
    const std::vector<NodePtr>& children() const {
        if (deadChildren_ != 0 && holdChildren_ == 0) compactChildren();
        return children_;
    }
    Node* parent() const { return parent_; }
    NodePtr self() { return shared_from_this(); }

    // --- properties ------------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees; positive turns clockwise on the screen.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    int zOrder() const { return z_; }
    // Among siblings of equal z, the one that arrived (or was reordered) later draws on top.
    uint64_t orderOfArrival() const { return orderOfArrival_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }
    // Opacity does not pass to children unless a node asks for it (menus and their items).
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadesOpacity(bool on) { cascadeOpacity_ = on; }
    // Layers, scenes and menus place their origin at their position whatever their anchor;
    // the anchor then only sets the pivot of rotation and scale.
    bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorForPosition(bool on) { ignoreAnchorForPosition_ = on; }
    // The game class name shown in the scene-tree dump and the host's `scene` line.
    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }

    // --- transforms ------------------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The node's rectangle in its parent's space.
    Rect boundingBox() const;
    // The node's rectangle in world (screen design) space, axis-aligned.
    Rect worldBoundingBox() const;
    // Visible here and in every ancestor.
    bool isVisibleInTree() const;

    // --- lifecycle -------------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and callbacks of this node and its subtree.
    virtual void cleanup();

    // --- scheduling ------------------------------------------------------------------
    // Per-frame: calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Interval callback: fires at most once a frame, when the time since its last call
    // reaches `interval` (0 = every frame); it receives that elapsed time.
    // repeat: extra calls after the first (-1 forever); delay before the first.
    void schedule(ScheduleKey key, std::function<void(float)> fn, float interval = 0.0f,
                  int repeat = -1, float delay = 0.0f);
    void scheduleOnce(ScheduleKey key, std::function<void(float)> fn, float delay);
    void unschedule(const ScheduleKey& key);
    bool isScheduled(const ScheduleKey& key) const;
    void unscheduleAllCallbacks();

    template <class T>
    void schedule(void (T::*m)(float), float interval = 0.0f, int repeat = -1, float delay = 0.0f) {
        T* obj = static_cast<T*>(this);
        schedule(
            memberKey(m), [obj, m](float dt) { (obj->*m)(dt); }, interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*m)(float), float delay) {
        T* obj = static_cast<T*>(this);
        scheduleOnce(
            memberKey(m), [obj, m](float dt) { (obj->*m)(dt); }, delay);
    }
    template <class T>
    void unschedule(void (T::*m)(float)) {
        unschedule(memberKey(m));
    }

    // Pauses or resumes this node's callbacks and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- actions ---------------------------------------------------------------------
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // --- drawing ---------------------------------------------------------------------
    // Draws this node (between children below and above z = 0).
    virtual void draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity);
    virtual void visit(RenderContext& ctx, const Affine& parentWorld, uint8_t inheritedOpacity);

    // --- touches: a node registered with the dispatcher is a TouchTarget ---------------
    std::weak_ptr<const void> touchLife() override { return weak_from_this(); }

    // --- automation ------------------------------------------------------------------
    virtual void inspect(NodeInfo& info) const { (void)info; }

  protected:
    void sortChildrenIfNeeded();

  private:
    ScheduleTarget scheduleTarget();
    void insertChild(NodePtr child, int z);
    // Drops the empty slots of removed children and renumbers the rest.
    void compactChildren() const;

    Node* parent_ = nullptr;
    // May hold empty slots (removed children) until compactChildren; deadChildren_ counts them.
    mutable std::vector<NodePtr> children_;
    mutable size_t deadChildren_ = 0;
    // Where this node sits in its parent's children_, so removing it needs no search.
    mutable size_t indexInParent_ = 0;
    // Non-zero while children_ is being walked by index (visit, enter, exit, cleanup): no
    // compaction then.
    int holdChildren_ = 0;
    bool childrenDirty_ = false;
    uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int z_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3 color_;
    bool cascadeOpacity_ = false;
    bool ignoreAnchorForPosition_ = false;
    bool running_ = false;
    std::string className_;
};

// A scene is the root of what the director shows.
class Scene : public Node {
  public:
    Scene();
    void inspect(NodeInfo& info) const override { info.kind = "scene"; }
    template <class T = Scene>
    static std::shared_ptr<T> create() {
        return Node::make<T>();
    }
};

using ScenePtr = std::shared_ptr<Scene>;

// How every screen becomes a scene: a new scene holding one new layer of class T, made by
// T::create(), and carrying the screen's class name T::kClassName (the one place a screen
// states it).
template <class T>
ScenePtr sceneWith() {
    auto scene = Scene::create();
    scene->setClassName(T::kClassName);
    scene->addChild(T::create());
    return scene;
}

// A full-screen layer; can receive touches as a targeted handler.
class Layer : public Node {
  public:
    Layer();
    ~Layer() override;
    void inspect(NodeInfo& info) const override { info.kind = "layer"; }

    // Registers this layer with the dispatcher while it is running.
    void setTouchEnabled(bool enabled, int priority = 0, bool swallow = false);
    bool isTouchEnabled() const { return touchEnabled_; }

    void onEnter() override;
    void onExit() override;

  private:
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool touchSwallow_ = false;
};

// A layer filled with one colour (dims, fades, placeholders).
class LayerColor : public Layer {
  public:
    explicit LayerColor(Color4 color = {0, 0, 0, 0}, Size size = {1024, 600});
    void draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) override;
};

}  // namespace fen
