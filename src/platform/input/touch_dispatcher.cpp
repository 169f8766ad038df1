#include <algorithm>

#include "platform/input/touch.h"
#include "platform/scene/node.h"

namespace fen {

void TouchDispatcher::add(Node* node, int priority, bool swallow) {
    if (!node || has(node)) return;
    auto h = std::make_shared<Handler>();
    h->owner = node->weak_from_this();
    h->node = node;
    h->priority = priority;
    h->swallow = swallow;
    h->order = nextOrder_++;
    handlers_.push_back(std::move(h));
}

void TouchDispatcher::remove(Node* node) {
    for (auto& h : handlers_)
        if (h->node == node) h->dead = true;
    std::erase_if(handlers_, [](const auto& h) { return h->dead; });
}

void TouchDispatcher::removeAll() {
    for (auto& h : handlers_) h->dead = true;
    handlers_.clear();
}

bool TouchDispatcher::has(Node* node) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return !h->dead && h->node == node; });
}

size_t TouchDispatcher::size() const { return handlers_.size(); }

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
        if (h->node->onTouchBegan(t)) {
            if (!h->dead) h->claimed.push_back(t.id);
            if (h->swallow) break;
        }
    }
}

void TouchDispatcher::deliver(const Touch& t, Phase phase) {
    for (auto& h : sorted()) {
        if (h->dead) continue;
        auto it = std::find(h->claimed.begin(), h->claimed.end(), t.id);
        if (it == h->claimed.end()) continue;
        if (phase != Phase::Moved) h->claimed.erase(it);
        auto keep = h->owner.lock();
        if (!keep) continue;
        switch (phase) {
            case Phase::Moved: h->node->onTouchMoved(t); break;
            case Phase::Ended: h->node->onTouchEnded(t); break;
            case Phase::Cancelled: h->node->onTouchCancelled(t); break;
        }
    }
}

void TouchDispatcher::moved(const Touch& t) {
    if (enabled_) deliver(t, Phase::Moved);
}
void TouchDispatcher::ended(const Touch& t) {
    if (enabled_) deliver(t, Phase::Ended);
}
void TouchDispatcher::cancelled(const Touch& t) { deliver(t, Phase::Cancelled); }

}  // namespace fen
