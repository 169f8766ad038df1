#pragma once

#include <memory>
#include <vector>

#include "platform/base/geometry.h"

namespace fen {

class Node;

// One finger (or the mouse) in design points, origin bottom-left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

// Targeted touch handlers, asked in order of priority (lower first; equal priorities in
// the order they registered). A handler that accepts the touch on `began` receives its
// moves and end; a swallowing one keeps it from every handler after it.
class TouchDispatcher {
public:
    void add(Node* node, int priority, bool swallow);
    void remove(Node* node);
    // Removes every handler, menus' included.
    void removeAll();
    bool has(Node* node) const;
    size_t size() const;

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void began(const Touch& t);
    void moved(const Touch& t);
    void ended(const Touch& t);
    void cancelled(const Touch& t);

private:
    struct Handler {
        std::weak_ptr<Node> owner;
        Node* node = nullptr;
        int priority = 0;
        bool swallow = false;
        unsigned long order = 0;
        std::vector<int> claimed;
        bool dead = false;
    };
    enum class Phase { Moved, Ended, Cancelled };
    void deliver(const Touch& t, Phase phase);
    std::vector<std::shared_ptr<Handler>> sorted() const;

    std::vector<std::shared_ptr<Handler>> handlers_;
    unsigned long nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace fen
