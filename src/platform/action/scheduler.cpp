#include "platform/action/scheduler.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace fen {

namespace {
// An interval of n frames written as n / 60 s can round, as a float, past the sum of its n
// frame steps (241 frames does); without slack it would fire a frame late.
constexpr double kSlack = 1e-4;
const std::string kUpdateKey = std::string("\x02update", 7);
}  // namespace

Scheduler::Entry* Scheduler::find(Node* target, const std::string& key) {
    for (auto& e : entries_)
        if (!e->dead && e->target == target && e->key == key) return e.get();
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(Node* target, const std::string& key) const {
    for (const auto& e : entries_)
        if (!e->dead && e->target == target && e->key == key) return e.get();
    return nullptr;
}

void Scheduler::schedule(const std::shared_ptr<Node>& target, Node* raw, std::string key,
                         Callback fn, float interval, int repeat, float delay) {
    if (Entry* existing = find(raw, key)) {
        // Re-scheduling an existing callback only changes its timing.
        existing->interval = std::max(0.0f, interval);
        existing->repeatsLeft = repeat;
        existing->fn = std::move(fn);
        return;
    }
    auto e = std::make_unique<Entry>();
    e->owner = target;
    e->hasOwner = target != nullptr;
    e->target = raw;
    e->key = std::move(key);
    e->fn = std::move(fn);
    e->interval = std::max(0.0f, interval);
    e->delay = std::max(0.0f, delay);
    e->waitingDelay = delay > 0.0f;
    e->repeatsLeft = repeat;
    entries_.push_back(std::move(e));
}

void Scheduler::scheduleUpdate(const std::shared_ptr<Node>& target, Node* raw) {
    if (find(raw, kUpdateKey)) return;
    auto e = std::make_unique<Entry>();
    e->owner = target;
    e->hasOwner = target != nullptr;
    e->target = raw;
    e->key = kUpdateKey;
    e->isUpdate = true;
    entries_.push_back(std::move(e));
}

void Scheduler::unscheduleUpdate(Node* target) { unschedule(target, kUpdateKey); }

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Entry* e = find(target, key)) {
        e->dead = true;
        e->fn = nullptr;
    }
    if (!ticking_) compact();
}

void Scheduler::unscheduleAllFor(Node* target) {
    for (auto& e : entries_)
        if (e->target == target) {
            e->dead = true;
            e->fn = nullptr;
        }
    paused_.erase(target);
    if (!ticking_) compact();
}

bool Scheduler::isScheduled(Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unscheduleAll() {
    for (auto& e : entries_) {
        e->dead = true;
        e->fn = nullptr;
    }
    paused_.clear();
    if (!ticking_) compact();
}

void Scheduler::pauseTarget(Node* target) { paused_[target] = true; }
void Scheduler::resumeTarget(Node* target) { paused_.erase(target); }
bool Scheduler::isTargetPaused(Node* target) const { return paused_.count(target) != 0; }

size_t Scheduler::size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

void Scheduler::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return e->dead; }),
                   entries_.end());
}

void Scheduler::tick(float dt) {
    ticking_ = true;
    // Callbacks scheduled during this tick start with the next one.
    const size_t count = entries_.size();
    for (int pass = 0; pass < 2; ++pass) {
        const bool updates = pass == 0;
        for (size_t i = 0; i < count; ++i) {
            Entry* e = entries_[i].get();
            if (e->dead || e->isUpdate != updates) continue;
            if (e->target && paused_.count(e->target)) continue;
            std::shared_ptr<Node> keepAlive;
            if (e->hasOwner) {
                keepAlive = e->owner.lock();
                if (!keepAlive) {
                    e->dead = true;
                    continue;
                }
            }
            if (e->isUpdate) {
                e->target->update(dt);
                continue;
            }
            e->elapsed += dt;
            if (e->waitingDelay) {
                if (e->elapsed + kSlack < e->delay) continue;
                e->waitingDelay = false;
            } else if (e->elapsed + kSlack < e->interval) {
                continue;
            }
            const float elapsed = static_cast<float>(e->elapsed);
            e->elapsed = 0.0;
            const bool last = e->repeatsLeft == 0;
            if (e->repeatsLeft > 0) --e->repeatsLeft;
            // The callback may unschedule itself or reschedule under the same key.
            Callback fn = e->fn;
            if (last) {
                e->dead = true;
                e->fn = nullptr;
            }
            if (fn) fn(elapsed);
        }
    }
    ticking_ = false;
    compact();
}

}  // namespace fen
