/*
 * Combines actions into larger ones: in a row, side by side, a fixed number of times or without
 * end. The three timed kinds turn progress t into seconds and give each child its own share of 0
 * to 1, while RepeatForever works from frame time in step(). A child that runs to its end gets
 * update(1) and then stop(). A child's update may stop the whole action, which clears target_, so
 * the code checks target_ before touching further children.
 */
#include "platform/action/actions_compound.h"

#include <algorithm>
#include <cassert>

#include "platform/action/actions_interval.h"

namespace fen {

namespace {

// Copies each child, because children carry running state that two composites must not share. The
// cast relies on a finite action cloning to a finite action.
std::vector<FiniteTimeActionPtr> cloneAll(const std::vector<FiniteTimeActionPtr>& actions) {
    std::vector<FiniteTimeActionPtr> out;
    out.reserve(actions.size());
    for (const auto& a : actions)
        out.push_back(std::static_pointer_cast<FiniteTimeAction>(a->clone()));
    return out;
}

float progress(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

// --- Sequence ------------------------------------------------------------------------

Sequence::Sequence(std::vector<FiniteTimeActionPtr> actions) : actions_(std::move(actions)) {
    double total = 0.0;
    starts_.reserve(actions_.size());
    for (const auto& a : actions_) {
        assert(a && "Sequence: null action in the list");
        // Durations 1, 2 and 0.5 give starts 0, 1 and 3 and a total of 3.5.
        starts_.push_back(total);
        total += a->duration();
    }
    duration_ = static_cast<float>(total);
}

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteTimeActionPtr> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    if (!actions_.empty()) {
        actions_[0]->startWithTarget(target);
        currentStarted_ = true;
    }
}

// One large step may pass several children, and each still gets its start, final update and stop
// in order. With durations 1 and 2, t = 0.5 is 1.5 s: the first child finishes, the second starts
// and receives 0.25.
void Sequence::update(float t) {
    const double now = static_cast<double>(progress(t)) * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_].get();
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double begin = starts_[current_];
        const double d = a->duration();
        // t >= 1 ends every remaining child whatever the rounding of now. A child of zero duration
        // takes this branch too, which keeps d = 0 out of the division below.
        if (t >= 1.0f || now + kActionTimeSlack >= begin + d) {
            a->update(1.0f);
            if (!target_) return;  // its work stopped this sequence (or removed the node)
            a->stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        // The slack can start a child a moment before its begin, which would make this negative.
        a->update(static_cast<float>(std::max(0.0, (now - begin) / d)));
        return;
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

ActionPtr Sequence::clone() const {
    return std::make_shared<Sequence>(cloneAll(actions_));
}

// --- Spawn ---------------------------------------------------------------------------

Spawn::Spawn(std::vector<FiniteTimeActionPtr> actions)
    : actions_(std::move(actions)), finished_(actions_.size(), 1) {
    float longest = 0.0f;
    for (const auto& a : actions_) {
        assert(a && "Spawn: null action in the list");
        longest = std::max(longest, a->duration());
    }
    duration_ = longest;
}

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteTimeActionPtr> actions) {
    return std::make_shared<Spawn>(std::move(actions));
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        // The constructor sets the flags to 1 so that stop() before a start reaches no child; each
        // is cleared as its child starts.
        finished_[i] = 0;
    }
}

// Durations 1 and 4 at t = 0.5 give 2 s: the short child ends once and is skipped from then on,
// the long one receives 0.5.
void Spawn::update(float t) {
    const double now = static_cast<double>(progress(t)) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        const double d = a->duration();
        if (t >= 1.0f || now + kActionTimeSlack >= d) {
            a->update(1.0f);
            if (!target_) return;
            a->stop();
            finished_[i] = 1;
        } else {
            a->update(static_cast<float>(now / d));
            if (!target_) return;
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) {
            // Marked first, so a stop() re-entered from the child does not stop it twice.
            finished_[i] = 1;
            actions_[i]->stop();
        }
    IntervalAction::stop();
}

ActionPtr Spawn::clone() const {
    return std::make_shared<Spawn>(cloneAll(actions_));
}

// --- Repeat --------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeActionPtr action, int times) : inner_(std::move(action)), times_(times) {
    assert(inner_ && "Repeat: null action");
    assert(times_ >= 0 && "Repeat: negative count (use RepeatForever)");
    duration_ = inner_->duration() * static_cast<float>(times_);
}

std::shared_ptr<Repeat> Repeat::create(FiniteTimeActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    done_ = 0;
    innerStarted_ = false;
    // With a count of 0 the inner action is never started, and update() has nothing to do.
    if (times_ > 0) {
        inner_->startWithTarget(target);
        innerStarted_ = true;
    }
}

// An inner action of 0.5 s run 4 times stands at 1.2 s for t = 0.6: two runs are complete and the
// third receives 0.4. The next run starts at the top of the loop, so nothing is left started after
// the last.
void Repeat::update(float t) {
    const double now = static_cast<double>(progress(t)) * duration_;
    const double d = inner_->duration();
    while (done_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        const double begin = d * done_;
        if (t >= 1.0f || now + kActionTimeSlack >= begin + d) {
            inner_->update(1.0f);
            if (!target_) return;
            inner_->stop();
            innerStarted_ = false;
            ++done_;
            continue;
        }
        inner_->update(static_cast<float>(std::max(0.0, (now - begin) / d)));
        return;
    }
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    IntervalAction::stop();
}

ActionPtr Repeat::clone() const {
    return std::make_shared<Repeat>(std::static_pointer_cast<FiniteTimeAction>(inner_->clone()),
                                    times_);
}

// --- RepeatForever -------------------------------------------------------------------

RepeatForever::RepeatForever(FiniteTimeActionPtr action) : inner_(std::move(action)) {
    assert(inner_ && "RepeatForever: null action");
}

std::shared_ptr<RepeatForever> RepeatForever::create(FiniteTimeActionPtr action) {
    return std::make_shared<RepeatForever>(std::move(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    inner_->startWithTarget(target);
    innerStarted_ = true;
}

void RepeatForever::step(float dt) {
    const double d = inner_->duration();
    if (d <= 0.0) {
        // A run that takes no time happens once a frame, never in a tight loop.
        inner_->update(1.0f);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    elapsed_ += dt;
    // A long frame can complete several runs: with d = 0.5, 0.4 s elapsed plus a dt of 0.7 ends
    // two runs and leaves 0.1 s, so the new run receives 0.2.
    while (elapsed_ + kActionTimeSlack >= d) {
        inner_->update(1.0f);
        if (!target_) return;
        inner_->stop();
        // Kept exact (it may dip a hair below zero) so later runs do not drift.
        elapsed_ -= d;
        inner_->startWithTarget(target_);
    }
    inner_->update(static_cast<float>(std::max(0.0, elapsed_) / d));
}

void RepeatForever::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    Action::stop();
}

ActionPtr RepeatForever::clone() const {
    return std::make_shared<RepeatForever>(
        std::static_pointer_cast<FiniteTimeAction>(inner_->clone()));
}

}  // namespace fen
