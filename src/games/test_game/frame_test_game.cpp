/*
 * Plays a round of decimal additions on the shared game frame. create() builds the screen and
 * queues startGame, which schedules the meter and draws the first question. From then on
 * getQuestion opens a question, and either a tap or a full meter leads to settle, which records
 * the result and queues nextTurn. That draws another question or ends the round. Taps and meter
 * calls both check isAsking(), so neither acts while the feedback shows.
 */
#include "games/test_game/frame_test_game.h"

#include <algorithm>
#include <cstdio>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "games/game_random.h"
#include "platform/action/actions.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "progress/report_card_data.h"

namespace fen::games::test_game {
using games::Decimal;

// Read again at each turn, so a change during a round takes effect at the next nextTurn().
int FrameTestGame::questionsPerRound = 20;
bool FrameTestGame::seedsFromClock = false;

namespace {

constexpr const char* kOptionPicture = "Menu/menu_smallbutton_offstate.png";
constexpr const char* kOptionPressed = "Menu/menu_smallbutton_onstate.png";
constexpr const char* kPanelPicture = "Menu/menu_story_base.png";
constexpr const char* kPausePicture = "Menu/menu_right_arrow.png";
constexpr const char* kPausePressed = "Menu/menu_left_arrow.png";
constexpr const char* kMeterPicture = "Menu/menu_Landscape_line.png";
// Horizontal scale of a full meter. The level, 0 to 1, is multiplied by it, so half full is about
// 0.303.
constexpr float kMeterScale = 460.0f / 760.0f;

games::FrameSetup setupFor() {
    games::FrameSetup s;
    s.className = FrameTestGame::kClassName;
    const int id = core::GameManager::sharedGameManager()->gameId;
    // An id outside 1..8, such as 0 or 9, falls back to game 5.
    s.gameId = id >= 1 && id <= 8 ? id : 5;
    s.music = FrameTestGame::kMusic;
    return s;
}

}  // namespace

FrameTestGame::FrameTestGame() : GameFrame(setupFor()) {}

// The constructor only passes the frame its setup; the labels and buttons stay null until init()
// has run, so layers should be made through here.
std::shared_ptr<FrameTestGame> FrameTestGame::create() {
    auto layer = fen::Node::make<FrameTestGame>();
    layer->init();
    return layer;
}

void FrameTestGame::registerRoute() {
    core::routes::add<FrameTestGame>();
}

void FrameTestGame::registerAs(int id) {
    games::registerGame(
        id, core::GameManager::sharedGameManager()->getSceneClass(id),
        [] { return sceneWith<FrameTestGame>(); }, nullptr);
}

void FrameTestGame::init() {
    beginRound();
    // Has to come before the first question is drawn. With the flag off the generator is left as
    // it stands, so a seed set beforehand still decides the questions.
    if (seedsFromClock) games::seedWithCurrentTime();
    plotScreen();
    addPauseButton(kPausePicture, kPausePressed, {975, 555}, [this] { pauseGame(); });
    // The opening: the panel settles, then the first question.
    runAction(fen::Sequence::create(fen::DelayTime::create(kOpeningSeconds),
                                    fen::CallFunc::create([this] { startGame(); })));
}

void FrameTestGame::plotScreen() {
    const char* backdrop = core::GameManager::sharedGameManager()->getBgPath();
    // An empty path selects the fixed picture. The path itself must not be null, because its first
    // character is read.
    background_ = fen::Sprite::create(*backdrop ? backdrop : "Unlocking_Doors/UD_background.png");
    background_->setPosition(512, 300);
    addChild(background_, 0);

    auto panel = fen::Sprite::create(kPanelPicture);
    panel->setRotation(90);
    panel->setScale(0.7f);
    panel->setPosition(470, 360);
    addChild(panel, 1);
    questionLabel_ = fen::Label::create("", "ARIAL BLACK", 48);
    questionLabel_->setColor({40, 40, 90});
    questionLabel_->setPosition(470, 400);
    addChild(questionLabel_, 2);

    scoreLabel_ = fen::Label::create("SCORE: 0", "Arial", 28);
    scoreLabel_->setPosition(120, 560);
    addChild(scoreLabel_, 2);

    // The meter runs along the panel's foot: a dim line with the fill growing over it.
    meterFrame_ = fen::Sprite::create(kMeterPicture);
    meterFrame_->setAnchorPoint({0, 0.5f});
    meterFrame_->setPosition(240, 290);
    meterFrame_->setScaleX(kMeterScale);
    meterFrame_->setColor({120, 120, 150});
    addChild(meterFrame_, 2);
    meterFill_ = fen::Sprite::create(kMeterPicture);
    // Anchored at the left end like the dim line, so scaling lengthens the fill to the right while
    // its start stays at x = 240.
    meterFill_->setAnchorPoint({0, 0.5f});
    meterFill_->setPosition(240, 290);
    meterFill_->setColor({240, 80, 60});
    meterFill_->setScaleX(0);
    addChild(meterFill_, 3);

    std::vector<fen::MenuItemPtr> items;
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, so each button keeps its own number after the loop moves
        // on.
        auto button = fen::MenuItemImage::create(
            kOptionPicture, kOptionPressed,
            whileAsking([this, i](fen::MenuItem*) { optionClicked(i); }));
        // The centres fall at x = 185, 375, 565 and 755.
        button->setPosition(185.0f + 190.0f * static_cast<float>(i), 110);
        auto label = fen::Label::create("", "Arial", 30);
        label->setColor({0, 0, 0});
        // The label is the button's child, so half the button's size puts it in the middle,
        // wherever the button stands.
        label->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
        button->addChild(label, 1);
        optionButtons_[i] = button;
        optionLabels_[i] = label;
        items.push_back(button);
    }
    optionMenu_ = fen::Menu::create(items);
    optionMenu_->setPosition(0, 0);
    addChild(optionMenu_, 3);
}

void FrameTestGame::startGame() {
    questionNumber_ = 0;
    score_ = 0;
    rightCount_ = 0;
    chosen_.clear();
    // Scheduled once for the whole round; between questions the callback returns at once, and
    // nextTurn() removes it at the end.
    schedule(&FrameTestGame::increaseMeter, 0.01f);
    getQuestion();
}

void FrameTestGame::getQuestion() {
    ++questionNumber_;
    // Drawn as whole hundredths, so 437 becomes 4.37 and the sum carries no rounding error.
    const Decimal a = Decimal::fromUnits(games::randomBetween(101, 999), 2);
    const Decimal b = Decimal::fromUnits(games::randomBetween(101, 999), 2);
    answer_ = a + b;
    questionText_ = games::format("%.2f + %.2f", {a, b});
    // The mistakes children make: the point in the wrong place, a tenth or a hundredth off.
    Decimal choices[4] = {answer_, Decimal::fromUnits(answer_.units(), 1),
                          answer_ + Decimal::fromUnits(1, 1), answer_ - Decimal::fromUnits(1, 2)};
    // For 4.37 + 2.15 the choices are 6.52, 65.20, 6.62 and 6.51, with the right one still in
    // front.
    rightOption_ = games::randomBelow(4);
    // The right answer moves to its drawn place and the wrong one from there goes to the front;
    // when 0 is drawn nothing moves.
    std::swap(choices[0], choices[rightOption_]);
    for (int i = 0; i < 4; ++i) {
        options_[i] = choices[i];
        optionLabels_[i]->setString(games::format("%.2f", {choices[i]}));
    }
    questionLabel_->setString(questionText_);
    meter_.start(questionNumber_);
    meterFill_->setScaleX(meter_.level() * kMeterScale);
    // Comes last, because a tap or a meter call acts as soon as asking is on, and by then the
    // options, answer and meter must belong to this question.
    ask();
}

void FrameTestGame::increaseMeter(float) {
    // The meter does not advance outside asking, so feedback time is not charged to the player.
    if (!isAsking()) return;
    const bool full = meter_.step();
    meterFill_->setScaleX(meter_.level() * kMeterScale);
    if (full) settle(progress::ReportCardData::kNoAnswer, progress::ReportCardData::RESULT_TIMEOUT);
}

void FrameTestGame::optionClicked(int option) {
    if (!isAsking() || option < 0 || option > 3) return;
    meter_.stop();
    // Compares the decimals themselves, not their two-place texts.
    const bool right = options_[option] == answer_;
    settle(games::format("%.2f", {options_[option]}), right ? 0 : 1);
}

// Common end of a question for taps and time-outs. Result 0 is right and earns 10 points; wrong
// answers and time-outs leave the score alone but are still recorded.
void FrameTestGame::settle(const std::string& given, int result) {
    chosen_.push_back(given);
    record(questionText_, games::format("%.2f", {answer_}), given, result);
    if (result == 0) {
        ++rightCount_;
        score_ += 10;
        char text[32];
        std::snprintf(text, sizeof text, "SCORE: %d", score_);
        scoreLabel_->setString(text);
    }
    showFeedback();
    runAction(fen::Sequence::create(fen::DelayTime::create(kFeedbackSeconds),
                                    fen::CallFunc::create([this] { nextTurn(); })));
}

void FrameTestGame::nextTurn() {
    // Questions count from 1, so with 20 per round the turn after question 20 ends it.
    if (questionNumber_ < questionsPerRound) {
        getQuestion();
        return;
    }
    unschedule(&FrameTestGame::increaseMeter);
    // Doubling avoids the loss of an integer division: of 20 questions 10 right wins, and of 5 it
    // takes 3, since 2 * 2 is less than 5.
    endRound(rightCount_ * 2 >= questionsPerRound ? games::Outcome::Won : games::Outcome::Lost,
             score_);
}

void FrameTestGame::pauseGame() {
    openPause();
}

void FrameTestGame::describe(games::GameState& state) const {
    state.question = questionText_;
    state.expected = games::format("%.2f", {answer_});
    state.score = score_;
    // Outside asking no buttons are listed, as a tap on them would be ignored.
    if (!isAsking()) return;
    for (int i = 0; i < 4; ++i)
        state.addTarget(*optionButtons_[i], "answer " + games::format("%.2f", {options_[i]}));
}

void FrameTestGame::removeAll() {
    // Drops this class's own references; a shared_ptr kept here would hold its node in memory
    // after the frame lets go of it.
    background_.reset();
    questionLabel_.reset();
    scoreLabel_.reset();
    meterFill_.reset();
    meterFrame_.reset();
    optionMenu_.reset();
    for (auto& b : optionButtons_) b.reset();
    for (auto& l : optionLabels_) l.reset();
}

}  // namespace fen::games::test_game
