/*
 * Puts a round of a dial puzzle on the screen, while the rules stay in ud::UDRound. Load builds
 * the nodes once and hands the round the boxes of the wheels. After that, touches, loop frames and
 * timer ticks all take the same path: the handler tells the round, then apply carries out the
 * round's events and copies its state to the nodes. The nodes keep no game state of their own, so
 * a change in what is shown belongs in the round or in apply.
 */
#include "games/breakout_wreck/ud_ingame_scene.h"

#include "games/game_random.h"
#include "platform/audio/audio.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"

namespace fen::games::breakout_wreck {
// Shared by all instances and read once, in Load, so it has to be set before the scene is created.
int UDIngameScene::_currentGameMode = ud::kModeDivision;
// This count and the flag below are copies for outside readers: Load resets them and apply
// refreshes them from the round.
int UDIngameScene::UD_totalQuestions = 0;
bool UDIngameScene::UD_isGameOver = false;

namespace {

constexpr fen::Color3 kRed{255, 0, 0};

constexpr fen::Vec2 kCellPoints[ud::kDividendCells] = {
    {593, 346}, {644, 347}, {694, 347}, {751, 348}};
constexpr fen::Vec2 kDivisorPoint{593, 265};
constexpr fen::Vec2 kResultPoints[2] = {{201, 397}, {323, 397}};
constexpr fen::Vec2 kScorePoint{250, 472};
constexpr fen::Vec2 kTimerPoint{879, 135};
constexpr fen::Vec2 kHealthPoint{844, 164};
constexpr fen::Vec2 kPausePoint{42, 600 - 42};

// Its result goes to the base constructor, before the scene's own members exist, so it uses only
// constants.
games::FrameSetup udFrameSetup() {
    games::FrameSetup s;
    s.className = UDIngameScene::kClassName;
    s.gameId = 5;
    s.music = UDIngameScene::kMusic;
    return s;
}

std::shared_ptr<fen::Sprite> spriteAt(const char* path, fen::Vec2 at) {
    auto sprite = fen::Sprite::create(path);
    sprite->setPosition(at);
    return sprite;
}

std::shared_ptr<fen::Label> digits(const std::string& text, float size, fen::Vec2 at) {
    auto label = fen::Label::create(text, UDIngameScene::kDigitFont, size);
    label->setPosition(at);
    return label;
}

}  // namespace

UDIngameScene::UDIngameScene() : GameFrame(udFrameSetup()) {}

// The nodes are built in init, once make has returned the shared pointer, and not in the
// constructor.
std::shared_ptr<UDIngameScene> UDIngameScene::create() {
    auto layer = fen::Node::make<UDIngameScene>();
    layer->init();
    return layer;
}

void UDIngameScene::init() {
    beginRound();
    Load();
}

// The order matters: the wheels must exist before the round, which takes their boxes, and every
// node that apply touches must exist before the call at the end.
void UDIngameScene::Load() {
    UD_totalQuestions = 0;
    UD_isGameOver = false;
    const int mode =
        games::knownMode(_currentGameMode, {ud::kModeDivision, ud::kModeSum}, ud::kModeDivision);

    addPauseButton(
        "Unlocking_Doors/UD_btn_pause_IDLE.png", "Unlocking_Doors/UD_btn_pause_ACTIVE.png",
        kPausePoint, [this] { menuPauseCallback(); }, 1);

    background_ = spriteAt("Unlocking_Doors/UD_background.png", ud::kPanelCentre);
    addChild(background_, 0);
    panel_ = spriteAt("Unlocking_Doors/UD_ InGamePanel.png", ud::kPanelCentre);
    addChild(panel_, 0);
    glowLine_ = spriteAt("Unlocking_Doors/UD_Glow_line_xml.png", ud::kPanelCentre);
    glowLine_->setOpacity(0);
    addChild(glowLine_, 0);

    // The panel's picture has the screen's coordinates, so its children sit at screen points.
    for (int i = 0; i < ud::kDividendCells; ++i) {
        // The text stays empty until the first apply fills in the question.
        cells_[i] = digits("", 35, kCellPoints[i]);
        cells_[i]->setColor(kRed);
        panel_->addChild(cells_[i]);
    }
    divisorLabel_ = digits("", 35, kDivisorPoint);
    divisorLabel_->setColor(kRed);
    panel_->addChild(divisorLabel_);

    std::array<fen::Rect, ud::kWheelCount> boxes;
    for (int i = 0; i < ud::kWheelCount; ++i) {
        wheelBtns_[i] = spriteAt("Unlocking_Doors/UD_numberBtn.png", ud::kWheelCentres[i]);
        // The dial is painted on the panel; the area only takes the touches.
        wheelBtns_[i]->setOpacity(0);
        // The wheels hang on the layer and not on the panel, so they and their boxes stay put when
        // apply moves the panel.
        addChild(wheelBtns_[i]);
        const fen::Size size = wheelBtns_[i]->contentSize();
        // The label is a child of its wheel, so it is placed at half the wheel's size and not at a
        // screen point.
        wheelLabels_[i] = digits("0", 20, {size.width / 2, size.height / 2});
        wheelLabels_[i]->setColor(kRed);
        wheelBtns_[i]->addChild(wheelLabels_[i]);
        boxes[i] = wheelBtns_[i]->boundingBox();
    }

    addLights();

    scoreLabel_ = digits("Score 0", 25, kScorePoint);
    scoreLabel_->setColor(kRed);
    panel_->addChild(scoreLabel_);

    // The lambda captures nothing, so the round's random source does not depend on this scene's
    // lifetime.
    round_ = std::make_unique<ud::UDRound>(
        mode, [] { return games::randomNumber(); }, boxes);
    round_->start();

    timeBar_ = spriteAt("Unlocking_Doors/UD_green_solid_line.png", kTimerPoint);
    timeBarFrame_ = spriteAt("Unlocking_Doors/UD_line_green.png", kTimerPoint);
    healthBar_ = spriteAt("Unlocking_Doors/UD_red_solid_line.png", kHealthPoint);
    healthBarFrame_ = spriteAt("Unlocking_Doors/UD_line_red.png", kHealthPoint);
    for (auto* bar :
         {timeBar_.get(), timeBarFrame_.get(), healthBar_.get(), healthBarFrame_.get()}) {
        // Anchored at the foot, so a shorter bar shrinks downwards.
        bar->setAnchorPoint({0.5f, 0});
        panel_->addChild(bar->self());
    }

    setTouchEnabled(true, 0, true);
    // Two clocks drive the round: this one steps the timer at a one-second interval, the next one
    // runs with the loop.
    schedule(&UDIngameScene::updateTimerBar, 1.0f);
    schedule(&UDIngameScene::Update);
    // Shows the first question straight away instead of waiting for the first callback.
    apply();
}

void UDIngameScene::addLights() {
    for (int i = 0; i < ud::kQuestionsPerRound; ++i) {
        lights_[i] = spriteAt("Unlocking_Doors/UD_Light.png", ud::kProgressPoints[i]);
        lights_[i]->setVisible(false);
        panel_->addChild(lights_[i]);
    }
    // Parked off the panel's corner until apply gives it a place.
    movingLight_ = spriteAt("Unlocking_Doors/UD_Light.png", {-50, -50});
    panel_->addChild(movingLight_);
    for (int i = 0; i < 2; ++i) {
        greenLights_[i] = spriteAt("Unlocking_Doors/UD_Green_light_small.png", kResultPoints[i]);
        greenLights_[i]->setOpacity(0);
        panel_->addChild(greenLights_[i]);
        // Red above green: a wrong answer always shows red.
        redLights_[i] = spriteAt("Unlocking_Doors/UD_Red_light_small.png", kResultPoints[i]);
        redLights_[i]->setOpacity(0);
        panel_->addChild(redLights_[i]);
    }
    // The starting point hardly matters: apply moves this lamp onto the moving lamp whenever it is
    // visible.
    specialLight_ = spriteAt("Unlocking_Doors/UD_Red_light.png", kResultPoints[1]);
    specialLight_->setVisible(false);
    panel_->addChild(specialLight_);
}

void UDIngameScene::menuPauseCallback() {
    fen::Audio::shared().playEffect(ud::kSoundButton);
    openPause();
}

// Claims every touch, wherever it falls, and leaves it to the round to decide what the point
// means. round_ is used without a null test, so Load creates it before it turns touches on.
bool UDIngameScene::touchBegan(const fen::Touch& t) {
    round_->touchBegan(t.location);
    apply();
    return true;
}

void UDIngameScene::touchEnded(const fen::Touch& t) {
    round_->touchEnded(t.location);
    apply();
}

void UDIngameScene::touchCancelled(const fen::Touch&) {
    // Paused or judged meanwhile: the touch neither steps a wheel nor goes on scanning.
    round_->touchCancelled();
    apply();
}

// The elapsed time is ignored: one call is one frame for the round, so anything counted in frames
// follows the loop's rate.
void UDIngameScene::Update(float) {
    round_->frame();
    apply();
}

// One call is one timer tick whatever time has passed, so the interval given to schedule in Load
// sets the pace of the timer.
void UDIngameScene::updateTimerBar(float) {
    round_->timerTick();
    apply();
}

void UDIngameScene::updateHealthBar() {
    healthBar_->setScaleY(round_->healthBarScale());
}

// Runs after every input and tick, so it must be cheap to repeat and do nothing once the frame has
// ended. Sounds and records go out first and the hand-off comes last, so the final answer is
// recorded before endRound is called.
void UDIngameScene::apply() {
    if (!round_ || hasEnded()) return;
    ud::UDEvents events = round_->takeEvents();
    for (const char* sound : events.sounds) fen::Audio::shared().playEffect(sound);
    for (const ud::UDRecord& r : events.records) record(r.question, r.correct, r.given, r.result);

    const ud::UDRound& round = *round_;
    UD_totalQuestions = round.totalQuestions();
    // Already true in the TimedOut phase, without waiting for Ended.
    UD_isGameOver = round.phase() == ud::UDPhase::TimedOut || round.phase() == ud::UDPhase::Ended;

    // The cells, divisor, score, lamps and bars are the panel's children and move with it. The
    // wheels and the glow line are not, which is why the glow line gets its own position below.
    panel_->setPosition(round.panelPosition());
    const ud::UDQuestion& q = round.question();
    for (int i = 0; i < ud::kDividendCells; ++i) cells_[i]->setString(ud::dividendCell(q, i));
    divisorLabel_->setString(q.str2);
    for (int i = 0; i < ud::kWheelCount; ++i) {
        wheelLabels_[i]->setString(round.wheelLabel(i));
        wheelLabels_[i]->setVisible(round.wheelLabelsVisible());
    }
    scoreLabel_->setString(round.scoreText());
    scoreLabel_->setVisible(round.scoreVisible());

    for (int i = 0; i < ud::kQuestionsPerRound; ++i)
        lights_[i]->setVisible(round.progressLampLit(i));
    // The opacities are narrowed to eight bits here and below, so the round has to keep them
    // within 0 to 255.
    const auto blink = static_cast<uint8_t>(round.movingLampOpacity());
    movingLight_->setPosition(round.movingLampPosition());
    movingLight_->setVisible(round.movingLampVisible());
    movingLight_->setOpacity(blink);
    specialLight_->setVisible(round.specialLampVisible());
    // The special lamp has no place or blink of its own; it lies over the moving lamp and shares
    // both.
    if (round.specialLampVisible()) {
        specialLight_->setPosition(round.movingLampPosition());
        specialLight_->setOpacity(blink);
    }
    // Both result points always show the same state, and the round fades red and green separately.
    for (int i = 0; i < 2; ++i) {
        redLights_[i]->setOpacity(static_cast<uint8_t>(round.resultOpacityRed()));
        greenLights_[i]->setOpacity(static_cast<uint8_t>(round.resultOpacityGreen()));
    }
    glowLine_->setOpacity(static_cast<uint8_t>(round.glowOpacity()));
    glowLine_->setPosition(round.glowPosition());
    timeBar_->setScaleY(round.timeBarScaleY());
    updateHealthBar();

    // Returns at once so that neither ask nor showFeedback is called after endRound.
    if (events.handOff) {
        endRound(events.won ? games::Outcome::Won : games::Outcome::Lost, round.score());
        return;
    }
    // isAsking turns a state that is seen on every call into a single change: ask is called when
    // input opens and showFeedback when it closes, not on each frame.
    if (round.acceptsInput()) {
        if (!isAsking()) ask();
    } else if (isAsking()) {
        showFeedback();
    }
}

// The question, expected answer and score are given in any phase, but targets only while the round
// accepts input. Without a round, before Load or after removeAll, the state is left untouched.
void UDIngameScene::describe(games::GameState& state) const {
    if (!round_) return;
    const ud::UDRound& round = *round_;
    state.question = round.question().questionText();
    state.expected = round.question().correctText();
    state.score = round.score();
    if (!round.acceptsInput()) return;
    // The text counts wheels from 1, so index 0 reads "wheel 1".
    for (int i = 0; i < ud::kWheelCount; ++i)
        state.addTarget(*wheelBtns_[i], "wheel " + std::to_string(i + 1) + ": drag up or down");
    games::AnswerTarget scanner;
    scanner.picture = "Unlocking_Doors/UD_ InGamePanel.png";
    // The scanner has no node to take a box from; it is part of the panel's picture, so its area
    // is written out here.
    scanner.box = {191, 169, 140, 192};
    scanner.meaning = "scanner: hold " + std::to_string(ud::kScanHoldFrames) + " frames to confirm";
    state.targets.push_back(scanner);
}

// After this, apply and describe return early on the null round. The touch and timer handlers use
// round_ directly, so they must have stopped by then.
void UDIngameScene::removeAll() {
    // The frame stops the callbacks, the music and removes the children; the lamps, labels
    // and bars go with the layer so their textures can be released.
    round_.reset();
}

}  // namespace fen::games::breakout_wreck
