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
    byTarget_[raw].push_back(r.get());
    running_.push_back(std::move(r));
    a->startWithTarget(raw);
    return a;
}

void ActionManager::kill(Running& r, bool stop) {
    if (r.dead) return;
    r.dead = true;
    ++dead_;
    if (auto it = byTarget_.find(r.target); it != byTarget_.end()) {
        auto& list = it->second;
        if (auto at = std::find(list.begin(), list.end(), &r); at != list.end()) list.erase(at);
        if (list.empty()) byTarget_.erase(it);
    }
    // Stopped actions let go of what they hold (frames, nodes) at once, not a frame later.
    ActionPtr action = std::move(r.action);
    r.owner.reset();
    if (stop && action) action->stop();
}

void ActionManager::remove(Action* action) {
    if (!action) return;
    if (auto it = byTarget_.find(action->target()); it != byTarget_.end()) {
        for (Running* r : it->second)
            if (r->action.get() == action) {
                kill(*r, true);
                break;
            }
    } else {
        // An action that never had a target of its own: look through everything.
        for (auto& r : running_)
            if (!r->dead && r->action.get() == action) {
                kill(*r, true);
                break;
            }
    }
    compactSometimes();
}

void ActionManager::removeAllFrom(Node* target) {
    if (auto it = byTarget_.find(target); it != byTarget_.end()) {
        const std::vector<Running*> list = std::move(it->second);
        byTarget_.erase(it);
        for (Running* r : list) kill(*r, true);
    }
    paused_.erase(target);
    compactSometimes();
}

void ActionManager::removeByTag(Node* target, int tag) {
    if (auto it = byTarget_.find(target); it != byTarget_.end())
        for (Running* r : it->second)
            if (r->action->tag() == tag) {
                kill(*r, true);
                break;
            }
    compactSometimes();
}

Action* ActionManager::getByTag(Node* target, int tag) const {
    if (auto it = byTarget_.find(target); it != byTarget_.end())
        for (Running* r : it->second)
            if (r->action->tag() == tag) return r->action.get();
    return nullptr;
}

int ActionManager::countFor(Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? 0 : static_cast<int>(it->second.size());
}

void ActionManager::removeAll() {
    byTarget_.clear();
    // By index, and with compaction held off: an action stopped may start or stop others.
    const bool wasTicking = ticking_;
    ticking_ = true;
    for (size_t i = 0, n = running_.size(); i < n; ++i) kill(*running_[i], true);
    ticking_ = wasTicking;
    paused_.clear();
    compactSometimes();
}

void ActionManager::pauseTarget(Node* target) {
    paused_[target] = true;
}

void ActionManager::compactSometimes() {
    // Outside a tick, once the dead are as many as the living: each compaction is paid for
    // by the removals before it.
    if (!ticking_ && dead_ > 0 && dead_ * 2 >= running_.size()) compact();
}

void ActionManager::compact() {
    if (ticking_ || dead_ == 0) return;
    running_.erase(
        std::remove_if(running_.begin(), running_.end(), [](const auto& r) { return r->dead; }),
        running_.end());
    dead_ = 0;
}
void ActionManager::resumeTarget(Node* target) {
    paused_.erase(target);
}

void ActionManager::tick(float dt) {
    ticking_ = true;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Running* r = running_[i].get();
        if (r->dead || paused_.count(r->target)) continue;
        std::shared_ptr<Node> keepAlive = r->owner.lock();
        if (!keepAlive) {
            kill(*r, false);
            continue;
        }
        // Holding the action keeps it valid even if its own callback stops it.
        ActionPtr hold = r->action;
        hold->step(dt);
        if (!r->dead && hold->isDone()) kill(*r, true);
    }
    ticking_ = false;
    compact();
}

}  // namespace fen
