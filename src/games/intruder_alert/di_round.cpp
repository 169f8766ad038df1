/*
 * Runs the rules of a round without drawing anything. start() sends the spaceship in, and frame()
 * then runs the per-frame ticks and advances the timed moves, whose arrivals chain the steps:
 * ship, bars, brackets, question, buttons, falling alien. A landing or a blast leads to the next
 * question or to an ending. optionClicked() brings in the player's answer. Sounds, records and the
 * final result collect in events_ until takeEvents() removes them. phase_ ends at Ended, after
 * which frame() does nothing.
 */
#include "games/intruder_alert/di_round.h"

#include <algorithm>
#include <cstdio>

namespace fen::games::intruder_alert::di {

// Phase of the health glow's sine. It lives outside the class and no round resets it, so the glow
// carries on from one round to the next.
float yp_glow = 0;

namespace {
// The full slide takes one second; menuOut() uses this speed to shorten the trip when the menu is
// only partly in.
constexpr float kMenuOutSpeed = (kMenuInX - kMenuOutX) / 1.0f;  // points a second
constexpr fen::Vec2 kShipIn{300, kSpaceshipY}, kShipOut{-300, kSpaceshipY};
}  // namespace

// after is a hold at the target once the movement is done; advance() reports the end only when the
// hold has passed too.
Move Move::make(fen::Vec2 from, fen::Vec2 to, float seconds, float after) {
    Move m;
    m.from = from;
    m.to = to;
    m.seconds = seconds;
    m.after = after;
    m.active = true;
    return m;
}

fen::Vec2 Move::at() const {
    // A move without duration counts as already there, which also avoids dividing by zero. The
    // clamp keeps the point on the target during the hold.
    const float t = seconds <= 0 ? 1.0f : std::clamp(elapsed / seconds, 0.0f, 1.0f);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

bool Move::advance(float dt) {
    if (!active) return false;
    elapsed += dt;
    // With seconds 1 and after 0.5, at() reaches the target at 1.0 but the move finishes at 1.5.
    // The small margin absorbs rounding in the summed frame times. True is returned once, on the
    // finishing call.
    if (elapsed + 1e-6f < seconds + after) return false;
    elapsed = seconds + after;
    active = false;
    return true;
}

DIRound::DIRound(RandomSource random) : random_(std::move(random)) {
    // Equal ends make at() return this off-screen point whatever the elapsed time, until the entry
    // sequence assigns real moves.
    healthBar_.from = healthBar_.to = {-300, 20};
    progressBar_.from = progressBar_.to = {-125, 999};
    holder_.from = holder_.to = {-100, 480};
}

void DIRound::start() {
    // StartGameAnimation
    spaceship_ = Move::make(ship_, kShipIn, 1.0f, 0.5f);
    events_.sounds.push_back(kSoundMove);
}

DIEvents DIRound::takeEvents() {
    DIEvents out = std::move(events_);
    // A moved-from object keeps its plain flags, so the fresh value is needed to clear handOff and
    // won as well as the lists.
    events_ = DIEvents{};
    return out;
}

std::string DIRound::scoreText() const {
    char scr[32];
    std::snprintf(scr, sizeof scr, "Score : %d", score_);
    return scr;
}

fen::Vec2 DIRound::spaceshipPosition() const {
    // Between flights ship_ holds the position, which Update() keeps bobbing.
    return spaceship_.active ? spaceship_.at() : ship_;
}

float DIRound::progressFillScale() const {
    // The bar counts down the aliens: full before the first question, empty at the last. With a
    // limit of twenty, the fifth question leaves 0.75.
    return 1.0f - static_cast<float>(m_nQuestionCount) / static_cast<float>(kQuestionLimit);
}

float DIRound::leftBracketX() const {
    // The pair moves in mirror image: at a sine of 1 the brackets stand at -121 and 121, at -1
    // they stand at -129 and 129.
    return -125.0f + 4.0f * std::sin(bracketPhase_);
}
float DIRound::rightBracketX() const {
    return 125.0f - 4.0f * std::sin(bracketPhase_);
}

std::string DIRound::alienFrame() const {
    char name[32];
    if (blasting_) {
        // Held at the last blast frame, since the clock can run past the end before the blast is
        // closed. The idle animation below wraps around instead.
        const int i =
            std::min(static_cast<int>(blastClock_ / kBlastFrameSeconds), kBlastFrames - 1);
        std::snprintf(name, sizeof name, "%d.png", i + 1);
    } else {
        const int i = static_cast<int>(alienClock_ / kAlienFrameSeconds) % kAlienFrames;
        std::snprintf(name, sizeof name, "Para_An_%d.png", i + 1);
    }
    return name;
}

std::string DIRound::beamFrame() const {
    char name[32];
    std::snprintf(name, sizeof name, "ring_%d.png",
                  static_cast<int>(beamClock_ / kBeamFrameSeconds) % kBeamFrames + 1);
    return name;
}

// ------------------------------------------------------------------------- the frame

void DIRound::frame(float dt) {
    if (phase_ == DIPhase::Ended) return;
    // Interval callbacks first, at most once a frame each.
    if (loopRunning_) Update();
    // Update() may just have lost the round, and no other callback may run after that.
    if (phase_ == DIPhase::Ended) return;
    if (healthRunning_) healthBarCallback();
    if (zoomRunning_) onZoomUpdate();

    // Then the running moves and animations.
    if (spaceship_.active && spaceship_.advance(dt)) {
        // Stored because the move is now inactive and spaceshipPosition() falls back to ship_.
        ship_ = spaceship_.to;
        // The same move serves the arrival and the winning departure; the phase tells which one
        // has finished.
        if (phase_ == DIPhase::Leaving) {
            handOff(true);  // onSpaceShipOut
            return;
        }
        onSpaceShipIn();
    }
    // Nothing waits for the health bar. The progress bar, with its extra half second, triggers the
    // next step.
    if (healthBar_.active) healthBar_.advance(dt);
    if (progressBar_.active && progressBar_.advance(dt)) onSpaceHealthBarIn();
    if (holder_.active && holder_.advance(dt)) onTargetAreaIn();

    if (menu_.active && menu_.advance(dt)) {
        menuX_ = menu_.to.x;
        // These flags say what the finished slide leads to. The first is cleared before menuIn()
        // starts the next slide, so the change from out to in happens once.
        if (menuInAfterOut_) {
            menuInAfterOut_ = false;
            menuIn();
        } else if (menuInFinishes_) {
            menuInFinishes_ = false;
            onOptionsIn();
        }
    }

    if (alienAlive_ && !blasting_) alienClock_ += dt;
    // The beam flies on even if its alien lands meanwhile; shootOver() sorts out such late
    // arrivals.
    if (beam_.active) {
        beamClock_ += dt;
        if (beam_.advance(dt)) shootOver();
    }
    if (blasting_) {
        blastClock_ += dt;
        if (blastClock_ + 1e-6f >= kBlastFrames * kBlastFrameSeconds) blastAnimationOver();
    }
    // blastAnimationOver() can lose the round on the last alien.
    if (phase_ == DIPhase::Ended) return;
    if (icon_.active && icon_.advance(dt)) onPowerUpFalledDown();
}

// ------------------------------------------------------------------ entry sequence

void DIRound::onSpaceShipIn() {
    barsShown_ = true;
    // Ship, bars and brackets each take 1.5 seconds including their holds, so the first question
    // comes about 4.5 seconds after start().
    healthBar_ = Move::make({-300, 20}, {300, 20}, 1.0f);
    progressBar_ = Move::make({-125, 999}, {455, 999}, 1.0f, 0.5f);
}

void DIRound::onSpaceHealthBarIn() {
    holderShown_ = true;
    holder_ = Move::make({-100, 480}, {430, 480}, 1.0f, 0.5f);
    // From here the drain callback runs on every frame until handOff(), including during blasts
    // and icon falls.
    healthRunning_ = true;
}

void DIRound::onTargetAreaIn() {
    phase_ = DIPhase::Playing;
    isRunning_ = true;
    ChangeQuestion();
}

// ------------------------------------------------------------------------ questions

void DIRound::ChangeQuestion() {
    ++m_nQuestionCount;
    const int n = m_nQuestionCount;
    // Questions 1 to 5 fall slowly, 6 to 15 at medium speed and the rest fast.
    fallSpeed_ = n <= 5 ? kFallSlow : n <= 15 ? kFallMedium : kFallFast;
    // The bomb test must come first: every multiple of twice the period is also a multiple of the
    // period and would otherwise become a box.
    if (n % (2 * kSpecialPeriod) == 0)
        special_ = Special::Bomb;
    else if (n % kSpecialPeriod == 0)
        special_ = Special::Box;
    else
        special_ = Special::None;
    if (special_ != Special::None) events_.sounds.push_back(kSoundSpecial);

    alienAlive_ = true;
    blasting_ = false;
    alien_ = kAlienStart;
    alienClock_ = 0;

    question_ = createQuestion(random_);
    if (special_ != Special::None) {
        // startZoomAction
        zoomTarget_ = true;
        zoomPhase_ = 1.0f;
        zoomPhaseShown_ = 0;
        zoomRunning_ = true;
    }
    // Per-question state. Leaving recorded_ set would suppress the record of an unanswered
    // landing.
    isAnswered_ = false;
    recorded_ = false;
    inTargetZone_ = false;

    menuEnabled_ = false;
    menuOut(true);
}

void DIRound::menuOut(bool thenIn) {
    const fen::Vec2 at = menuPosition();
    // Cancels the arrival step of a slide in that is being replaced, so onOptionsIn() cannot run
    // while the menu leaves.
    menuInFinishes_ = false;
    menuInAfterOut_ = thenIn;
    // Already out, as on the first question: there is no distance to travel, so the slide in
    // starts at once.
    if (at.x <= kMenuOutX) {
        menu_.active = false;
        menuX_ = kMenuOutX;
        if (thenIn) {
            menuInAfterOut_ = false;
            menuIn();
        }
        return;
    }
    // Starts from the menu's current place, so a new question can take over a slide still under
    // way. A menu halfway out needs half a second.
    menu_ = Move::make(at, {kMenuOutX, kMenuY}, (at.x - kMenuOutX) / kMenuOutSpeed);
}

void DIRound::menuIn() {
    menu_ = Move::make({kMenuOutX, kMenuY}, {kMenuInX, kMenuY}, 1.0f);
    menuInFinishes_ = true;
}

void DIRound::onOptionsIn() {
    menuEnabled_ = true;
    loopRunning_ = true;  // startGameLoop: the alien falls once the buttons are in
}

void DIRound::stopZoomAction() {
    zoomRunning_ = false;
    zoomPhase_ = 0;
    zoomTarget_ = false;
}

// ------------------------------------------------------------------------ loop tick

void DIRound::Update() {
    if (!isRunning_) return;
    // The fall is a fixed step per call and is not scaled by the frame time.
    alien_.y -= fallSpeed_;
    if (alien_.y <= kLandingY) {
        loopRunning_ = false;
        if (special_ != Special::None) stopZoomAction();
        // An answer fired just before the landing already made this question's record.
        if (!recorded_) addRecord("-", 1);
        // The last alien's landing ends the round without being counted as a miss.
        if (m_nQuestionCount >= kQuestionLimit) {
            GameWin();
            return;
        }
        ++missCount_;
        // The drain is taken on every frame and grows with each miss: after the third landing it
        // is three steps a frame.
        healthDrain_ = static_cast<float>(missCount_) * kDrainStep;
        alienAlive_ = false;
        // loopRunning_ stays off until the new buttons are in, but the rest of this tick still
        // runs, now with the new alien at its start.
        ChangeQuestion();
    }

    // A bob of 3 points either way. One cycle takes 126 ticks (126 * 0.05 = 6.3), and the hover
    // sound plays at the end of each.
    hoverPhase_ += 0.05f;
    ship_ = {kShipIn.x, kSpaceshipY + 3.0f * std::sin(hoverPhase_)};
    if (hoverPhase_ >= 6.28f) {
        hoverPhase_ = 0;
        events_.sounds.push_back(kSoundHover);
    }

    if (health_ <= 0) {
        GameLose();
        return;
    }
    inTargetZone_ = alien_.y >= kZoneBottom && alien_.y <= kZoneTop;
    // Before the shot arrives, an alien in the zone shows the red pair and shakes it faster, 1.5 a
    // tick against 0.2.
    if (inTargetZone_ && !isAnswered_) {
        bracketPhase_ += 1.5f;
        redBrackets_ = true;
    } else {
        bracketPhase_ += 0.2f;
        redBrackets_ = false;
    }
}

void DIRound::healthBarCallback() {
    // The drain is set to exactly 0, never worked down to it, so the equality test is reliable.
    if (healthDrain_ == 0) {
        glowOpacity_ = 0;
    } else {
        yp_glow += 0.1f;
        // The sine swings the value between 1 and 255, so it already fits a byte.
        glowOpacity_ = static_cast<int>(127.0f * std::sin(yp_glow) + 128.0f) & 0xff;
    }
    // Never below empty: a negative fill would draw the bar mirrored.
    health_ = std::max(0.0f, health_ - healthDrain_);
}

void DIRound::onZoomUpdate() {
    // The shown phase is the value before the step: the first call shows the 1.0 set by
    // ChangeQuestion(), the next 1.2.
    zoomPhaseShown_ = zoomPhase_;
    zoomPhase_ += 0.2f;
}

// -------------------------------------------------------------------------- answers

void DIRound::optionClicked(int n) {
    // Clearing menuEnabled_ right after this check allows one shot per question; a second click is
    // dropped here.
    if (!menuEnabled_ || phase_ != DIPhase::Playing || n < 1 || n > kOptionCount) return;
    menuEnabled_ = false;
    chosenIndex_ = n - 1;
    // shoot
    beam_ = Move::make(kBeamStart, kBeamEnd, kBeamSeconds);
    beamClock_ = 0;
    // Remembered so that shootOver() can tell whether the alien it was fired at is still the
    // current one.
    beamQuestion_ = m_nQuestionCount;
    menuOut(false);
    // The result is 0 for the right option and 1 for a wrong one, judged when fired. Whether the
    // alien is in the zone matters only when the beam arrives.
    addRecord(question_.optionText(chosenIndex_), chosenIndex_ == question_.correctIndex ? 0 : 1);
    events_.sounds.push_back(kSoundBeam);
}

void DIRound::addRecord(const std::string& given, int result) {
    DIRecord r{question_.questionText(), question_.answerText(), given, result};
    // Stored twice: records_ keeps the history of the round, while the copy in events_ is handed
    // to the scene and cleared.
    records_.push_back(r);
    events_.records.push_back(std::move(r));
    recorded_ = true;
}

void DIRound::shootOver() {
    // A beam that arrives after its alien landed (or after the round ended) has nothing to
    // hit: the next alien is not its target.
    if (beamQuestion_ != m_nQuestionCount || !alienAlive_ || blasting_ ||
        phase_ != DIPhase::Playing)
        return;
    // Turns the red brackets off at the next Update(). An alien that was not hit falls on at
    // kFallMissed, and its landing counts as a miss.
    isAnswered_ = true;
    if (inTargetZone_ && chosenIndex_ == question_.correctIndex)
        destroyPlayer();
    else
        fallSpeed_ = kFallMissed;
}

void DIRound::destroyPlayer() {
    blasting_ = true;
    // The loop tick that would turn the brackets back is stopped now: no alien is left in
    // the zone to warn about.
    redBrackets_ = false;
    blastClock_ = 0;
    alien_.y += kBlastRise;
    if (special_ != Special::None) {
        iconKind_ = special_;
        // Taken after the rise above, so the icon starts 20 points over the blast.
        iconAt_ = {alien_.x, alien_.y + 20};
        iconShown_ = true;
        stopZoomAction();
    }
    // Stops the fall and the health test, but not the drain. Health may therefore run out during
    // the blast, which is why the steps after it check health_ again.
    loopRunning_ = false;
    events_.sounds.push_back(kSoundBlast);
}

void DIRound::blastAnimationOver() {
    blasting_ = false;
    alienAlive_ = false;
    if (special_ != Special::None) {
        // With a special alien, the points and the next question wait until the icon has landed.
        icon_ = Move::make(iconAt_, {iconAt_.x, kIconFloorY}, 1.0f);
        return;
    }
    score_ += kPointsPlain;
    if (m_nQuestionCount < kQuestionLimit)
        ChangeQuestion();
    else if (health_ <= 0)
        GameLose();
    else
        GameWin();
}

void DIRound::onPowerUpFalledDown() {
    iconShown_ = false;
    iconAt_ = icon_.to;
    if (m_nQuestionCount >= kQuestionLimit) {
        if (health_ <= 0)
            GameLose();
        else
            GameWin();
        return;
    }
    if (iconKind_ == Special::Box) {
        // missCount stays: the next landing drains at the rate of all misses so far.
        health_ = health_ > 0 ? std::min(health_ + kBoxHealth, 1.0f) : health_;
        healthDrain_ = 0;
    } else {
        healthDrain_ = 0;
        // A bomb also forgets the misses. After two misses and a bomb the next landing drains one
        // step a frame; after a box it would drain three.
        missCount_ = 0;
    }
    score_ += kPointsSpecial;
    // Health that ran out while the icon fell has lost the round: a box cannot undo it.
    if (health_ <= 0) {
        GameLose();
        return;
    }
    ChangeQuestion();
}

// -------------------------------------------------------------------------- endings

void DIRound::GameWin() {
    // The win is handed off only when the spaceship has left, two seconds later. The health may go
    // on draining until then, but with the loop stopped nothing tests it, so the win stands.
    phase_ = DIPhase::Leaving;
    alienAlive_ = false;
    blasting_ = false;
    loopRunning_ = false;
    stopZoomAction();
    // Nothing more to answer while the spaceship flies off, and no alien to warn about.
    menuEnabled_ = false;
    redBrackets_ = false;
    spaceship_ = Move::make(spaceshipPosition(), kShipOut, 2.0f);
}

void DIRound::GameLose() {
    // A loss has no departure flight; the round ends on the spot.
    handOff(false);
}

void DIRound::handOff(bool won) {
    // Only the first ending counts, so a later call cannot change the result already queued.
    if (phase_ == DIPhase::Ended) return;
    phase_ = DIPhase::Ended;
    loopRunning_ = healthRunning_ = zoomRunning_ = false;
    menuEnabled_ = false;
    // The scene finds this at its next takeEvents() and closes the round with the score.
    events_.handOff = true;
    events_.won = won;
}

}  // namespace fen::games::intruder_alert::di
