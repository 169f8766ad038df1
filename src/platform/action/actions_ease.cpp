/*
 * Plays a wrapped action along a curve. The wrapper takes on the inner action's duration, passes
 * start and stop straight on, and sends each progress value through ease() before the inner action
 * sees it.
 */
#include "platform/action/actions_ease.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace fen {

ActionEase::ActionEase(std::shared_ptr<FiniteTimeAction> inner) : inner_(std::move(inner)) {
    assert(inner_ && "ease: null action");
    duration_ = inner_->duration();
}

void ActionEase::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    inner_->update(ease(t));
}

void ActionEase::stop() {
    inner_->stop();
    IntervalAction::stop();
}

EaseElasticOut::EaseElasticOut(std::shared_ptr<FiniteTimeAction> inner, float period)
    : ActionEase(std::move(inner)), period_(period) {
    assert(period_ > 0.0f && "EaseElasticOut: period must be positive");
}

std::shared_ptr<EaseElasticOut> EaseElasticOut::create(std::shared_ptr<FiniteTimeAction> inner,
                                                       float period) {
    return std::make_shared<EaseElasticOut>(std::move(inner), period);
}

ActionPtr EaseElasticOut::clone() const {
    // The inner action is cloned too, since starting and updating the wrapper starts and updates
    // whatever it holds.
    return std::make_shared<EaseElasticOut>(
        std::static_pointer_cast<FiniteTimeAction>(inner_->clone()), period_);
}

float EaseElasticOut::ease(float t) const {
    // The formula only approaches its ends; the ends themselves must be exact.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // Shifting by a quarter period makes the sine -1 at t = 0, so the curve leaves from 0. With
    // period 0.3, s is 0.075 and t = 0.15 gives about 1.35.
    const float s = period_ / 4.0f;
    return std::pow(2.0f, -10.0f * t) *
               std::sin((t - s) * 2.0f * std::numbers::pi_v<float> / period_) +
           1.0f;
}

}  // namespace fen
