/*
 * Shows a GMRound on screen and feeds it time and touches; the rules and the state live in the
 * round. PlayInitAnim drives it alone until the numbers show, then UpdateCans and UpdateClouds
 * take over. The ticks and the touch handlers end in apply(), which carries out the round's events
 * and copies its state onto the sprites and labels. When the round asks for the hand-off, apply()
 * calls GameOver, which passes the score to the frame.
 */
#include "games/toxic_fumes/garbage_menace.h"

#include <algorithm>
#include <string>

#include "games/game_random.h"
#include "platform/action/actions_interval.h"
#include "platform/audio/audio.h"
#include "platform/input/touch.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"

namespace fen::games::toxic_fumes {
// Set before the layer is made; init() puts it through knownMode with division as the fallback and
// works from mode_ afterwards.
int GarbageMenace::_currentMode = -1;

namespace {

constexpr const char* kFont = "Arial";
constexpr fen::Color3 kQuestionColour{240, 100, 50};
constexpr fen::Color3 kInputColour{50, 100, 240};
constexpr fen::Vec2 kCentre{512, 300};
constexpr fen::Vec2 kMeterAt{926, 336};
// The glass starts here and slides 198 points left to kMeterAt in 1.8 s, 110 points a second.
constexpr fen::Vec2 kMeterFrom{1124, 336};
constexpr float kMeterSlide = 1.8f;
constexpr float kMeterWidth = 0.6f;
constexpr fen::Vec2 kPausePoint{30, 560};

games::FrameSetup gmFrameSetup() {
    games::FrameSetup s;
    s.className = GarbageMenace::kClassName;
    s.gameId = 7;
    s.music = GarbageMenace::kMusic;
    // The next screen stops it as it starts.
    s.musicOutlivesScene = true;
    return s;
}

std::shared_ptr<fen::Sprite> spriteAt(const std::string& path, fen::Vec2 at) {
    auto sprite = fen::Sprite::create(path);
    sprite->setPosition(at);
    return sprite;
}

std::shared_ptr<fen::Label> label(fen::Vec2 at, fen::Color3 colour,
                                  fen::HAlign align = fen::HAlign::Center, float size = 30,
                                  fen::Size box = {100, 100}) {
    auto l = fen::Label::create("", kFont, size, box, align);
    l->setPosition(at);
    l->setColor(colour);
    return l;
}

std::string robotPicture(int i) {
    return "GarbageMenace/GB_" + std::to_string(i) + ".png";
}

}  // namespace

GarbageMenace::GarbageMenace() : GameFrame(gmFrameSetup()) {}

std::shared_ptr<GarbageMenace> GarbageMenace::create() {
    auto layer = fen::Node::make<GarbageMenace>();
    layer->init();
    return layer;
}

void GarbageMenace::init() {
    beginRound();
    mode_ =
        games::knownMode(_currentMode, {gm::kModeAddition, gm::kModeDivision}, gm::kModeDivision);
    // Seeded before anything is drawn, so a --seed run places the robots the same way.
    games::seedWithCurrentTime();

    background_ = spriteAt("GarbageMenace/GB_BG.png", kCentre);
    addChild(background_, 0);
    // Needs background_ as the robots' parent, and creates round_, which StartNewQuestion() and
    // apply() read further down.
    AddCans();
    bin_ = spriteAt("GarbageMenace/GB_GarbageCan_Glow.png", gm::kBinWaiting);
    // Bin, robots, smoke and gas are children of the background, so the positions the round gives
    // for them are in its coordinates.
    background_->addChild(bin_);

    meterFrame_ = spriteAt("GarbageMenace/GB_glass_bar.png", kMeterFrom);
    meterFrame_->setScaleX(kMeterWidth);
    const float h = meterFrame_->contentSize().height;
    // The fill stands at the glass's final place from the start, unseen at scale 0. Its anchor is
    // the bottom edge, so it grows upward from 2 points above the foot of the glass: with a height
    // of 400 that is 336 - 200 + 2 = 138.
    meterFill_ = spriteAt("GarbageMenace/GB_bar_fill.png", {kMeterAt.x, kMeterAt.y - h / 2 + 2});
    meterFill_->setAnchorPoint({0.5f, 0});
    meterFill_->setScaleX(kMeterWidth);
    meterFill_->setScaleY(0);
    addChild(meterFill_, 0);
    addChild(meterFrame_, 0);

    smoke_ = spriteAt("GarbageMenace/GB_smoke.png", kCentre);
    smoke_->setOpacity(0);
    background_->addChild(smoke_);

    cockpit_ = spriteAt("GarbageMenace/GB_cockpit.png", kCentre);
    addChild(cockpit_, 0);

    inputLabel_ = label({500, 90}, kInputColour, fen::HAlign::Right);
    addChild(inputLabel_, 1);
    firstLabel_ = label({512, 155}, kQuestionColour);
    addChild(firstLabel_, 2);
    secondLabel_ = label({502, 120}, kQuestionColour);
    addChild(secondLabel_, 3);
    ruleLabel_ = label({512, 140}, kQuestionColour);
    ruleLabel_->setString("--------");
    // The line between the two numbers belongs to the division layout alone.
    ruleLabel_->setVisible(mode_ == gm::kModeDivision);
    addChild(ruleLabel_, 2);
    StartNewQuestion();

    addPauseButton(
        "GarbageMenace/GB_pause_normal.png", "GarbageMenace/GB_pause_active.png", kPausePoint,
        [this] { PauseGame(); }, 1);
    scoreLabel_ = label({100, 530}, kQuestionColour, fen::HAlign::Center, 20, {200, 100});
    addChild(scoreLabel_, 2);

    schedule(&GarbageMenace::PlayInitAnim, 0.01f);
    meterFrame_->runAction(fen::MoveTo::create(kMeterSlide, kMeterAt));
    setTouchEnabled(true, 0, false);

    gas_ = fen::ParticleBatchNode::create("GarbageMenace/SpinningPeas.png", kGasCapacity);
    background_->addChild(gas_);

    powerUpGlow_ = spriteAt("GarbageMenace/GB_screenGlow.png", {510, 133});
    powerUpGlow_->setVisible(false);
    addChild(powerUpGlow_, 0);
    clearKey_ = spriteAt("GarbageMenace/GB_clearBtn.png", gm::kClearKeyAt);
    addChild(clearKey_, 0);
    rightFlash_ = spriteAt("GarbageMenace/GB_correct_circle.png", {883, 113});
    rightFlash_->setOpacity(0);
    addChild(rightFlash_, 0);
    wrongFlash_ = spriteAt("GarbageMenace/GB_wrong_circle.png", {883, 113});
    wrongFlash_->setOpacity(0);
    addChild(wrongFlash_, 0);

    timeBar_ = spriteAt("GarbageMenace/GB_gbg_lineRed.png", {719, 55});
    // Anchored at the right end, so as its scale falls the bar shrinks towards x = 719.
    timeBar_->setAnchorPoint({1, 0.5f});
    addChild(timeBar_, 0);
    // Must stay last: it uses the labels, flashes, bars and gas_ made above. It also puts the
    // robots, created at (0, 0), in their places before the first tick.
    apply();
}

void GarbageMenace::AddCans() {
    gm::GMSizes sizes;
    for (int i = 0; i < gm::kRobots; ++i) {
        robots_[static_cast<size_t>(i)] = spriteAt(robotPicture(i), {0, 0});
        background_->addChild(robots_[static_cast<size_t>(i)]);
    }
    // The first robot's size stands for all of them in the round.
    sizes.robot = robots_[0]->contentSize();
    const fen::Size binSize =
        fen::Sprite::create("GarbageMenace/GB_GarbageCan_Glow.png")->contentSize();
    const fen::Size keySize = fen::Sprite::create("GarbageMenace/GB_clearBtn.png")->contentSize();
    // A picture without width leaves the default size from GMSizes in place.
    if (binSize.width > 0) sizes.bin = binSize;
    if (keySize.width > 0) sizes.clearKey = keySize;
    double lifetime = 45;
    // The time a cloud needs to vanish: its emission time plus the longest particle life. A
    // negative duration counts as 0, so duration -1, life 5 and variation 1 give 6. The 45 holds
    // when the description cannot be loaded.
    if (auto d = fen::loadParticleDescription(kCloud))
        lifetime = std::max(0.0f, d->duration) + d->life + d->lifeVar;
    // The round takes its random numbers through this function, so it draws from the same
    // generator that init() seeded.
    round_ = std::make_unique<gm::GMRound>(
        mode_, [] { return games::randomNumber(); }, sizes, lifetime);
    // InitBlockInfo: the grid, the order, the spins, headings and start delays.
    round_->start();
}

void GarbageMenace::StartNewQuestion() {
    // The round drew the question; the labels show it (and the empty typed text).
    const gm::GMQuestion& q = round_->question();
    firstLabel_->setString(q.first);
    secondLabel_->setString(q.second);
    inputLabel_->setString(round_->typedText());
}

void GarbageMenace::PlayInitAnim(float dt) {
    round_->frame(dt);
    apply();
    if (!round_->numbersShown()) return;
    // Has to go before UpdateCans starts, or both callbacks would advance the round and it would
    // run at double speed.
    unschedule(&GarbageMenace::PlayInitAnim);
    schedule(&GarbageMenace::UpdateCans, 0.01f);
    schedule(&GarbageMenace::UpdateClouds, 0.1f);
    // Asking starts only now, once the numbers can be read.
    ask();
}

void GarbageMenace::UpdateCans(float dt) {
    // UpdateCans, UpdateHealth, UpdateToxicMeter, UpdateGlow and UpdatePowerUps, in that order.
    round_->frame(dt);
    apply();
}

void GarbageMenace::UpdateClouds(float dt) {
    round_->cloudTick(dt);
    apply();
}

void GarbageMenace::PauseGame() {
    openPause();
}

// Passes on the place of the touch and claims it wherever it lands; what was hit is for the round
// to decide.
bool GarbageMenace::touchBegan(const fen::Touch& t) {
    round_->touchBegan(t.location);
    apply();
    return true;
}

// The place of release is not passed on, so sliding off a robot before letting go makes no
// difference to the round.
void GarbageMenace::touchEnded(const fen::Touch&) {
    round_->touchEnded();
    apply();
}

// Reports the round as finished, neither won nor lost, so the score alone tells how it went.
void GarbageMenace::GameOver() {
    endRound(games::Outcome::Finished, round_->score());
}

void GarbageMenace::apply() {
    // round_ is null after removeAll(), and an ended round must not file records or hand off
    // again.
    if (!round_ || hasEnded()) return;
    gm::GMEvents events = round_->takeEvents();
    for (const char* sound : events.sounds) fen::Audio::shared().playEffect(sound);
    for (const gm::GMRecord& r : events.records) record(r.question, r.correct, r.given, r.result);
    for (int id : events.cloudsGone) {
        auto it = clouds_.find(id);
        // An id can be missing here because a cloud that gas_ did not accept was never put in the
        // map.
        if (it == clouds_.end()) continue;
        it->second->removeFromParent();
        clouds_.erase(it);
    }
    for (const gm::Cloud& c : events.cloudsMade) {
        auto cloud = fen::ParticleSystem::createFromFile(kCloud);
        cloud->setPosition(c.position);
        // Only an accepted emitter is kept, under the round's id, so that cloudsGone can find it
        // later.
        if (gas_->addEmitter(cloud)) clouds_[c.id] = cloud;
    }

    const gm::GMRound& round = *round_;
    for (int i = 0; i < gm::kRobots; ++i) {
        const gm::Robot& r = round.robots()[static_cast<size_t>(i)];
        fen::Sprite& s = *robots_[static_cast<size_t>(i)];
        s.setPosition(r.position);
        s.setRotation(r.rotation);
        // A pressed robot is drawn at 1.2 whatever its own scale; otherwise the scale is capped at
        // 1, so 1.1 shows as 1.0.
        s.setScale(static_cast<float>(r.pressed ? 1.2 : std::min(r.scale, 1.0)));
    }
    bin_->setPosition(round.binPosition());
    bin_->setRotation(round.binRotation());
    // The cast does not clamp, so the round has to keep this value within 0..255; the same goes
    // for the two flashes.
    smoke_->setOpacity(static_cast<uint8_t>(round.smokeOpacity()));

    const gm::GMQuestion& q = round.question();
    // Set again on each pass, so a question drawn inside the round appears without a call to
    // StartNewQuestion().
    firstLabel_->setString(q.first);
    secondLabel_->setString(q.second);
    firstLabel_->setVisible(round.numbersShown());
    secondLabel_->setVisible(round.numbersShown());
    inputLabel_->setString(round.typedText());
    scoreLabel_->setString(round.scoreText());
    powerUpGlow_->setVisible(round.powerUpArmed());
    rightFlash_->setOpacity(static_cast<uint8_t>(round.rightFlash()));
    wrongFlash_->setOpacity(static_cast<uint8_t>(round.wrongFlash()));
    timeBar_->setScaleX(round.timeBarScale());
    // A level past the ends, such as 1.3, is drawn as 1 so the fill does not outgrow the glass.
    meterFill_->setScaleY(static_cast<float>(std::clamp(round.meterLevel(), 0.0, 1.0)));

    // Kept last, so the final records are filed and the final state is drawn before the round
    // ends.
    if (events.handOff) GameOver();
}

void GarbageMenace::describe(games::GameState& state) const {
    if (!round_) return;
    const gm::GMRound& round = *round_;
    state.question = round.question().questionText();
    state.expected = round.question().answerText;
    state.score = round.score();
    for (int i = 0; i < gm::kRobots; ++i) {
        games::AnswerTarget t;
        // A robot's index is the digit it types, so robot 7 types "7"; the one at kPointRobot
        // types the decimal point.
        t.caption = i == gm::kPointRobot ? "." : std::to_string(i);
        t.picture = robotPicture(i);
        t.box = robots_[static_cast<size_t>(i)]->worldBoundingBox();
        t.meaning = "robot: types " + t.caption;
        state.targets.push_back(t);
    }
    state.addTarget(*clearKey_, "clear: takes back the character typed last");
    // The bin is listed as a target only during its flight.
    if (round.binFlying()) state.addTarget(*bin_, "bin: the next right answer counts double");
}

void GarbageMenace::removeAll() {
    // The frame stops the callbacks and removes the children; the clouds, robots and labels
    // go with the layer so their textures can be released.
    clouds_.clear();
    // From here on apply() and describe() return at once, because they check for a null round.
    round_.reset();
}

}  // namespace fen::games::toxic_fumes
