#pragma once

#include <memory>

#include "platform/action/action.h"

namespace fen {

// Runs another action with its progress reshaped by an easing curve; same duration.
class ActionEase : public IntervalAction {
  public:
    explicit ActionEase(std::shared_ptr<FiniteTimeAction> inner);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    const std::shared_ptr<FiniteTimeAction>& inner() const { return inner_; }

  protected:
    virtual float ease(float t) const = 0;
    std::shared_ptr<FiniteTimeAction> inner_;
};

// Springs past the end and settles on it: starts at 0, reaches exactly 1 at t = 1 and
// overshoots before. A shorter period gives quicker swings.
class EaseElasticOut : public ActionEase {
  public:
    EaseElasticOut(std::shared_ptr<FiniteTimeAction> inner, float period);
    static std::shared_ptr<EaseElasticOut> create(std::shared_ptr<FiniteTimeAction> inner,
                                                  float period = 0.3f);
    ActionPtr clone() const override;
    float period() const { return period_; }
    float ease(float t) const override;

  private:
    float period_;
};

}  // namespace fen
