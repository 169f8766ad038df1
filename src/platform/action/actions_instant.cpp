/*
 * Does an action's work in a single update. step() ignores the frame time, sets the done flag and
 * calls update(1), where the subclasses call their stored function.
 */
#include "platform/action/actions_instant.h"

#include <cassert>

namespace fen {

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Cleared on each start, so an action that has already run can run again.
    done_ = false;
}

void InstantAction::step(float dt) {
    (void)dt;
    // Marked done first: the work may stop this very action.
    done_ = true;
    update(1.0f);
}

CallFunc::CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {
    assert(fn_ && "CallFunc: empty function");
}

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
}

void CallFunc::update(float t) {
    (void)t;
    fn_();
}

ActionPtr CallFunc::clone() const {
    // The clone gets its own copy of the function, but whatever it captured by pointer or
    // reference stays shared.
    return std::make_shared<CallFunc>(fn_);
}

CallFuncN::CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {
    assert(fn_ && "CallFuncN: empty function");
}

std::shared_ptr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
    return std::make_shared<CallFuncN>(std::move(fn));
}

void CallFuncN::update(float t) {
    (void)t;
    fn_(target_);
}

ActionPtr CallFuncN::clone() const {
    return std::make_shared<CallFuncN>(fn_);
}

}  // namespace fen
