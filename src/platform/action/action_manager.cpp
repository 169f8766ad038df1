#include <algorithm>

#include "platform/action/action.h"
#include "platform/action/actions_interval.h"
#include "platform/scene/node.h"

namespace fen {

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    // Summed 1/60 s steps fall a hair short of whole durations; an action must still
    // reach its end value on the frame its duration names.
    const double duration = duration_;
    if (elapsed_ + kActionTimeSlack >= duration) elapsed_ = std::max(elapsed_, duration);
    update(duration_ <= 0.0f ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / duration)));
}

Action* ActionManager::add(ActionPtr action, const std::shared_ptr<Node>& target, Node* raw,
                           bool paused) {
    if (!action || !raw) return nullptr;
    auto r = std::make_unique<Running>();
    r->action = std::move(action);
    r->owner = target;
    r->target = raw;
    if (paused) paused_[raw] = true;
    Action* a = r->action.get();
    running_.push_back(std::move(r));
    a->startWithTarget(raw);
    return a;
}

void ActionManager::remove(Action* action) {
    for (auto& r : running_)
        if (!r->dead && r->action.get() == action) {
            r->dead = true;
            r->action->stop();
        }
    compact();
}

void ActionManager::removeAllFrom(Node* target) {
    for (auto& r : running_)
        if (!r->dead && r->target == target) {
            r->dead = true;
            r->action->stop();
        }
    paused_.erase(target);
    compact();
}

void ActionManager::removeByTag(Node* target, int tag) {
    for (auto& r : running_)
        if (!r->dead && r->target == target && r->action->tag() == tag) {
            r->dead = true;
            r->action->stop();
            break;
        }
    compact();
}

Action* ActionManager::getByTag(Node* target, int tag) const {
    for (const auto& r : running_)
        if (!r->dead && r->target == target && r->action->tag() == tag) return r->action.get();
    return nullptr;
}

int ActionManager::countFor(Node* target) const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [&](const auto& r) {
        return !r->dead && r->target == target;
    }));
}

void ActionManager::removeAll() {
    for (auto& r : running_)
        if (!r->dead) {
            r->dead = true;
            r->action->stop();
        }
    paused_.clear();
    compact();
}

void ActionManager::pauseTarget(Node* target) { paused_[target] = true; }

void ActionManager::compact() {
    // Stopped actions let go of what they hold (frames, nodes) at once, not a frame later.
    if (ticking_) return;
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const auto& r) { return r->dead; }),
                   running_.end());
}
void ActionManager::resumeTarget(Node* target) { paused_.erase(target); }

void ActionManager::tick(float dt) {
    ticking_ = true;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Running* r = running_[i].get();
        if (r->dead || paused_.count(r->target)) continue;
        std::shared_ptr<Node> keepAlive = r->owner.lock();
        if (!keepAlive) {
            r->dead = true;
            continue;
        }
        // Holding the action keeps it valid even if its own callback stops it.
        ActionPtr hold = r->action;
        hold->step(dt);
        if (!r->dead && hold->isDone()) {
            r->dead = true;
            hold->stop();
        }
    }
    ticking_ = false;
    compact();
}

}  // namespace fen
