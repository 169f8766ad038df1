#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/geometry.h"

namespace fen {

// One finger (or the mouse) in design points, origin bottom-left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

// What the dispatcher asks of a handler (nodes are the handlers; it knows no more of them).
// `touchLife` is held weakly and kept alive while a call runs, so a handler may remove
// itself, or every handler, from inside one.
class TouchTarget {
  public:
    virtual ~TouchTarget() = default;
    virtual bool onTouchBegan(const Touch& t) {
        (void)t;
        return false;
    }
    virtual void onTouchMoved(const Touch& t) { (void)t; }
    virtual void onTouchEnded(const Touch& t) { (void)t; }
    virtual void onTouchCancelled(const Touch& t) { (void)t; }
    virtual std::weak_ptr<const void> touchLife() = 0;
};

// Targeted touch handlers, asked in order of priority (lower first; equal priorities in
// the order they registered). A handler that accepts the touch on `began` receives its
// moves and end; a swallowing one keeps it from every handler after it.
class TouchDispatcher {
  public:
    void add(TouchTarget* target, int priority, bool swallow);
    void remove(TouchTarget* target);
    // Removes every handler, menus' included.
    void removeAll();
    bool has(TouchTarget* target) const;
    size_t size() const;

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void began(const Touch& t);
    void moved(const Touch& t);
    void ended(const Touch& t);
    void cancelled(const Touch& t);

  private:
    struct Handler {
        std::weak_ptr<const void> owner;
        TouchTarget* target = nullptr;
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
    // The live handler of each target: adding and removing one never walks the whole list,
    // so tearing down N touchable nodes stays linear. Dead ones leave handlers_ in batches.
    std::unordered_map<TouchTarget*, Handler*> byTarget_;
    size_t dead_ = 0;
    unsigned long nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace fen
