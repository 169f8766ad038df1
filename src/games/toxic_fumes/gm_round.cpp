/*
 * Runs a round as a state machine: Opening grows the robots, Playing takes touches and moves
 * everything, Ended ignores frames, ticks and touches. Three inputs drive it after start():
 * frame() for motion, clock and meter, cloudTick() for smoke and clouds, and the touch calls for
 * typing and catching the bin. A completed answer is judged inside the touch that completes it,
 * and this changes the meter, score, flashes and cloud pace that the other two inputs go on from.
 * Whatever the caller must carry out gathers in events_ until takeEvents() collects it.
 */
#include "games/toxic_fumes/gm_round.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fen::games::toxic_fumes::gm {

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr float kSpinStep = 0.3f;
constexpr double kStep = 0.5;
constexpr double kGrowStep = 0.01;
constexpr double kPressedScale = 1.2;
constexpr float kBinSpin = 5;
constexpr double kBinStep = 0.01;
constexpr int kFlashFull = 255;
constexpr int kSmokeStep = 3;
constexpr double kSpeedUpEvery = 0.7;
constexpr double kSpawnFloor = 2.0;
constexpr double kSpawnAfterRight = 10.0;
// The question area at the cockpit's window, which the robots keep out of.
constexpr float kAreaLeft = 365, kAreaMiddle = 512, kAreaRight = 630, kAreaTop = 250;

// The remainder of a negative number is negative in C++, hence the added turn: -30 becomes 330,
// and 390 becomes 30.
int normalised(int degrees) {
    return ((degrees % 360) + 360) % 360;
}

struct BinPath {
    fen::Vec2 from, to;
};
constexpr BinPath kBinPaths[4] = {{{0, 300}, {768, 700}},
                                  {{0, 500}, {768, -100}},
                                  {{1124, 300}, {256, 700}},
                                  {{1124, 500}, {256, -100}}};

}  // namespace

// Projects both half sides onto each axis; the absolute values make the direction of rotation
// irrelevant. An 84 x 96 picture turned by 90 degrees gives a box 96 wide and 84 high.
fen::Rect turnedBox(fen::Vec2 centre, fen::Size size, float rotation, double scale) {
    const double a = rotation * kDegrees;
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const auto hw = static_cast<float>(scale * (size.width / 2 * c + size.height / 2 * s));
    const auto hh = static_cast<float>(scale * (size.width / 2 * s + size.height / 2 * c));
    return {centre.x - hw, centre.y - hh, 2 * hw, 2 * hh};
}

// A quadratic Bezier curve through the shared control point: path 0 at t = 0.5 is (448, 400). Past
// t = 1 the same formula carries on beyond the end point, which the bin's flight relies on.
fen::Vec2 binPathPoint(int path, double t) {
    const BinPath& p = kBinPaths[std::clamp(path, 0, 3)];
    const double u = 1 - t;
    auto at = [&](float a, float c, float b) {
        return static_cast<float>(u * u * a + 2 * u * t * c + t * t * b);
    };
    return {at(p.from.x, kBinControl.x, p.to.x), at(p.from.y, kBinControl.y, p.to.y)};
}

// A mode other than addition is played as division.
GMRound::GMRound(int mode, RandomSource random, GMSizes sizes, double cloudLifetime)
    : mode_(mode == kModeAddition ? kModeAddition : kModeDivision),
      random_(std::move(random)),
      sizes_(sizes),
      cloudLifetime_(cloudLifetime) {}

void GMRound::start() {
    addCans();
    startNewQuestion();
}

void GMRound::addCans() {
    std::array<fen::Vec2, 18> grid;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            grid[static_cast<size_t>(r * 6 + c)] = {150.0f + 150.0f * static_cast<float>(c),
                                                    300.0f + 120.0f * static_cast<float>(r)};
    // Shuffles the 18 places and gives the robots the first 11, so no two share one. Neighbours
    // are at least 120 apart, beyond kTouchDistance, and the whole grid lies above the question
    // area.
    for (size_t i = grid.size() - 1; i > 0; --i)
        std::swap(grid[i], grid[static_cast<size_t>(random_() % static_cast<long>(i + 1))]);
    for (size_t i = 0; i < kRobots; ++i) {
        Robot& robot = robots_[i];
        robot.position = grid[i];
        robot.scale = 0;
        robot.rotation = static_cast<float>(random_() % 100);
        robot.heading = static_cast<int>(random_() % 360);
    }
    // Drawn in a loop of its own, after all rotations and headings; merging the loops would change
    // what a fixed random sequence produces.
    for (int i = 0; i < kRobots; ++i) {
        const int base = i < 3 ? 1000 : (i == 3 || i >= 8) ? 100 : 500;
        robots_[static_cast<size_t>(i)].startDelay =
            static_cast<double>(base + random_() % 2000) / 1000.0;
    }
}

void GMRound::startNewQuestion() {
    typed_.clear();
    question_ = drawQuestion(mode_, random_);
}

void GMRound::setQuestion(const GMQuestion& q) {
    question_ = q;
    typed_.clear();
}

// Raises no cloudsMade event and does not check kMaxClouds.
void GMRound::addClouds(int n) {
    for (int i = 0; i < n; ++i) clouds_.push_back({nextCloud_++, {512, 300}, 0});
}

std::string GMRound::scoreText() const {
    return "Score: " + std::to_string(score_);
}

// Runs from 1 down to 0, for example 0.75 at 45 seconds; the clamp covers a last frame that
// overshoots the round.
float GMRound::timeBarScale() const {
    return static_cast<float>(std::max(0.0, 1 - clock_ / kRoundSeconds));
}

fen::Rect GMRound::robotBox(int i) const {
    const Robot& r = robots_[static_cast<size_t>(i)];
    return turnedBox(r.position, sizes_.robot, r.rotation,
                     r.pressed ? kPressedScale : std::min(r.scale, 1.0));
}

// Where boxes overlap, the robot with the lowest index wins.
int GMRound::robotAt(fen::Vec2 p) const {
    for (int i = 0; i < kRobots; ++i)
        if (robotBox(i).contains(p)) return i;
    return -1;
}

fen::Rect GMRound::binBox() const {
    return turnedBox(binAt_, sizes_.bin, binRotation_, 1);
}

fen::Rect GMRound::clearKeyBox() const {
    return turnedBox(kClearKeyAt, sizes_.clearKey, 0, 1);
}

void GMRound::frame(double dt) {
    if (phase_ == GMPhase::Opening) {
        playInitAnim(dt);
        return;
    }
    if (phase_ != GMPhase::Playing) return;
    updateCans();
    // UpdateHealth
    clock_ += dt;
    // Either ending returns at once, so the flashes and the bin stay as they were on the last
    // frame.
    if (clock_ >= kRoundSeconds) {
        gameOver();
        return;
    }
    // UpdateToxicMeter
    meter_ += dt / kRoundSeconds;
    // From empty and with no answers, the meter passes 0.99 after about 178.2 seconds, just before
    // the clock would end the round.
    if (meter_ > kMeterFull) {
        gameOver();
        return;
    }
    // UpdateGlow: the right flash fades first, then the wrong one.
    if (rightFlash_ > 0)
        --rightFlash_;
    else if (wrongFlash_ > 0)
        --wrongFlash_;
    updatePowerUps(dt);
}

void GMRound::playInitAnim(double dt) {
    clock_ += dt;
    bool allGrown = true;
    for (int i = 0; i < kRobots; ++i) {
        Robot& r = robots_[static_cast<size_t>(i)];
        // The first five robots grow from the first frame, the others once their delay has passed.
        // At 0.01 a frame, growing takes about a hundred frames.
        if (r.scale < 1 && (i < 5 || clock_ >= r.startDelay))
            r.scale = std::min(1.0, r.scale + kGrowStep);
        if (r.scale < 1) allGrown = false;
    }
    if (allGrown) {
        // The clock also timed the opening, so it starts again to give play its full 180 seconds.
        clock_ = 0;
        phase_ = GMPhase::Playing;
    }
}

// Spin and travel are fixed amounts per frame and do not depend on dt. Robots are handled one
// after another, so a robot meets some that have already moved in this frame and some that have
// not.
void GMRound::updateCans() {
    for (int i = 0; i < kRobots; ++i) {
        Robot& r = robots_[static_cast<size_t>(i)];
        r.rotation += kSpinStep;
        if (r.rotation >= 360) r.rotation = 0;
        double a = r.heading * kDegrees;
        r.position.x += static_cast<float>(kStep * std::cos(a));
        r.position.y += static_cast<float>(kStep * std::sin(a));
        const float x = r.position.x, y = r.position.y;
        // Out of the question area and off the walls, each turn only while heading into
        // them: a robot that has turned is not turned back while it is still over the line.
        if (x > kAreaLeft && x < kAreaRight && y < kAreaTop) {
            // 360 - h flips the vertical direction, while 180 - h and 540 - h flip the horizontal
            // one. A robot at x = 400 heading 300 turns to 60, then to 120, and leaves up and to
            // the left.
            if (std::sin(a) < 0) r.heading = 360 - r.heading;
            a = r.heading * kDegrees;
            if (x < kAreaMiddle && std::cos(a) > 0)
                r.heading = 180 - r.heading;
            else if (x >= kAreaMiddle && std::cos(a) < 0)
                r.heading = 540 - r.heading;
        }
        // The angle is taken afresh before each test, because an earlier turn may have changed the
        // heading; a stale one could turn the robot back.
        a = r.heading * kDegrees;
        if (x < kLeft && std::cos(a) < 0)
            r.heading = 540 - r.heading;
        else if (x > kRight && std::cos(a) > 0)
            r.heading = 180 - r.heading;
        a = r.heading * kDegrees;
        if (y < kBottom && std::sin(a) < 0)
            r.heading = -r.heading;
        else if (y > kTop && std::sin(a) > 0)
            r.heading = 360 - r.heading;
        r.heading = normalised(r.heading);
        // Each pair comes up twice a frame, once from either side; the closing test below keeps
        // the second visit from undoing the first.
        for (int j = 0; j < kRobots; ++j) {
            if (j == i) continue;
            Robot& o = robots_[static_cast<size_t>(j)];
            const double dx = o.position.x - r.position.x, dy = o.position.y - r.position.y;
            if (static_cast<int>(std::sqrt(dx * dx + dy * dy)) >= kTouchDistance) continue;
            // Only a pair that is still closing in bounces: once turned it moves apart and
            // is left alone while it is close, instead of flipping on every frame.
            const double ai = r.heading * kDegrees, aj = o.heading * kDegrees;
            // The separation times the relative velocity, negative while the distance shrinks.
            // With dx = 60, dy = 0 and headings 0 and 180 it is -120; after the bounce it is 120.
            const double closing =
                dx * (std::cos(aj) - std::cos(ai)) + dy * (std::sin(aj) - std::sin(ai));
            if (closing >= 0) continue;
            // The pair seen from both robots in the same frame: each turns back the way it came.
            r.heading = -r.heading;
            // Taken together, the assignments turn both robots by 180 degrees: headings 30 and 200
            // end as 210 and 20.
            o.heading = 180 - o.heading;
            o.heading = normalised(-o.heading);
            r.heading = normalised(180 - r.heading);
        }
    }
}

// The wait is measured in seconds but the flight in frames, 0.01 of t each, so a bin nobody
// catches flies for about 500 frames. The wait starts again only when the flight ends or the bin
// is caught.
void GMRound::updatePowerUps(double dt) {
    if (!binFlying_) {
        binTimer_ += dt;
        if (binTimer_ >= kBinEvery) {
            binFlying_ = true;
            binT_ = 0;
            binPath_ = static_cast<int>(random_() % 4);
            binAt_ = binPathPoint(binPath_, 0);
        }
        return;
    }
    binRotation_ += kBinSpin;
    if (binRotation_ >= 360) binRotation_ -= 360;
    binAt_ = binPathPoint(binPath_, binT_);
    binT_ += kBinStep;
    if (binT_ > kBinFlightEnds) {
        // Only x goes back to the waiting place; y keeps its last value until the next launch sets
        // both.
        binAt_.x = kBinWaiting.x;
        binFlying_ = false;
        binTimer_ = 0;
    }
}

void GMRound::cloudTick(double dt) {
    if (phase_ != GMPhase::Playing) return;
    if (!smokeClearing_) {
        smoke_ = std::min(255, smoke_ + kSmokeStep);
    } else {
        smoke_ = std::max(0, smoke_ - kSmokeStep);
        // Smoke moves in threes between 0 and 255, so clearing stops at 3 or 0 and the smoke then
        // thickens again.
        if (smoke_ < 6) smokeClearing_ = false;
    }
    // A cloud that has finished has removed itself: it no longer counts or can be cleared.
    for (Cloud& c : clouds_) c.age += dt;
    // Clouds join at the back with age 0 and all age alike, so the front one is the oldest and
    // checking it is enough.
    while (!clouds_.empty() && clouds_.front().age >= cloudLifetime_) {
        events_.cloudsGone.push_back(clouds_.front().id);
        clouds_.pop_front();
    }
    // With ten clouds both timers below stand still, and they go on from where they were once one
    // has gone.
    if (static_cast<int>(clouds_.size()) >= kMaxClouds) return;
    spawnTimer_ += dt;
    if (spawnTimer_ > spawnInterval_) {
        const auto x = static_cast<float>(20 + random_() % 900);
        const auto y = static_cast<float>(150 + random_() % 400);
        clouds_.push_back({nextCloud_++, {x, y}, 0});
        events_.cloudsMade.push_back(clouds_.back());
        spawnTimer_ = 0;
    }
    // This timer also runs while speedUp_ is off, so the first cut after a wrong answer may come
    // on the next tick. Each cut takes 0.1 off the interval, down to 2 seconds.
    speedUpTimer_ += dt;
    if (speedUp_ && speedUpTimer_ > kSpeedUpEvery) {
        spawnInterval_ = std::max(kSpawnFloor, spawnInterval_ - 0.1);
        speedUpTimer_ = 0;
    }
}

void GMRound::touchBegan(fen::Vec2 p) {
    // Before the numbers show there is nothing to type for.
    if (phase_ != GMPhase::Playing) return;
    // The bin is tested first, so a tap on it neither types nor clears, even over a robot or the
    // key. The doubling it arms lasts until the next judged answer.
    if (binFlying_ && binBox().contains(p)) {
        binAt_.x = kBinWaiting.x;
        binFlying_ = false;
        binTimer_ = 0;
        powerUp_ = true;
        events_.sounds.push_back(kSoundBin);
        return;
    }
    // The clear key's tap is its own: it types no robot that drifts under it.
    if (clearKeyBox().contains(p)) {
        typed_ = clearCharacter(mode_, typed_);
        events_.sounds.push_back(kSoundButton);
        return;
    }
    const int i = robotAt(p);
    if (i < 0) return;
    typed_ = typeCharacter(mode_, typed_, i == kPointRobot ? '.' : static_cast<char>('0' + i));
    robots_[static_cast<size_t>(i)].pressed = true;
    events_.sounds.push_back(kSoundButton);
    if (readyToJudge(mode_, typed_, question_.answerText)) evaluateInput();
}

void GMRound::touchEnded() {
    if (phase_ != GMPhase::Playing) return;
    for (Robot& r : robots_) r.pressed = false;
}

void GMRound::removeOldestClouds(int n) {
    for (int k = 0; k < n && !clouds_.empty(); ++k) {
        events_.cloudsGone.push_back(clouds_.front().id);
        clouds_.pop_front();
    }
}

void GMRound::evaluateInput() {
    // The record and the cloud count are taken first, since the code below removes clouds and
    // startNewQuestion() replaces the question and the typed text.
    GMRecord rec{question_.questionText(), question_.answerText, typed_, 0};
    const int n = static_cast<int>(clouds_.size());
    if (typed_ == question_.answerText) {
        rightFlash_ = kFlashFull;
        wrongFlash_ = 0;
        speedUp_ = false;
        spawnInterval_ = kSpawnAfterRight;
        smokeClearing_ = true;
        if (!powerUp_) {
            // Whole-number division rounds down: of 10 clouds 3 go, of 2 none. The meter keeps
            // three eighths, so 0.8 falls to 0.3.
            removeOldestClouds(3 * n / 8);
            score_ += kPointsRight;
            meter_ *= kRightKeeps;
        } else {
            removeOldestClouds(n / 2);
            score_ += kPointsPowerUp;
            powerUp_ = false;
            meter_ *= 0.5;
        }
        events_.sounds.push_back(kSoundCorrect);
    } else {
        rec.result = 1;
        wrongFlash_ = kFlashFull;
        rightFlash_ = 0;
        speedUp_ = true;
        powerUp_ = false;
        // Not capped here: 0.95 becomes 1.05, and the next frame() ends the round.
        meter_ += kWrongAdds;
        events_.sounds.push_back(kSoundWrong);
    }
    records_.push_back(rec);
    events_.records.push_back(rec);
    startNewQuestion();
}

// The guard lets the hand-off be raised only once.
void GMRound::gameOver() {
    if (phase_ == GMPhase::Ended) return;
    phase_ = GMPhase::Ended;
    events_.handOff = true;
}

GMEvents GMRound::takeEvents() {
    GMEvents out = std::move(events_);
    // Moving copies the handOff flag without clearing it, so without this reset the hand-off would
    // be reported again on the next call.
    events_ = {};
    return out;
}

}  // namespace fen::games::toxic_fumes::gm
