#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace fen {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

// Base of every timed action. A running action is owned by the action manager;
// clone() gives a fresh copy so one description can run on many nodes.
class Action : public std::enable_shared_from_this<Action> {
  public:
    virtual ~Action() = default;

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }
    virtual ActionPtr clone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

  protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration; update(t) receives progress 0..1.
class FiniteTimeAction : public Action {
  public:
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    virtual void update(float t) = 0;

  protected:
    float duration_ = 0.0f;
};

// Base of actions that interpolate over their duration.
class IntervalAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        elapsed_ = 0.0;
    }
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    double elapsed() const { return elapsed_; }

  protected:
    // Double: summed in single precision, 1/60 s steps drift by a frame or two within 20 s,
    // and a long action (a 285 s course) would end late.
    double elapsed_ = 0.0;
};

// Actions of every node, advanced once a frame.
class ActionManager {
  public:
    Action* add(ActionPtr action, const std::shared_ptr<Node>& target, Node* raw, bool paused);
    void remove(Action* action);
    void removeAllFrom(Node* target);
    void removeByTag(Node* target, int tag);
    Action* getByTag(Node* target, int tag) const;
    int countFor(Node* target) const;
    void removeAll();

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void tick(float dt);

  private:
    struct Running {
        ActionPtr action;
        std::weak_ptr<Node> owner;
        Node* target = nullptr;
        bool dead = false;
    };
    // Marks it dead and lets go of the action at once; the slot goes at the next compaction,
    // so stopping costs the target's own actions, not every running one.
    void kill(Running& r, bool stop);
    void compactSometimes();
    void compact();

    std::vector<std::unique_ptr<Running>> running_;
    // Each target's live actions, in the order they were added: tearing down N nodes with
    // actions stays linear.
    std::unordered_map<Node*, std::vector<Running*>> byTarget_;
    size_t dead_ = 0;
    std::unordered_map<Node*, bool> paused_;
    bool ticking_ = false;
};

}  // namespace fen
