/*
 * Turns a list of sprite frames into a timed action. Animation holds the frames and timing and can
 * be shared; Animate holds the state of one run on one sprite. On start it remembers the sprite's
 * frame and shows the first of the list, each update turns progress into a frame index, and stop
 * may put the old frame back.
 */
#include "platform/action/animation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/action/actions_interval.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"

namespace fen {

Animation::Animation(std::vector<SpriteFramePtr> frames, float delayPerFrame, int loops)
    : frames_(std::move(frames)), delay_(delayPerFrame), loops_(loops) {
    assert(delay_ >= 0.0f && "Animation: negative delay per frame");
    assert(loops_ >= 1 &&
           "Animation: loops must be at least 1 (repeat it for ever with RepeatForever)");
    for (const auto& f : frames_) {
        (void)f;
        assert(f && "Animation: null frame in the list");
    }
}

std::shared_ptr<Animation> Animation::create(std::vector<SpriteFramePtr> frames,
                                             float delayPerFrame, int loops) {
    return std::make_shared<Animation>(std::move(frames), delayPerFrame, loops);
}

std::shared_ptr<Animation> Animation::createWithFrameNames(const std::vector<std::string>& names,
                                                           float delayPerFrame, int loops) {
    std::vector<SpriteFramePtr> frames;
    frames.reserve(names.size());
    for (const auto& n : names) frames.push_back(SpriteFrameCache::shared().frameOrPlaceholder(n));
    return create(std::move(frames), delayPerFrame, loops);
}

std::vector<std::string> numberedFrameNames(const std::string& pattern, int first, int last) {
    const size_t at = pattern.find("%d");
    assert(at != std::string::npos && "numberedFrameNames: the pattern has no %d");
    std::vector<std::string> names;
    // Both ends are included, and a last below first gives an empty list. Only the first %d is
    // replaced.
    for (int i = first; i <= last; ++i)
        names.push_back(pattern.substr(0, at) + std::to_string(i) + pattern.substr(at + 2));
    return names;
}

float Animation::duration() const {
    // 3 frames of 0.1 s looped twice last 0.6 s; an empty list lasts 0.
    return static_cast<float>(frames_.size()) * delay_ * static_cast<float>(loops_);
}

Animate::Animate(AnimationPtr animation) : animation_(std::move(animation)) {
    assert(animation_ && "Animate: null animation");
    duration_ = animation_->duration();
}

std::shared_ptr<Animate> Animate::create(AnimationPtr animation) {
    return std::make_shared<Animate>(std::move(animation));
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    assert(sprite_ && "Animate: runs only on a Sprite (runAction on another kind of node)");
    // Where asserts are compiled out, sprite_ stays null for another kind of node, and show() then
    // does nothing.
    if (!sprite_) return;
    alive_ = sprite_->weak_from_this();
    // Must be read before show(0), which replaces it.
    original_ = sprite_->spriteFrame();
    show(0);
}

void Animate::update(float t) {
    const auto& frames = animation_->frames();
    if (frames.empty()) return;
    const size_t shown = frames.size() * static_cast<size_t>(animation_->loops());
    // The last frame is the default, for the end of the run and for a zero delay, which must not
    // reach the division below.
    size_t index = shown - 1;
    if (t < 1.0f && animation_->delayPerFrame() > 0.0f) {
        // Time since the start, with the frame clock's slack, so that a frame due on
        // this frame shows on it.
        const float at = std::max(0.0f, t) * duration_ + kActionTimeSlack;
        // With 3 frames of 0.1 s and 2 loops, t = 0.75 is 0.45 s, giving index 4, the second frame
        // of the second loop. The min keeps the slack from running past the last frame.
        index = std::min(index, static_cast<size_t>(at / animation_->delayPerFrame()));
    }
    show(index % frames.size());
}

void Animate::show(size_t index) {
    const auto& frames = animation_->frames();
    if (index >= frames.size() || !sprite_) return;
    // Sets the frame only when it changes, as many updates can fall within one frame's delay.
    if (sprite_->spriteFrame() != frames[index]) sprite_->setSpriteFrame(frames[index]);
}

void Animate::stop() {
    if (sprite_ && animation_->restoreOriginalFrame() && original_ && !alive_.expired())
        sprite_->setSpriteFrame(original_);
    // Cleared so that a second stop() has nothing to restore.
    sprite_ = nullptr;
    alive_.reset();
    original_.reset();
    IntervalAction::stop();
}

ActionPtr Animate::clone() const {
    // The animation is shared, not copied, so setRestoreOriginalFrame() on it affects the clones
    // as well.
    return std::make_shared<Animate>(animation_);
}

}  // namespace fen
