#include "platform/director/director.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/node.h"

namespace fen {

Director& Director::instance() {
    static Director d;
    return d;
}

// Nodes know the runtime only as a NodeRuntime; that it is the director is said here.
NodeRuntime& Node::runtime() {
    return Director::instance();
}

Director::~Director() {
    // Scenes go first: their nodes unregister from the scheduler and dispatcher below.
    transition_ = {};
    next_.reset();
    nextMake_ = nullptr;
    running_.reset();
}

void Director::runWithScene(ScenePtr scene) {
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    next_ = std::move(scene);
    pendingFade_ = false;
    setNextScene();
}

void Director::replaceScene(ScenePtr scene) {
    next_ = std::move(scene);
    nextMake_ = nullptr;
    pendingFade_ = false;
}

void Director::replaceSceneWith(std::function<ScenePtr()> make) {
    next_.reset();
    nextMake_ = std::move(make);
    pendingFade_ = false;
}

void Director::replaceScene(ScenePtr scene, float duration, Color3 color) {
    next_ = std::move(scene);
    nextMake_ = nullptr;
    pendingFade_ = duration > 0.0f;
    pendingFadeDuration_ = duration;
    pendingFadeColor_ = color;
}

void Director::setNextScene() {
    ScenePtr incoming = std::move(next_);
    next_.reset();
    std::function<ScenePtr()> make = std::move(nextMake_);
    nextMake_ = nullptr;
    if (!incoming && !make) return;
    if (transition_.active) {
        // A newer request wins: finish the running fade at once.
        if (transition_.from && transition_.from->isRunning()) transition_.from->onExit();
        if (transition_.from) transition_.from->cleanup();
        transition_ = {};
        touches_.setEnabled(true);  // the fade that turned them off will not finish
    }
    if (pendingFade_ && running_) {
        transition_.active = true;
        transition_.from = running_;
        transition_.to = incoming;
        transition_.duration = pendingFadeDuration_;
        transition_.elapsed = 0.0f;
        transition_.swapped = false;
        transition_.color = pendingFadeColor_;
        touches_.setEnabled(false);
        pendingFade_ = false;
        return;
    }
    pendingFade_ = false;
    ScenePtr old = running_;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    if (make) {
        // What the old scene alone held goes before the new one loads anything; its sheets
        // too, as every screen built this way lets them go when it leaves anyway.
        running_.reset();
        old.reset();
        SpriteFrameCache::shared().removeUnusedSpriteFrames();
        TextureCache::shared().removeUnusedTextures();
        incoming = make();
        if (!incoming) {
            log("DIRECTOR: the next scene could not be built; no scene runs");
            return;
        }
    }
    running_ = incoming;
    hostEvent("scene", running_->className());
    running_->onEnter();
}

void Director::advanceTransition(float dt) {
    Transition& t = transition_;
    t.elapsed += dt;
    const float half = t.duration * 0.5f;
    if (!t.swapped && t.elapsed + 1e-4f >= half) {
        // The old scene leaves when the screen is fully covered; the new one is shown
        // from then on, but its clock starts only when the fade has finished.
        t.swapped = true;
        t.from->onExit();
        t.from->cleanup();
        t.from.reset();
        running_ = t.to;
        hostEvent("scene", running_->className());
    }
    if (t.elapsed + 1e-4f >= t.duration) {
        ScenePtr to = t.to;
        transition_ = {};
        touches_.setEnabled(true);
        to->onEnter();
    }
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}
void Director::stopAnimation() {
    animating_ = false;
}
void Director::startAnimation() {
    animating_ = true;
}
void Director::end() {
    ended_ = true;
}

void Director::addFrameStartHook(std::function<void()> hook, bool lasting) {
    frameStartHooks_.push_back({std::move(hook), lasting});
}

void Director::runAfterFrame(std::function<void()> fn) {
    afterFrame_.push_back(std::move(fn));
}

void Director::tick(float dt) {
    ++frames_;
    if (next_ || nextMake_) setNextScene();
    for (auto& h : frameStartHooks_) h.run();
    if (!paused_) {
        if (transition_.active) advanceTransition(dt);
        scheduler_.tick(dt);
        actions_.tick(dt);
    }
    std::vector<std::function<void()>> due;
    due.swap(afterFrame_);
    for (auto& fn : due) fn();
}

void Director::draw(RenderContext& ctx) {
    ctx.begin({0, 0, 0, 255});
    // During a fade the running scene is the old one until the swap, then the new one.
    if (running_) running_->visit(ctx, Affine{}, 255);
    if (transition_.active) {
        const float half = std::max(1e-6f, transition_.duration * 0.5f);
        float cover = transition_.swapped ? 1.0f - (transition_.elapsed - half) / half
                                          : transition_.elapsed / half;
        cover = std::clamp(cover, 0.0f, 1.0f);
        const Color3 c = transition_.color;
        ctx.fillRect(Affine{}, {0, 0, design_.width, design_.height},
                     {c.r, c.g, c.b, static_cast<uint8_t>(cover * 255.0f + 0.5f)});
    }
    ctx.end();
}

void Director::touchBegan(const Touch& t) {
    if (!transition_.active) touches_.began(t);
}
void Director::touchMoved(const Touch& t) {
    if (!transition_.active) touches_.moved(t);
}
void Director::touchEnded(const Touch& t) {
    if (!transition_.active) touches_.ended(t);
}
void Director::touchCancelled(const Touch& t) {
    touches_.cancelled(t);
}

void Director::reset() {
    if (transition_.from && transition_.from->isRunning()) transition_.from->onExit();
    transition_ = {};
    if (running_ && running_->isRunning()) running_->onExit();
    if (running_) running_->cleanup();
    running_.reset();
    next_.reset();
    nextMake_ = nullptr;
    pendingFade_ = false;
    paused_ = false;
    animating_ = true;
    ended_ = false;
    frames_ = 0;
    touches_.removeAll();
    touches_.setEnabled(true);
    scheduler_.unscheduleAll();
    actions_.removeAll();
    std::erase_if(frameStartHooks_, [](const FrameStartHook& h) { return !h.lasting; });
    afterFrame_.clear();
}

}  // namespace fen
