#pragma once

#include <memory>
#include <vector>

#include "platform/action/action.h"

namespace fen {

using FiniteTimeActionPtr = std::shared_ptr<FiniteTimeAction>;

// Runs actions one after another; lasts the sum of their durations. Each action starts
// (reads its start values) when its turn comes, and gets its final update before the next
// begins, even when one long frame passes several. Instant actions fire on the frame their
// turn comes; several in a row fire in the same frame. Runs forwards only: under an
// overshooting ease it holds at its ends.
class Sequence : public IntervalAction {
  public:
    explicit Sequence(std::vector<FiniteTimeActionPtr> actions);
    static std::shared_ptr<Sequence> create(std::vector<FiniteTimeActionPtr> actions);
    template <class... A>
    static std::shared_ptr<Sequence> create(std::shared_ptr<A>... actions) {
        return create(std::vector<FiniteTimeActionPtr>{std::move(actions)...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionPtr clone() const override;

  private:
    std::vector<FiniteTimeActionPtr> actions_;
    std::vector<double> starts_;  // start time of each action within the sequence
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs actions together; lasts as long as the longest.
class Spawn : public IntervalAction {
  public:
    explicit Spawn(std::vector<FiniteTimeActionPtr> actions);
    static std::shared_ptr<Spawn> create(std::vector<FiniteTimeActionPtr> actions);
    template <class... A>
    static std::shared_ptr<Spawn> create(std::shared_ptr<A>... actions) {
        return create(std::vector<FiniteTimeActionPtr>{std::move(actions)...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionPtr clone() const override;

  private:
    std::vector<FiniteTimeActionPtr> actions_;
    std::vector<char> finished_;
};

// Runs an action `times` times, restarting it for each run.
class Repeat : public IntervalAction {
  public:
    Repeat(FiniteTimeActionPtr action, int times);
    static std::shared_ptr<Repeat> create(FiniteTimeActionPtr action, int times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionPtr clone() const override;
    int timesDone() const { return done_; }

  private:
    FiniteTimeActionPtr inner_;
    int times_;
    int done_ = 0;
    bool innerStarted_ = false;
};

// Runs an action again and again; never done. The time a frame runs past the end of one
// run counts towards the next, so the runs keep to the clock.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(FiniteTimeActionPtr action);
    static std::shared_ptr<RepeatForever> create(FiniteTimeActionPtr action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    ActionPtr clone() const override;

  private:
    FiniteTimeActionPtr inner_;
    double elapsed_ = 0.0;  // into the current run; double so long runs keep to the clock
    bool innerStarted_ = false;
};

}  // namespace fen
