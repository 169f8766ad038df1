/*
 * Keeps a tree of nodes, carries enter, exit and cleanup down it, and draws it with transforms and
 * opacity combined from parent to child. Removing a child only empties its slot in children_, and
 * walks by index raise holdChildren_, so slots are closed up and sorted only when no walk is under
 * way. Visiting a node sorts its children first, then draws those with negative z, the node itself
 * and the rest. Timers, actions and touches live in objects reached through runtime(), where
 * entering resumes a node's timers and actions and leaving pauses them. Layers add touch
 * registration to the same enter and exit steps.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/action/action.h"
#include "platform/input/touch.h"
#include "platform/render/render_context.h"

namespace fen {

namespace {
// One counter serves all parents, so a node that moves to another parent still gets a number no
// sibling has.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
Scheduler& sched() {
    return Node::runtime().scheduler();
}
ActionManager& actions() {
    return Node::runtime().actionManager();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children may outlive us if someone else holds them; they must not point back.
    for (auto& c : children_)
        if (c) c->parent_ = nullptr;
    // The update callback captures a bare this, so registrations must not outlast the node. This
    // also means the runtime must still exist when the last node dies.
    sched().unscheduleAllFor(this);
    actions().removeAllFrom(this);
    runtime().touchDispatcher().remove(this);
}

// --- hierarchy ---------------------------------------------------------------------------

void Node::addChild(NodePtr child) {
    // The pointer is copied, not moved: the other arguments read through it, and the order in
    // which arguments are evaluated is not fixed.
    if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(NodePtr child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(NodePtr child, int z, int tag) {
    assert(child && "addChild: null child");
    assert(child->parent_ == nullptr && "addChild: the node already has a parent");
    assert(child.get() != this && "addChild: a node cannot be its own child");
    // With asserts compiled out, a null child or one that already has a parent is ignored.
    if (!child || child->parent_) return;
    child->tag_ = tag;
    insertChild(child, z);
    // Runs after the insertion, so onEnter already sees its parent and may even remove itself.
    // Under a parent that is not running, the child waits for the parent's own onEnter.
    if (running_) child->onEnter();
}

// Appends whatever the z is and leaves the ordering to the next visit, so a run of additions costs
// one sort. With 5 slots of which 3 are empty, 3 > 2 closes the list up and the new child gets
// index 2.
void Node::insertChild(NodePtr child, int z) {
    // Once the empty slots outnumber the children, closing up costs no more than the removals
    // that made them.
    if (deadChildren_ > children_.size() - deadChildren_ && holdChildren_ == 0) compactChildren();
    child->z_ = z;
    child->orderOfArrival_ = nextArrival();
    child->parent_ = this;
    child->indexInParent_ = children_.size();
    children_.push_back(std::move(child));
    childrenDirty_ = true;
}

// Slides the children down over empty slots, keeping their order: [A, empty, B] becomes [A, B] and
// B's index goes from 2 to 1. Must not run while holdChildren_ is set, or a walk would skip
// children.
void Node::compactChildren() const {
    size_t out = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]) continue;
        if (out != i) children_[out] = std::move(children_[i]);
        children_[out]->indexInParent_ = out;
        ++out;
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(out), children_.end());
    deadChildren_ = 0;
}

// Finds the slot through indexInParent_ without a search, and empties it instead of erasing, so
// the indices of the siblings stay right. Without doCleanup the child's timers and actions are
// only paused, and resume if it enters again.
void Node::removeChild(Node* child, bool doCleanup) {
    if (!child || child->parent_ != this) return;
    assert(child->indexInParent_ < children_.size() &&
           children_[child->indexInParent_].get() == child);
    NodePtr keep = children_[child->indexInParent_];  // alive through onExit and cleanup
    if (keep->running_) keep->onExit();
    if (doCleanup) keep->cleanup();
    // Its exit or cleanup may have removed it already (and compaction may have moved it).
    if (keep->parent_ != this) return;
    children_[keep->indexInParent_].reset();
    ++deadChildren_;
    keep->parent_ = nullptr;
}

void Node::removeChildByTag(int t, bool doCleanup) {
    if (Node* c = getChildByTag(t)) removeChild(c, doCleanup);
}

void Node::removeFromParent(bool doCleanup) {
    // If the parent held the last reference, this node is destroyed before the call returns; the
    // caller must not touch it afterwards without a reference of its own.
    if (parent_) parent_->removeChild(this, doCleanup);
}

void Node::removeAllChildren(bool doCleanup) {
    auto old = std::move(children_);
    children_.clear();
    deadChildren_ = 0;
    for (auto& c : old) {
        if (!c) continue;
        if (c->running_) c->onExit();
        if (doCleanup) c->cleanup();
        c->parent_ = nullptr;
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh arrival number puts the child after its siblings of equal z, even when z does not
    // change: with A and B both at 0, reordering A to 0 draws it over B.
    child->orderOfArrival_ = nextArrival();
    childrenDirty_ = true;
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

Node* Node::getChildByTag(int t) const {
    // The first match in list order wins, so with repeated tags the answer can change after a
    // sort.
    for (const auto& c : children_)
        if (c && c->tag_ == t) return c.get();
    return nullptr;
}

void Node::sortChildrenIfNeeded() {
    // Never under a walk of children_ by index: it would move children beneath it.
    if (holdChildren_ != 0) return;
    // Must come before the sort, whose comparison reads through each pointer and cannot meet an
    // empty slot.
    if (deadChildren_ != 0) compactChildren();
    if (!childrenDirty_) return;
    childrenDirty_ = false;
    const auto before = [](const NodePtr& a, const NodePtr& b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    };
    // Children mostly arrive already in order; then there is nothing to move.
    if (std::is_sorted(children_.begin(), children_.end(), before)) return;
    // Orders of arrival are unique, so no two children compare equal and an unstable sort
    // gives the stable order without stable_sort's buffer (a heap allocation in the frame).
    std::sort(children_.begin(), children_.end(), before);
    // removeChild finds children by these indices, so they must follow every move.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->indexInParent_ = i;
}

// --- transforms --------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    // Positive rotation turns clockwise on a y-up screen, i.e. a negative math angle.
    float ax = anchor_.x * contentSize_.width;
    float ay = anchor_.y * contentSize_.height;
    float ca = 1.0f, sa = 0.0f;
    if (rotation_ != 0.0f) {
        if (std::fmod(rotation_, 90.0f) == 0.0f) {
            // Exact quarter turns keep axis-aligned quads exact for the renderer.
            int q = static_cast<int>(std::lround(rotation_ / 90.0f)) % 4;
            // The remainder keeps the sign of the dividend: -90 gives -1, which becomes 3, while
            // 450 gives 5 and then 1.
            if (q < 0) q += 4;
            static constexpr float cs[4] = {1, 0, -1, 0};
            static constexpr float sn[4] = {0, -1, 0, 1};
            ca = cs[q];
            sa = sn[q];
        } else {
            float r = -rotation_ * std::numbers::pi_v<float> / 180.0f;
            ca = std::cos(r);
            sa = std::sin(r);
        }
    }
    Affine m;
    // (a, b) is the node's x axis and (c, d) its y axis, so scaling happens along the node's own
    // axes before the rotation.
    m.a = ca * scaleX_;
    m.b = sa * scaleX_;
    m.c = -sa * scaleY_;
    m.d = ca * scaleY_;
    float px = position_.x, py = position_.y;
    // Position then names the lower-left corner of the unscaled, unrotated box, while the anchor
    // stays the pivot. With width 100, anchor 0.5 and x 200, px is 250; tx is 200 at scale 1 and
    // 150 at scale 2.
    if (ignoreAnchorForPosition_) {
        px += ax;
        py += ay;
    }
    // Chosen so that the anchor lands exactly on (px, py). With width 100, anchor 0.5, scale 2 and
    // px 200, tx is 200 - 2 * 50 = 100, and the box spans 100 to 300 around 200.
    m.tx = px - (m.a * ax + m.c * ay);
    m.ty = py - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Parents multiply from the left, so a point passes through the node's own transform first and
    // the root's last. Nothing is cached: each call walks up to the root.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Rect Node::boundingBox() const {
    // In the parent's coordinates, and from this node's content size alone; children that stick
    // out do not count.
    return transformRect(nodeToParentTransform(), {0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const {
    return transformRect(nodeToWorldTransform(), {0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isVisibleInTree() const {
    // Looks at the flags alone: a node with zero opacity, or one that is not running, still counts
    // as visible.
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- lifecycle ---------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked, so a child added during the walk enters at once; the
    // running_ test below then keeps it from entering twice.
    running_ = true;
    resumeSchedulerAndActions();
    // By index, with no copy of the list: a child's onEnter may add siblings (they enter as
    // they are added) or remove them (their slots stay empty until the walk is over).
    ++holdChildren_;
    for (size_t i = 0; i < children_.size(); ++i)
        if (Node* c = children_[i].get(); c && !c->running_) c->onEnter();
    --holdChildren_;
}

void Node::onExit() {
    ++holdChildren_;
    for (size_t i = 0; i < children_.size(); ++i)
        if (Node* c = children_[i].get(); c && c->running_) c->onExit();
    --holdChildren_;
    // The reverse of onEnter: children leave while this node still counts as running. A child
    // added meanwhile enters, is reached by the same loop and leaves again.
    pauseSchedulerAndActions();
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    ++holdChildren_;
    for (size_t i = 0; i < children_.size(); ++i)
        if (Node* c = children_[i].get()) c->cleanup();
    --holdChildren_;
}

// --- scheduling --------------------------------------------------------------------------

void Node::scheduleUpdate() {
    sched().scheduleUpdate(scheduleTarget(), [this](float dt) { update(dt); });
    // A node off stage must not tick; onEnter resumes the target.
    if (!running_) sched().pauseTarget(this);
}

ScheduleTarget Node::scheduleTarget() {
    // The weak pointer is empty while no shared_ptr owns the node yet, as in a constructor.
    return {this, weak_from_this()};
}

void Node::unscheduleUpdate() {
    sched().unscheduleUpdate(this);
}

void Node::schedule(ScheduleKey key, std::function<void(float)> fn, float interval, int repeat,
                    float delay) {
    sched().schedule(scheduleTarget(), std::move(key), std::move(fn), interval, repeat, delay);
    if (!running_) sched().pauseTarget(this);
}

void Node::scheduleOnce(ScheduleKey key, std::function<void(float)> fn, float delay) {
    schedule(std::move(key), std::move(fn), 0.0f, 0, delay);
}

void Node::unschedule(const ScheduleKey& key) {
    sched().unschedule(this, key);
}

bool Node::isScheduled(const ScheduleKey& key) const {
    return sched().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    sched().unscheduleAllFor(this);
}

void Node::pauseSchedulerAndActions() {
    sched().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    // onEnter calls this unconditionally, so a pause set by hand ends when the node enters again.
    sched().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- actions -----------------------------------------------------------------------------

Action* Node::runAction(ActionPtr action) {
    assert(action && "runAction: null action");
    // shared_from_this throws when no shared_ptr owns the node, so actions cannot be started from
    // a constructor. The last argument is true for a node off stage, whose actions onEnter
    // resumes.
    return actions().add(std::move(action), shared_from_this(), this, !running_);
}

void Node::stopAllActions() {
    actions().removeAllFrom(this);
}
void Node::stopAction(Action* action) {
    actions().remove(action);
}
void Node::stopActionByTag(int t) {
    actions().removeByTag(this, t);
}
Action* Node::getActionByTag(int t) const {
    return actions().getByTag(const_cast<Node*>(this), t);
}
int Node::numberOfRunningActions() const {
    return actions().countFor(const_cast<Node*>(this));
}

// --- drawing -----------------------------------------------------------------------------

void Node::draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) {
    (void)ctx;
    (void)world;
    (void)displayedOpacity;
}

void Node::visit(RenderContext& ctx, const Affine& parentWorld, uint8_t inheritedOpacity) {
    if (!visible_) return;
    sortChildrenIfNeeded();
    const Affine world = parentWorld * nodeToParentTransform();
    // Adding 127 rounds to the nearest step: 100 * 127 / 255 is 49.8 and gives 50, where plain
    // division would give 49.
    const uint8_t shown = static_cast<uint8_t>((opacity_ * inheritedOpacity + 127) / 255);
    // Without cascading, children start from full opacity again, so fades from further up do not
    // reach them either.
    const uint8_t passed = cascadeOpacity_ ? shown : 255;
    // By index, and skipping empty slots: a child's drawing may add or remove siblings.
    ++holdChildren_;
    size_t i = 0;
    for (; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (!c) continue;
        // Relies on the sorted order: with z values -2, -1, 0 and 3, the node draws itself between
        // -1 and 0.
        if (c->z_ >= 0) break;
        c->visit(ctx, world, passed);
    }
    draw(ctx, world, shown);
    // Carries on from the same i, so no child is drawn twice. A child added during the walk sits
    // at the end and is drawn there this time, taking its sorted place on a later visit.
    for (; i < children_.size(); ++i)
        if (Node* c = children_[i].get()) c->visit(ctx, world, passed);
    --holdChildren_;
}

// --- scene and layers --------------------------------------------------------------------

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0, 0});
    // The design size is read at construction, so the runtime has to be ready before a scene is
    // made.
    setContentSize(runtime().designSize());
}

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0, 0});
    setContentSize(runtime().designSize());
}

Layer::~Layer() = default;

void Layer::setTouchEnabled(bool enabled, int priority, bool swallow) {
    auto& d = runtime().touchDispatcher();
    // Taken off and added again, so that a new priority or swallow setting reaches the dispatcher.
    // Off stage the values are only stored, and onEnter registers with them.
    if (touchEnabled_ && isRunning()) d.remove(this);
    touchEnabled_ = enabled;
    touchPriority_ = priority;
    touchSwallow_ = swallow;
    if (touchEnabled_ && isRunning()) d.add(this, touchPriority_, touchSwallow_);
}

void Layer::onEnter() {
    Node::onEnter();
    // Child layers have entered by now, so they register before this one.
    if (touchEnabled_) runtime().touchDispatcher().add(this, touchPriority_, touchSwallow_);
}

void Layer::onExit() {
    // Comes off the dispatcher before its children start to leave.
    if (touchEnabled_) runtime().touchDispatcher().remove(this);
    Node::onExit();
}

LayerColor::LayerColor(Color4 c, Size size) {
    setContentSize(size);
    setColor({c.r, c.g, c.b});
    // The colour's alpha becomes the node's opacity, so it combines with inherited fades in visit
    // and reaches draw as displayedOpacity: alpha 128 under an inherited 255 stays 128.
    setOpacity(c.a);
}

void LayerColor::draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) {
    if (displayedOpacity == 0) return;
    Color3 c = color();
    ctx.fillRect(world, {0, 0, contentSize().width, contentSize().height},
                 {c.r, c.g, c.b, displayedOpacity});
}

}  // namespace fen
