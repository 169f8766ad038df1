#pragma once

#include <functional>
#include <memory>

#include "platform/action/action.h"

namespace fen {

// An action that takes no time: it does its work once, on the first frame it runs
// (or, inside a sequence, on the frame its turn comes).
class InstantAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

// Calls a function.
class CallFunc : public InstantAction {
  public:
    explicit CallFunc(std::function<void()> fn);
    static std::shared_ptr<CallFunc> create(std::function<void()> fn);
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    std::function<void()> fn_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public InstantAction {
  public:
    explicit CallFuncN(std::function<void(Node*)> fn);
    static std::shared_ptr<CallFuncN> create(std::function<void(Node*)> fn);
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    std::function<void(Node*)> fn_;
};

}  // namespace fen
