/*
 * Offers each new touch to the registered targets in priority order and remembers in each handler
 * which touch ids it accepted. Later moves, ends and cancels go only to the handlers holding that
 * id. Callbacks may change the registrations, so delivery walks a sorted copy of shared handlers
 * and checks `dead` before each call.
 */
#include <algorithm>

#include "platform/input/touch.h"

namespace fen {

void TouchDispatcher::add(TouchTarget* target, int priority, bool swallow) {
    if (!target || has(target)) return;
    auto h = std::make_shared<Handler>();
    h->owner = target->touchLife();
    h->target = target;
    h->priority = priority;
    h->swallow = swallow;
    h->order = nextOrder_++;
    // The map's raw pointer stays valid because an entry leaves the map no later than its handler
    // leaves handlers_.
    byTarget_[target] = h.get();
    handlers_.push_back(std::move(h));
}

void TouchDispatcher::remove(TouchTarget* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    it->second->dead = true;
    byTarget_.erase(it);
    // Once the dead are as many as the living; a touch being delivered holds its own list.
    if (++dead_ * 2 >= handlers_.size()) {
        // With five handlers, two removals only mark theirs; the third gives 3 * 2 >= 5 and
        // sweeps, leaving two.
        std::erase_if(handlers_, [](const auto& h) { return h->dead; });
        dead_ = 0;
    }
}

void TouchDispatcher::removeAll() {
    // Marking comes before clearing, since a delivery in progress still holds these handlers and
    // must skip them.
    for (auto& h : handlers_) h->dead = true;
    handlers_.clear();
    byTarget_.clear();
    dead_ = 0;
}

bool TouchDispatcher::has(TouchTarget* target) const {
    return byTarget_.count(target) != 0;
}

size_t TouchDispatcher::size() const {
    return byTarget_.size();
}

std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::sorted() const {
    // A snapshot: handlers may add or remove handlers (or all of them) while being called.
    auto list = handlers_;
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order < b->order;
    });
    return list;
}

void TouchDispatcher::began(const Touch& t) {
    if (!enabled_) return;
    for (auto& h : sorted()) {
        if (h->dead) continue;
        auto keep = h->owner.lock();
        if (!keep) continue;
        if (h->target->onTouchBegan(t)) {
            if (!h->dead) h->claimed.push_back(t.id);
            // Swallowing takes effect only on acceptance; a refused touch goes on to the next
            // handler.
            if (h->swallow) break;
        }
    }
}

void TouchDispatcher::deliver(const Touch& t, Phase phase) {
    for (auto& h : sorted()) {
        if (h->dead) continue;
        auto it = std::find(h->claimed.begin(), h->claimed.end(), t.id);
        if (it == h->claimed.end()) continue;
        // The claim goes before the callback runs, so it is released even when the owner has gone.
        if (phase != Phase::Moved) h->claimed.erase(it);
        auto keep = h->owner.lock();
        if (!keep) continue;
        switch (phase) {
            case Phase::Moved:
                h->target->onTouchMoved(t);
                break;
            case Phase::Ended:
                h->target->onTouchEnded(t);
                break;
            case Phase::Cancelled:
                h->target->onTouchCancelled(t);
                break;
        }
    }
}

void TouchDispatcher::moved(const Touch& t) {
    if (enabled_) deliver(t, Phase::Moved);
}
void TouchDispatcher::ended(const Touch& t) {
    if (enabled_) deliver(t, Phase::Ended);
}
void TouchDispatcher::cancelled(const Touch& t) {
    // Works while disabled too, so claimed touches can still be cancelled.
    deliver(t, Phase::Cancelled);
}

}  // namespace fen
