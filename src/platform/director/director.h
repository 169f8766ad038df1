#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/action/action.h"
#include "platform/action/scheduler.h"
#include "platform/base/geometry.h"
#include "platform/input/touch.h"
#include "platform/scene/node_runtime.h"

namespace fen {

class Node;
class Scene;
class RenderContext;
using ScenePtr = std::shared_ptr<Scene>;

// Runs and replaces scenes, owns the frame clock (scheduler and actions) and the touch
// dispatcher. Scene changes asked for during a frame take effect at the start of the next.
class Director : public NodeRuntime {
  public:
    static Director& instance();

    void runWithScene(ScenePtr scene);
    void replaceScene(ScenePtr scene);
    // Fades the old scene out to `color` over half the duration, then the new one in.
    void replaceScene(ScenePtr scene, float duration, Color3 color);
    // Like replaceScene, but the new scene is built by `make` at the start of the next frame,
    // once the old one has left and the pictures only it held are let go, so two large
    // screens never hold their pictures at once (the home room and the TV overlapped by
    // 4 MiB). For screens whose building needs nothing of the running one; a null scene
    // from `make` leaves no scene running and is logged.
    void replaceSceneWith(std::function<ScenePtr()> make);
    Scene* runningScene() const { return running_.get(); }
    ScenePtr runningScenePtr() const { return running_; }
    bool inTransition() const { return transition_.active; }

    // Frame clock: while paused no callback or action advances; touches still arrive
    // and frames are still drawn.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Frame loop (background / foreground): the host skips frames while stopped.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    void end();
    bool hasEnded() const { return ended_; }

    Size designSize() const override { return design_; }
    void setDesignSize(Size s) { design_ = s; }
    Size winSize() const { return design_; }
    Size windowPixels() const { return windowPixels_; }
    void setWindowPixels(Size s) { windowPixels_ = s; }
    float animationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }

    Scheduler& scheduler() override { return scheduler_; }
    ActionManager& actionManager() override { return actions_; }
    TouchDispatcher& touchDispatcher() override { return touches_; }

    // Called at the start of each frame before callbacks (network responses, etc.).
    // A lasting hook belongs to a process-wide service and outlives `reset`.
    void addFrameStartHook(std::function<void()> hook, bool lasting = false);
    // Runs `fn` once, at the end of the current frame (or of the next one, when asked between
    // frames), after a pending scene change has let the old scene go; also while paused.
    // What `fn` asks for in turn waits for the frame after.
    void runAfterFrame(std::function<void()> fn);

    // One frame: pending scene change, frame-start hooks, then (unless paused)
    // callbacks and actions advanced by dt.
    void tick(float dt);
    void draw(RenderContext& ctx);
    unsigned long frameCount() const { return frames_; }

    // Touches from the host, in design points. Ignored while a transition runs.
    void touchBegan(const Touch& t);
    void touchMoved(const Touch& t);
    void touchEnded(const Touch& t);
    void touchCancelled(const Touch& t);

    // Drops every scene and resets the clock; for tests and the host's shutdown.
    void reset();

  private:
    Director() = default;
    ~Director();
    void setNextScene();
    void advanceTransition(float dt);

    ScenePtr running_;
    ScenePtr next_;
    std::function<ScenePtr()> nextMake_;
    struct Transition {
        bool active = false;
        ScenePtr from;
        ScenePtr to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool swapped = false;
        Color3 color;
    } transition_;
    bool pendingFade_ = false;
    float pendingFadeDuration_ = 0.0f;
    Color3 pendingFadeColor_;

    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    Size design_{1024, 600};
    Size windowPixels_{1024, 600};
    float interval_ = 1.0f / 60.0f;
    unsigned long frames_ = 0;

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    struct FrameStartHook {
        std::function<void()> run;
        bool lasting;
    };
    std::vector<FrameStartHook> frameStartHooks_;
    std::vector<std::function<void()>> afterFrame_;
};

}  // namespace fen
