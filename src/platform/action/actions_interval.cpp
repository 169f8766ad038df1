/*
 * Animates a node's position, scale, rotation, opacity or colour, or just lets time pass. Starting
 * an action reads the node's present value, and each update(t) sets a value blended between that
 * and the end, so an update needs a start before it. Position and rotation go through Drift, which
 * keeps changes made by others; scale, opacity and colour are written outright. Clones are built
 * from the constructor's arguments, not from the state of a run.
 */
#include "platform/action/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"

namespace fen {

namespace {

// At t = 1 the end value itself, not a sum that may round a hair off it; t may pass 1
// under an overshooting ease.
float lerp(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    // Like lerp, but in whole steps: 0 to 255 at t = 0.5 is 127.5, which rounds to 128.
    if (t == 1.0f) return b;
    const float v =
        std::round(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    // An overshooting ease can take the value out of range: 0 to 255 at t = 1.2 is 306, held at
    // 255. Converting an out-of-range float to uint8_t without the clamp would be undefined.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

Vec2 cubic(Vec2 c1, Vec2 c2, Vec2 end, float t) {
    // From the origin; at t = 1 every term but the last is exactly zero.
    const float u = 1.0f - t;
    const float k1 = 3.0f * u * u * t, k2 = 3.0f * u * t * t, k3 = t * t * t;
    // The start point's term is left out because it is the origin and adds nothing. At t = 0.5 the
    // weights are 0.375, 0.375 and 0.125.
    return c1 * k1 + c2 * k2 + end * k3;
}

}  // namespace

// --- MoveBy / MoveTo -----------------------------------------------------------------

MoveBy::MoveBy(float seconds, Vec2 delta) : delta_(delta) {
    duration_ = seconds;
}

std::shared_ptr<MoveBy> MoveBy::create(float seconds, Vec2 delta) {
    return std::make_shared<MoveBy>(seconds, delta);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
    end_ = start_ + delta_;
    // Drift must begin from the value just read; a stale last value from an earlier run would
    // count as someone else's move.
    drift_.begin(start_);
}

void MoveBy::update(float t) {
    // The node's present position goes in so that outside moves are kept. Going from x = 0 to 100,
    // this writes 50 at t = 0.5; if something then shifts the node to 60, the update at t = 0.6
    // writes 70.
    target_->setPosition(drift_.apply(target_->position(), lerp(start_, end_, t)));
}

ActionPtr MoveBy::clone() const {
    return std::make_shared<MoveBy>(duration_, delta_);
}

MoveTo::MoveTo(float seconds, Vec2 position) : MoveBy(seconds, {}), to_(position) {}

std::shared_ptr<MoveTo> MoveTo::create(float seconds, Vec2 position) {
    return std::make_shared<MoveTo>(seconds, position);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = to_ - start_;
    // Replaces the end the base worked out from delta_. Using to_ itself matters, since start_ +
    // (to_ - start_) can round to a slightly different point.
    end_ = to_;
}

ActionPtr MoveTo::clone() const {
    // Built from to_, because delta_ depends on where the last run started.
    return std::make_shared<MoveTo>(duration_, to_);
}

// --- BezierBy / BezierTo -------------------------------------------------------------

BezierBy::BezierBy(float seconds, Vec2 c1, Vec2 c2, Vec2 end) : c1_(c1), c2_(c2), end_(end) {
    duration_ = seconds;
}

std::shared_ptr<BezierBy> BezierBy::create(float seconds, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_shared<BezierBy>(seconds, c1, c2, end);
}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
    // The run works on copies, so the points as given stay intact for clone() and for the next
    // start; BezierTo replaces these copies with its own.
    rc1_ = c1_;
    rc2_ = c2_;
    rend_ = end_;
    finish_ = start_ + end_;
    drift_.begin(start_);
}

void BezierBy::update(float t) {
    // The curve is worked out from the origin and then moved to start_. At t = 1 the stored
    // finish_ is used instead, so that no sum can round the end.
    const Vec2 wanted = t == 1.0f ? finish_ : start_ + cubic(rc1_, rc2_, rend_, t);
    target_->setPosition(drift_.apply(target_->position(), wanted));
}

ActionPtr BezierBy::clone() const {
    return std::make_shared<BezierBy>(duration_, c1_, c2_, end_);
}

BezierTo::BezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end) : BezierBy(seconds, c1, c2, end) {}

std::shared_ptr<BezierTo> BezierTo::create(float seconds, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_shared<BezierTo>(seconds, c1, c2, end);
}

void BezierTo::startWithTarget(Node* target) {
    // The base has to run first: it reads start_, which the lines below subtract. From x = 10 to
    // an absolute end of 110, rend_ becomes 100, while finish_ stays exactly 110.
    BezierBy::startWithTarget(target);
    rc1_ = c1_ - start_;
    rc2_ = c2_ - start_;
    rend_ = end_ - start_;
    finish_ = end_;
}

ActionPtr BezierTo::clone() const {
    return std::make_shared<BezierTo>(duration_, c1_, c2_, end_);
}

// --- ScaleTo / ScaleBy ---------------------------------------------------------------

ScaleTo::ScaleTo(float seconds, float sx, float sy) : toX_(sx), toY_(sy) {
    duration_ = seconds;
}

std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float s) {
    return std::make_shared<ScaleTo>(seconds, s, s);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float sx, float sy) {
    return std::make_shared<ScaleTo>(seconds, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    // No drift here: each update sets the scale from the start and end values alone, so a change
    // made by anything else during the run is overwritten.
    target_->setScaleX(lerp(fromX_, toX_, t));
    target_->setScaleY(lerp(fromY_, toY_, t));
}

ActionPtr ScaleTo::clone() const {
    return std::make_shared<ScaleTo>(duration_, toX_, toY_);
}

ScaleBy::ScaleBy(float seconds, float sx, float sy)
    : ScaleTo(seconds, sx, sy), byX_(sx), byY_(sy) {}

std::shared_ptr<ScaleBy> ScaleBy::create(float seconds, float s) {
    return std::make_shared<ScaleBy>(seconds, s, s);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float seconds, float sx, float sy) {
    return std::make_shared<ScaleBy>(seconds, sx, sy);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The end is worked out afresh on each start, from the scale the node has then. With a factor
    // of 1.5, a node at 2 goes to 3, and a second run takes it from 3 to 4.5.
    toX_ = fromX_ * byX_;
    toY_ = fromY_ * byY_;
}

ActionPtr ScaleBy::clone() const {
    // Uses the factors, since toX_ and toY_ hold finished products once the action has started.
    return std::make_shared<ScaleBy>(duration_, byX_, byY_);
}

// --- RotateBy / RotateTo -------------------------------------------------------------

RotateBy::RotateBy(float seconds, float degrees) : delta_(degrees) {
    duration_ = seconds;
}

std::shared_ptr<RotateBy> RotateBy::create(float seconds, float degrees) {
    return std::make_shared<RotateBy>(seconds, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->rotation();
    end_ = start_ + delta_;
    // The angle is used as it stands, with no wrapping, so repeated runs can carry it past 360.
    drift_.begin(start_);
}

void RotateBy::update(float t) {
    target_->setRotation(drift_.apply(target_->rotation(), lerp(start_, end_, t)));
}

ActionPtr RotateBy::clone() const {
    return std::make_shared<RotateBy>(duration_, delta_);
}

RotateTo::RotateTo(float seconds, float degrees) : RotateBy(seconds, 0.0f), to_(degrees) {}

std::shared_ptr<RotateTo> RotateTo::create(float seconds, float degrees) {
    return std::make_shared<RotateTo>(seconds, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Only the end differs from RotateBy. From 350 to 10 degrees the node turns back through 340,
    // passing 180 halfway.
    end_ = to_;
}

ActionPtr RotateTo::clone() const {
    return std::make_shared<RotateTo>(duration_, to_);
}

// --- FadeTo / FadeIn / FadeOut -------------------------------------------------------

FadeTo::FadeTo(float seconds, uint8_t opacity) : to_(opacity) {
    duration_ = seconds;
}

std::shared_ptr<FadeTo> FadeTo::create(float seconds, uint8_t opacity) {
    return std::make_shared<FadeTo>(seconds, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at the start of the run, not at construction, so a fade placed after another one
    // continues from where that left off.
    from_ = target->opacity();
}

void FadeTo::update(float t) {
    target_->setOpacity(lerpByte(from_, to_, t));
}

ActionPtr FadeTo::clone() const {
    return std::make_shared<FadeTo>(duration_, to_);
}

// Rises from the opacity the node has at the start, not from 0; a node already at 255 shows no
// change.
FadeIn::FadeIn(float seconds) : FadeTo(seconds, 255) {}
std::shared_ptr<FadeIn> FadeIn::create(float seconds) {
    return std::make_shared<FadeIn>(seconds);
}
ActionPtr FadeIn::clone() const {
    return std::make_shared<FadeIn>(duration_);
}

FadeOut::FadeOut(float seconds) : FadeTo(seconds, 0) {}
std::shared_ptr<FadeOut> FadeOut::create(float seconds) {
    return std::make_shared<FadeOut>(seconds);
}
ActionPtr FadeOut::clone() const {
    return std::make_shared<FadeOut>(duration_);
}

// --- TintTo --------------------------------------------------------------------------

TintTo::TintTo(float seconds, Color3 color) : to_(color) {
    duration_ = seconds;
}

std::shared_ptr<TintTo> TintTo::create(float seconds, Color3 color) {
    return std::make_shared<TintTo>(seconds, color);
}

std::shared_ptr<TintTo> TintTo::create(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    return std::make_shared<TintTo>(seconds, Color3{r, g, b});
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->color();
}

void TintTo::update(float t) {
    // Each channel blends on its own: red (255, 0, 0) to blue (0, 0, 255) is (128, 0, 128)
    // halfway.
    target_->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

ActionPtr TintTo::clone() const {
    return std::make_shared<TintTo>(duration_, to_);
}

// --- DelayTime -----------------------------------------------------------------------

DelayTime::DelayTime(float seconds) {
    // The duration is all this action has; its update leaves the node alone.
    duration_ = seconds;
}

std::shared_ptr<DelayTime> DelayTime::create(float seconds) {
    return std::make_shared<DelayTime>(seconds);
}

ActionPtr DelayTime::clone() const {
    return std::make_shared<DelayTime>(duration_);
}

}  // namespace fen
