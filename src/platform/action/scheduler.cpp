#include "platform/action/scheduler.h"

#include <algorithm>

namespace fen {

namespace {
// An interval of n frames written as n / 60 s can round, as a float, past the sum of its n
// frame steps (241 frames does); without slack it would fire a frame late.
constexpr double kSlack = 1e-4;
const std::string kUpdateKey = std::string("\x02update", 7);
}  // namespace

Scheduler::Entry* Scheduler::find(const void* target, const std::string& key) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (Entry* e : it->second)
        if (e->key == key) return e;
    return nullptr;
}

Scheduler::Entry* Scheduler::add(const ScheduleTarget& target) {
    auto e = std::make_unique<Entry>();
    e->owner = target.life;
    e->target = target.id;
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    byTarget_[target.id].push_back(raw);
    return raw;
}

void Scheduler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    e.fn = nullptr;
    ++dead_;
    if (auto it = byTarget_.find(e.target); it != byTarget_.end()) {
        auto& list = it->second;
        if (auto at = std::find(list.begin(), list.end(), &e); at != list.end()) list.erase(at);
        if (list.empty()) byTarget_.erase(it);
    }
}

void Scheduler::schedule(const ScheduleTarget& target, std::string key, Callback fn, float interval,
                         int repeat, float delay) {
    if (Entry* existing = find(target.id, key)) {
        // Re-scheduling an existing callback only changes its timing.
        existing->interval = std::max(0.0f, interval);
        existing->repeatsLeft = repeat;
        existing->fn = std::move(fn);
        return;
    }
    Entry* e = add(target);
    e->key = std::move(key);
    e->fn = std::move(fn);
    e->interval = std::max(0.0f, interval);
    e->delay = std::max(0.0f, delay);
    e->waitingDelay = delay > 0.0f;
    e->repeatsLeft = repeat;
}

void Scheduler::scheduleUpdate(const ScheduleTarget& target, Callback update) {
    if (find(target.id, kUpdateKey)) return;
    Entry* e = add(target);
    e->key = kUpdateKey;
    e->fn = std::move(update);
    e->isUpdate = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
    unschedule(target, kUpdateKey);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Entry* e = find(target, key)) kill(*e);
    compactSometimes();
}

void Scheduler::unscheduleAllFor(const void* target) {
    if (auto it = byTarget_.find(target); it != byTarget_.end()) {
        const std::vector<Entry*> list = std::move(it->second);
        byTarget_.erase(it);
        for (Entry* e : list) kill(*e);
    }
    paused_.erase(target);
    compactSometimes();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unscheduleAll() {
    byTarget_.clear();
    // By index, and with compaction held off: a callback let go of may schedule or
    // unschedule others.
    const bool wasTicking = ticking_;
    ticking_ = true;
    for (size_t i = 0, n = entries_.size(); i < n; ++i) kill(*entries_[i]);
    ticking_ = wasTicking;
    paused_.clear();
    compactSometimes();
}

void Scheduler::pauseTarget(const void* target) {
    paused_[target] = true;
}
void Scheduler::resumeTarget(const void* target) {
    paused_.erase(target);
}
bool Scheduler::isTargetPaused(const void* target) const {
    return paused_.count(target) != 0;
}

size_t Scheduler::size() const {
    return entries_.size() - dead_;
}

void Scheduler::compactSometimes() {
    // Outside a tick, once the dead are as many as the living: each compaction is paid for
    // by the unschedulings before it.
    if (!ticking_ && dead_ > 0 && dead_ * 2 >= entries_.size()) compact();
}

void Scheduler::compact() {
    if (dead_ == 0) return;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
        entries_.end());
    dead_ = 0;
}

void Scheduler::run(Entry& e, float dt) {
    // The callback is moved out while it runs, not copied: a member callback is too large
    // for std::function's inline storage, so a copy would allocate every frame. Moved out, it
    // survives the callback unscheduling itself or scheduling a new one under its key.
    Callback fn = std::move(e.fn);
    e.fn = nullptr;
    if (!fn) return;
    fn(dt);
    if (!e.dead && !e.fn) e.fn = std::move(fn);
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
            std::shared_ptr<const void> keepAlive = e->owner.lock();
            if (e->target && !keepAlive) {
                kill(*e);
                continue;
            }
            if (e->isUpdate) {
                run(*e, dt);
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
            if (last) {
                // Dead before it runs, so it may schedule itself again under the same key.
                Callback fn = std::move(e->fn);
                kill(*e);
                if (fn) fn(elapsed);
                continue;
            }
            run(*e, elapsed);
        }
    }
    ticking_ = false;
    compact();
}

}  // namespace fen
