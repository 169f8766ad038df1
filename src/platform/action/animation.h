#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/action/action.h"
#include "platform/render/sprite_frame.h"

namespace fen {

class Sprite;

// Frames shown one after another, each for `delayPerFrame` seconds, the whole list
// `loops` times.
class Animation {
  public:
    Animation(std::vector<SpriteFramePtr> frames, float delayPerFrame, int loops);
    static std::shared_ptr<Animation> create(std::vector<SpriteFramePtr> frames,
                                             float delayPerFrame, int loops = 1);
    // Frames looked up by name in the sprite-frame cache now, so load their sheets first;
    // a name no sheet has is logged and shows as a placeholder.
    static std::shared_ptr<Animation> createWithFrameNames(const std::vector<std::string>& names,
                                                           float delayPerFrame, int loops = 1);

    const std::vector<SpriteFramePtr>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    int loops() const { return loops_; }
    float duration() const;
    // Puts back the frame the sprite showed before, when the animation ends or is stopped.
    bool restoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool on) { restore_ = on; }

  private:
    std::vector<SpriteFramePtr> frames_;
    float delay_;
    int loops_;
    bool restore_ = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

// Names of numbered frames: the "%d" in `pattern` replaced by first..last, e.g.
// ("run_%d.png", 1, 3) gives run_1.png, run_2.png, run_3.png.
std::vector<std::string> numberedFrameNames(const std::string& pattern, int first, int last);

// Plays an animation on a sprite. The first frame shows as soon as it starts; the last one
// stays when it ends (unless the animation restores the original frame).
class Animate : public IntervalAction {
  public:
    explicit Animate(AnimationPtr animation);
    static std::shared_ptr<Animate> create(AnimationPtr animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionPtr clone() const override;
    const AnimationPtr& animation() const { return animation_; }

  private:
    void show(size_t index);

    AnimationPtr animation_;
    Sprite* sprite_ = nullptr;
    // Expired while the sprite is being destroyed: its destructor stops its actions.
    std::weak_ptr<Node> alive_;
    SpriteFramePtr original_;
};

}  // namespace fen
