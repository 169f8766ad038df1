#pragma once

#include <memory>

#include "platform/action/action.h"
#include "platform/base/geometry.h"

namespace fen {

// The same slack IntervalAction::step allows: summed 1/60 s steps fall a hair short of
// whole durations, and whatever ends on a frame must still end on that frame.
inline constexpr float kActionTimeSlack = 1e-4f;

namespace detail {
// Lets two actions animate one property at once ("By" actions add up): changes made by
// anyone else since this action's last write are carried along. Alone, the node gets the
// action's own value unchanged, so "To" actions land exactly on their end value.
template <class V>
struct Drift {
    V offset{};
    V last{};
    void begin(V current) {
        offset = V{};
        last = current;
    }
    V apply(V current, V wanted) {
        if (!(current == last)) offset = offset + (current - last);
        last = wanted + offset;
        return last;
    }
};
}  // namespace detail

// Moves by a displacement (design points).
class MoveBy : public IntervalAction {
  public:
    MoveBy(float seconds, Vec2 delta);
    static std::shared_ptr<MoveBy> create(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 end_;
    detail::Drift<Vec2> drift_;
};

// Moves to a position.
class MoveTo : public MoveBy {
  public:
    MoveTo(float seconds, Vec2 position);
    static std::shared_ptr<MoveTo> create(float seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;

  private:
    Vec2 to_;
};

// Cubic Bezier path from the current position: control points c1, c2 and the end point.
class BezierBy : public IntervalAction {
  public:
    // Points relative to the start position.
    BezierBy(float seconds, Vec2 c1, Vec2 c2, Vec2 end);
    static std::shared_ptr<BezierBy> create(float seconds, Vec2 c1, Vec2 c2, Vec2 end);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  protected:
    Vec2 c1_, c2_, end_;     // as given
    Vec2 rc1_, rc2_, rend_;  // relative to start_ while running
    Vec2 start_;
    Vec2 finish_;
    detail::Drift<Vec2> drift_;
};

// The same path with absolute control and end points.
class BezierTo : public BezierBy {
  public:
    BezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end);
    static std::shared_ptr<BezierTo> create(float seconds, Vec2 c1, Vec2 c2, Vec2 end);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;
};

// Scales to absolute factors.
class ScaleTo : public IntervalAction {
  public:
    ScaleTo(float seconds, float sx, float sy);
    static std::shared_ptr<ScaleTo> create(float seconds, float s);
    static std::shared_ptr<ScaleTo> create(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  protected:
    float toX_, toY_;
    float fromX_ = 1.0f, fromY_ = 1.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    ScaleBy(float seconds, float sx, float sy);
    static std::shared_ptr<ScaleBy> create(float seconds, float s);
    static std::shared_ptr<ScaleBy> create(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;

  private:
    float byX_, byY_;
};

// Turns by an angle in degrees, clockwise positive.
class RotateBy : public IntervalAction {
  public:
    RotateBy(float seconds, float degrees);
    static std::shared_ptr<RotateBy> create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  protected:
    float delta_;
    float start_ = 0.0f;
    float end_ = 0.0f;
    detail::Drift<float> drift_;
};

// Turns to an angle in degrees. It sweeps the plain difference (no shortest way round),
// so it ends on exactly the angle given.
class RotateTo : public RotateBy {
  public:
    RotateTo(float seconds, float degrees);
    static std::shared_ptr<RotateTo> create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override;

  private:
    float to_;
};

// Opacity (0-255) from its current value to another.
class FadeTo : public IntervalAction {
  public:
    FadeTo(float seconds, uint8_t opacity);
    static std::shared_ptr<FadeTo> create(float seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    uint8_t to_;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
  public:
    explicit FadeIn(float seconds);
    static std::shared_ptr<FadeIn> create(float seconds);
    ActionPtr clone() const override;
};

class FadeOut : public FadeTo {
  public:
    explicit FadeOut(float seconds);
    static std::shared_ptr<FadeOut> create(float seconds);
    ActionPtr clone() const override;
};

// Colour tint from its current value to another.
class TintTo : public IntervalAction {
  public:
    TintTo(float seconds, Color3 color);
    static std::shared_ptr<TintTo> create(float seconds, Color3 color);
    static std::shared_ptr<TintTo> create(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    Color3 to_;
    Color3 from_;
};

// Waits.
class DelayTime : public IntervalAction {
  public:
    explicit DelayTime(float seconds);
    static std::shared_ptr<DelayTime> create(float seconds);
    void update(float t) override { (void)t; }
    ActionPtr clone() const override;
};

}  // namespace fen
