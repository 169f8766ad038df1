/*
 * Runs a race between the player's ship and an alien ship, in which each answered multiplication
 * question carries the player one checkpoint further. The two ships pop in one after the other,
 * the alien sets off on its fixed course, and the first question appears once the player's ship
 * stands. From then on the round is a loop: a tap locks the answer, scores it and starts a move,
 * and the end of that move puts up the next question. The race ends either when the last move
 * lands or when the alien's course runs out, and raceResult_ lets only the first of the two hand
 * over the result. Timing is carried by action callbacks, so the order of steps inside the
 * sequences is the order of the game.
 */
#include "games/rescue_mission/space_rescue_ingame.h"

#include <cmath>
#include <string>

#include "games/game_random.h"
#include "platform/action/actions_compound.h"
#include "platform/action/actions_ease.h"
#include "platform/action/actions_instant.h"
#include "platform/action/actions_interval.h"
#include "platform/action/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"

namespace fen::games::rescue_mission {

int SpaceRescue_InGame::_operationType = 2;
int SpaceRescue_InGame::_gameDifficulty = 0;

namespace {

// Time per animation frame: a five-frame loop such as the idle one repeats every 0.4 s, a
// four-frame one every 0.32 s.
constexpr float kFrameSeconds = 0.08f;
constexpr fen::Color3 kWhite{255, 255, 255};

constexpr const char* kSoundButton = "Sounds/Space_Rescue/SR_button.mp3";
constexpr const char* kSoundBoost = "Sounds/Space_Rescue/SR_boost.mp3";
constexpr const char* kSoundCorrect = "Sounds/Space_Rescue/SR_correct.mp3";
constexpr const char* kSoundWrong = "Sounds/Space_Rescue/SR_wrong.mp3";
constexpr const char* kSoundWin = "Sounds/Space_Rescue/SR_win.mp3";
constexpr const char* kSoundLose = "Sounds/Space_Rescue/SR_lose.mp3";

// The sheets the round loads, beside the pictures.
constexpr const char* kSheets[] = {
    "SR_Graphics/SR_Animations/SR_EarthSpaceship/animationIdle/SpaceshipIdle.plist",
    "SR_Graphics/SR_Animations/SR_EarthSpaceship/animationWrong/SpaceWrong.plist",
    "SR_Graphics/SR_Animations/SR_EarthSpaceship/animationRight/SpaceRight.plist",
    "SR_Graphics/SR_Animations/SR_EarthSpaceship/animationBoost/SpaceshipBoost.plist",
    "SR_Graphics/SR_Animations/SR_SpecialQuestion/SpecialQuestion_anim.plist",
    "SR_Graphics/SR_Animations/SR_AlienSpaceship/Alien_SpaceShip_Idle.plist",
};

constexpr int kTagAnimation = 1;
constexpr int kTagMove = 2;

// Builds an endless animation and tags it, so that a later stopActionByTag can take it off a
// sprite without keeping a pointer to it. The frame names are looked up among the loaded sheets,
// so init must have added those first.
fen::ActionPtr loopOf(const char* pattern, int frames) {
    auto animation = fen::Animation::createWithFrameNames(
        fen::numberedFrameNames(pattern, 1, frames), kFrameSeconds);
    auto loop = fen::RepeatForever::create(fen::Animate::create(animation));
    loop->setTag(kTagAnimation);
    return loop;
}

// The four scale steps both ships arrive with (2 s in all).
fen::FiniteTimeActionPtr popIn() {
    return fen::Sequence::create(fen::ScaleTo::create(0.5f, 1.1f), fen::ScaleTo::create(0.5f, 0.9f),
                                 fen::ScaleTo::create(0.5f, 1.1f),
                                 fen::ScaleTo::create(0.5f, 1.0f));
}

// Both ships' curved moves come from here. The bend is a point given by the course, and
// sr::secondControl turns it into the control point that the Bezier action takes.
fen::FiniteTimeActionPtr legThrough(float seconds, fen::Vec2 start, fen::Vec2 bend, fen::Vec2 end) {
    return fen::BezierTo::create(seconds, start, sr::secondControl(start, bend, end), end);
}

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

games::FrameSetup srFrameSetup() {
    games::FrameSetup s;
    s.className = SpaceRescue_InGame::kClassName;
    s.gameId = 8;
    s.music = SpaceRescue_InGame::kMusic;
    s.portrait = true;
    // The next screen's first step stops it.
    s.musicOutlivesScene = true;
    return s;
}

}  // namespace

// ---------------------------------------------------------------- PlayerShipSprite

std::shared_ptr<PlayerShipSprite> PlayerShipSprite::initPlayerShipSprite() {
    // The base sprite takes the moves and the scaling, while the child picture takes the rotation
    // and the looping animation. The child is centred by half the base's size because child
    // positions count from the parent's lower left corner.
    auto s = fen::Node::make<PlayerShipSprite>();
    s->setTexture("SR_Graphics/SR_Images/SR_EmptySprite.png");
    s->ship_ = fen::Sprite::create("SR_Graphics/SR_Images/SR_playerShip.png");
    const fen::Size size = s->contentSize();
    s->ship_->setPosition(size.width / 2, size.height / 2);
    s->addChild(s->ship_);
    return s;
}

void PlayerShipSprite::getAnimation(const char* name, const char* pattern, int frames) {
    // Each animation replaces the one before.
    ship_->stopActionByTag(kTagAnimation);
    // The loop runs on the child picture, so swapping animations leaves a move running on the base
    // sprite untouched.
    ship_->runAction(loopOf(pattern, frames));
    animation_ = name;
}

void PlayerShipSprite::playPlayerShipIdleAnimation() {
    getAnimation("idle", "SpaceshipIdle_0%d.png", 5);
}
void PlayerShipSprite::playPlayerShipWrongAnimation() {
    getAnimation("wrong", "wrong_0%d.png", 4);
}
void PlayerShipSprite::playPlayerShipRightAnimation() {
    getAnimation("right", "right_0%d.png", 5);
}
void PlayerShipSprite::playPlayerShipBoostAnimation() {
    getAnimation("boost", "boost_0%d.png", 4);
}
void PlayerShipSprite::setPlayerShipRotation(float angle) {
    ship_->setRotation(angle);
}

// ---------------------------------------------------------------- QuestionSprite

std::shared_ptr<QuestionSprite> QuestionSprite::create() {
    auto s = fen::Node::make<QuestionSprite>();
    s->setTexture("SR_Graphics/SR_Images/SR_EmptySprite.png");
    s->image_ = fen::Sprite::create("SR_Graphics/SR_Images/SR_checkPointGreen.png");
    const fen::Size size = s->contentSize();
    s->image_->setPosition(size.width / 2, size.height / 2);
    s->addChild(s->image_);
    return s;
}

// Any loop already running is stopped first, so that a second call cannot leave two loops changing
// the same picture.
void QuestionSprite::playSpecialQuestionAnimation() {
    image_->stopActionByTag(kTagAnimation);
    image_->runAction(loopOf("Light_glow_0%d.png", 5));
    glowing_ = true;
}

void QuestionSprite::stopSplQuestionAnimation() {
    image_->stopActionByTag(kTagAnimation);
    // Stopping the loop leaves the picture on whichever glow frame was showing, so the plain
    // checkpoint has to be put back by hand.
    image_->setTexture("SR_Graphics/SR_Images/SR_checkPointGreen.png");
    glowing_ = false;
}

// ---------------------------------------------------------------- the round

SpaceRescue_InGame::SpaceRescue_InGame() : GameFrame(srFrameSetup()) {}

std::shared_ptr<SpaceRescue_InGame> SpaceRescue_InGame::create() {
    auto layer = fen::Node::make<SpaceRescue_InGame>();
    layer->init();
    return layer;
}

void SpaceRescue_InGame::init() {
    games::seedWithCurrentTime();
    beginRound();  // the portrait frame, the report card emptied, the music
    // The sheets go in before initVariables, because the sequence it starts ends in animations
    // that use their frames.
    for (const char* sheet : kSheets)
        fen::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    initVariables();
}

void SpaceRescue_InGame::initVariables() {
    questionIndex_ = 0;
    isAnswerLocked_ = false;
    isSpecialQuestion_ = false;
    // 0 while the race is open, 1 once the player has won, 2 once the alien has. Both endings
    // check for 0 before they act.
    raceResult_ = 0;
    score_ = 0;
    plotScreen();
    plotPlayerShip();
    plotAlienShip();
    createPauseButton();
    // Must stay last: it runs actions on both ships, which the plot calls above create.
    getAnimations();
}

void SpaceRescue_InGame::plotScreen() {
    auto bg = fen::Sprite::create("SR_Graphics/SR_Images/SR_bgEmpty.png");
    bg->setPosition(sr::kLayerWidth / 2, sr::kLayerHeight / 2);
    addChild(bg, 0);
}

void SpaceRescue_InGame::plotPlayerShip() {
    playerShip_ = PlayerShipSprite::initPlayerShipSprite();
    playerShip_->setPosition(sr::kShipStart);
    // Scale 0 keeps the ship unseen until popIn grows it.
    playerShip_->setScale(0);
    // The first heading is worked out from the difference to this point, so it has to match where
    // the ship is placed.
    lastShip_ = sr::kShipStart;
    addChild(playerShip_, 2);
}

void SpaceRescue_InGame::plotAlienShip() {
    alien_ = fen::Sprite::create("SR_Graphics/SR_Images/SR_alienShip.png");
    alien_->setPosition(sr::kAlienStart);
    alien_->setRotation(sr::kAlienStartRotation);
    alien_->setScale(0);
    lastAlien_ = sr::kAlienStart;
    addChild(alien_, 2);
}

// The button is added at {0, 0} because its size is known only once it exists. It is then placed
// in the upper left corner, half its size in from each edge: a 60 by 60 button gets x 30 and a y
// 30 below the top.
void SpaceRescue_InGame::createPauseButton() {
    fen::MenuItem* pause = addPauseButton(
        "SR_Graphics/SR_Images/SR_pause_normal.png", "SR_Graphics/SR_Images/SR_pause_active.png",
        {0, 0}, [this] { onPauseSelect(); }, 2);
    const fen::Size ps = pause->contentSize();
    pause->setPosition(ps.width / 2, sr::kLayerHeight - ps.height / 2);
}

// Chains the opening. The alien pops in for 2 s, then starts its loop and its course at the same
// moment as the player's ship begins its own 2 s. The alien therefore has about 2 s of flight
// behind it when the first question shows, some 4 s after the start.
void SpaceRescue_InGame::getAnimations() {
    alien_->runAction(fen::Sequence::create(popIn(), fen::CallFunc::create([this] {
                                                alien_->runAction(
                                                    loopOf("Alien_Spaceship_0%d.png", 4));
                                                plotAlienShipPath();
                                                playerShip_->runAction(fen::Sequence::create(
                                                    popIn(), fen::CallFunc::create([this] {
                                                        playerShip_->playPlayerShipIdleAnimation();
                                                        // These three calls depend on their order: the
                                                        // question writes into box labels and option labels
                                                        // that the first two create.
                                                        plotQuestionsPoints();
                                                        plotOptionsBtns();
                                                        setQuestionAndOptions();
                                                    })));
                                            })));
}

void SpaceRescue_InGame::plotQuestionsPoints() {
    const float pauseHeight = pauseButton()->contentSize().height;
    scoreLabel_ = fen::Label::create("SCORE:", "Arial", 25);
    scoreLabel_->setColor(kWhite);
    scoreLabel_->setPosition(150, sr::kLayerHeight - pauseHeight / 2);
    addChild(scoreLabel_, 2);
    updateScore();

    sign_ = fen::Sprite::create("SR_Graphics/SR_Images/SR_sign_mult.png");
    // Above the boxes it sits between, which it may overlap a little.
    addChild(sign_, 3);
    for (size_t i = 0; i < 2; ++i) {
        boxes_[i] = fen::Sprite::create("SR_Graphics/SR_Images/SR_buttonOff.png");
        const fen::Size size = boxes_[i]->contentSize();
        boxLabels_[i] = fen::Label::create("", "Arial", 20);
        boxLabels_[i]->setColor(kWhite);
        boxLabels_[i]->setPosition(size.width / 2, size.height / 2);
        boxes_[i]->addChild(boxLabels_[i], 3);
        // The boxes start at the ship's place and slide from there to the first checkpoint through
        // moveBoxesTo.
        boxes_[i]->setPosition(sr::kShipStart);
        addChild(boxes_[i], 2);
    }
    for (size_t k = 0; k < checkpoints_.size(); ++k) {
        checkpoints_[k] = QuestionSprite::create();
        checkpoints_[k]->setPosition(sr::kCheckpoint[k]);
        // One checkpoint shows at a time, the one the next answer leads to. doneMovingPlayerShip
        // hides it on arrival and reveals the following one.
        checkpoints_[k]->setVisible(k == 0);
        addChild(checkpoints_[k], 1);
    }
    // Comes after the sign, the boxes and the checkpoints are made, since it reads the sizes of
    // all three.
    moveBoxesTo(1);
}

void SpaceRescue_InGame::plotOptionsBtns() {
    optionMenu_ = fen::Menu::create();
    // With the menu at the origin the button positions are layer positions, and moving the menu
    // alone slides all four buttons off and back.
    optionMenu_->setPosition(0, 0);
    constexpr float kX[sr::kOptions] = {80, 190, 410, 520};
    // n is the slot number from 1, as optionText and correctSlot use it, while the arrays count
    // from 0.
    for (int n = 1; n <= sr::kOptions; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        options_[i] = fen::MenuItemImage::create(
            "SR_Graphics/SR_Images/SR_buttonOff.png", "SR_Graphics/SR_Images/SR_buttonOn.png",
            whileAsking([this, n](fen::MenuItem*) { optionClicked(n); }));
        const fen::Size size = options_[i]->contentSize();
        options_[i]->setPosition(kX[i], sr::kLayerHeight - size.height - 30);
        optionLabels_[i] = fen::Label::create("", "Arial", 25);
        optionLabels_[i]->setColor(kWhite);
        optionLabels_[i]->setPosition(size.width / 2, size.height / 2);
        options_[i]->addChild(optionLabels_[i], 1);
        optionMenu_->addItem(options_[i]);
    }
    addChild(optionMenu_, 3);
}

void SpaceRescue_InGame::setQuestionAndOptions() {
    // Reopens the answer that optionClicked locked. This happens only at the first question and
    // after a finished move, so there is one answer to a question.
    isAnswerLocked_ = false;
    // Every operation type and difficulty asks the multiplication of the groups: it is the
    // only sign drawn, and division would show its answer in the first box.
    question_ =
        std::make_unique<sr::SRQuestion>(sr::createQuestion([] { return games::randomNumber(); }));
    setQuestionLabels(question_->firstText(), question_->secondText());
    setOptionsLabels();
    ask();
}

void SpaceRescue_InGame::setQuestionLabels(const std::string& first, const std::string& second) {
    boxLabels_[0]->setString(first);
    boxLabels_[1]->setString(second);
}

void SpaceRescue_InGame::setOptionsLabels() {
    for (int n = 1; n <= sr::kOptions; ++n)
        optionLabels_[static_cast<size_t>(n - 1)]->setString(question_->optionText(n));
}

void SpaceRescue_InGame::optionClicked(int n) {
    // After the 20th answer the race is decided by the last move alone: a tap then (none can
    // reach here while the buttons are away, but the guard comes before anything is hidden)
    // changes nothing.
    if (isAnswerLocked_ || questionIndex_ >= sr::kCheckpoints || !question_) return;
    isAnswerLocked_ = true;
    // Kept because the report-card record below needs the text of the tapped button, right or
    // wrong.
    givenText_ = question_->optionText(n);
    showFeedback();
    // The boxes and the sign stay away during the flight. moveBoxesTo brings the boxes back at the
    // next checkpoint, and adjustOperationImg the sign.
    for (auto& box : boxes_) box->setVisible(false);
    sign_->setVisible(false);
    // Off the top; hidden there, since 100 points leave a sliver of the buttons on the edge.
    optionMenu_->runAction(
        fen::Sequence::create(fen::MoveBy::create(0.2f, {0, 100}),
                              fen::CallFunc::create([this] { optionMenu_->setVisible(false); })));

    if (n == question_->correctSlot) {
        // The flag has to be read before plotPlayerShipPath runs, because that call overwrites it
        // with the value for the next question.
        if (isSpecialQuestion_) {
            score_ += sr::kBoostPoints;
            plotPlayerShipPath(sr::kBoostSeconds);
            playerShip_->playPlayerShipBoostAnimation();
            fen::Audio::shared().playEffect(kSoundBoost);
        } else {
            score_ += sr::kRightPoints;
            plotPlayerShipPath(sr::kRightSeconds);
            playerShip_->playPlayerShipRightAnimation();
            fen::Audio::shared().playEffect(kSoundCorrect);
        }
        updateScore();
        record(question_->questionText(), question_->answerText(), givenText_, 0);
    } else {
        playerShip_->playPlayerShipWrongAnimation();
        fen::Audio::shared().playEffect(kSoundWrong);
        // A wrong answer also moves the ship to the next checkpoint, only more slowly and without
        // points. Its cost is the time the alien gains.
        plotPlayerShipPath(sr::kWrongSeconds);
        record(question_->questionText(), question_->answerText(), givenText_, 1);
    }
}

// Starts move number k, counted from 1, over the given seconds. Move k ends at kCheckpoint[k - 1]
// and bends by kWaypoint[k - 1]; for k = 5 the ship goes from kCheckpoint[3] to kCheckpoint[4] by
// way of kWaypoint[4]. The count goes up at the start of the move, so questionIndex_ already
// includes a move still in flight.
void SpaceRescue_InGame::plotPlayerShipPath(float duration) {
    const int k = ++questionIndex_;
    if (sr::boostFollows(k)) {
        isSpecialQuestion_ = true;
        // Index k is checkpoint k + 1, the goal of the next answer, so the glow announces a boost
        // one question ahead. boostFollows must therefore be false for the last move, as there is
        // no checkpoint behind it.
        checkpoints_[static_cast<size_t>(k)]->playSpecialQuestionAnimation();
    } else {
        // The glow on this checkpoint was lit one move earlier to mark the question just answered,
        // so it goes out as the ship sets off.
        if (checkpoint(k)->glowing()) checkpoint(k)->stopSplQuestionAnimation();
        isSpecialQuestion_ = false;
    }
    // The first move has no checkpoint behind it, and k - 2 would be an index below zero, so it
    // takes a start point of its own.
    const fen::Vec2 start =
        k == 1 ? sr::kFirstMoveStart : sr::kCheckpoint[static_cast<size_t>(k - 2)];
    const fen::Vec2 end = sr::kCheckpoint[static_cast<size_t>(k - 1)];
    // setPlayerShipDirection compares the ship's position with this point to tell a flying ship
    // from a resting one.
    moveEnd_ = end;
    moveSeconds_ = duration;
    auto move = fen::Sequence::create(
        legThrough(duration, start, sr::kWaypoint[static_cast<size_t>(k - 1)], end),
        fen::CallFunc::create([this] { doneMovingPlayerShip(); }));
    move->setTag(kTagMove);
    playerShip_->runAction(move);
    // One heading callback for the whole round; it turns the ship only while it moves.
    if (!headingScheduled_) {
        headingScheduled_ = true;
        schedule(&SpaceRescue_InGame::setPlayerShipDirection, 0.01f);
    }
}

// Called as the last step of each move. Before the final checkpoint it sets up the next question;
// at the final one it decides the race for the player, unless the alien already has it.
void SpaceRescue_InGame::doneMovingPlayerShip() {
    moveSeconds_ = 0;
    if (questionIndex_ < sr::kCheckpoints) {
        playerShip_->playPlayerShipIdleAnimation();
        // Clears whatever is left of the slide that hides the menu, which could otherwise hide it
        // again. The position is then set outright, so the buttons drop in from 100 above wherever
        // they were.
        optionMenu_->stopAllActions();
        optionMenu_->setPosition(0, 100);
        optionMenu_->setVisible(true);
        optionMenu_->runAction(
            fen::EaseElasticOut::create(fen::MoveTo::create(0.2f, {0, 0}), 0.3f));
        checkpoint(questionIndex_)->setVisible(false);
        checkpoint(questionIndex_ + 1)->setVisible(true);
        moveBoxesTo(questionIndex_ + 1);
        setQuestionAndOptions();
        return;
    }
    if (raceResult_ != 0) return;
    fen::Audio::shared().playEffect(kSoundWin);
    // Set before the hand-off, so that alienShipWon finds the race decided and returns.
    raceResult_ = 1;
    stopShips();
    gameWon();
}

// Sends the two boxes to checkpoint k, counted from 1, one on each side of it. The sign stays
// hidden until they have slid there.
void SpaceRescue_InGame::moveBoxesTo(int k) {
    const fen::Vec2 c = sr::kCheckpoint[static_cast<size_t>(k - 1)];
    const fen::Size box = boxes_[0]->contentSize();
    const float signWidth = sign_->contentSize().width;
    const float w = checkpoints_[0]->contentSize().width;
    // Distance of each box's centre from the checkpoint's x. With boxes 90 wide and a sign 30 wide
    // it is 30 + 15 = 45, so the boxes just meet in the middle and the sign lies over both.
    const float dx = box.width / 3 + signWidth / 2;
    // Below the checkpoint, or above it where the first checkpoints sit too low for boxes
    // below them to stay on the screen.
    float y = c.y - box.height / 2 - w / 2;
    // With the checkpoint at y 60, boxes 60 high and w 40, the place below is 60 - 30 - 20 = 10.
    // The lower edge would be at -20, so the boxes go above instead, to 60 + 30 + 20 = 110.
    if (y - box.height / 2 < 0) y = c.y + box.height / 2 + w / 2;
    for (size_t i = 0; i < 2; ++i) {
        boxes_[i]->setVisible(true);
        boxes_[i]->stopAllActions();
        const fen::Vec2 to{c.x + (i == 0 ? -dx : dx), y};
        // Only the left box's move calls back, so the pair is adjusted once per placement and not
        // twice.
        boxes_[i]->runAction(fen::Sequence::create(
            fen::MoveTo::create(0.5f, to),
            fen::CallFunc::create(i == 0 ? std::function<void()>([this] { adjustQuestionsPos(); })
                                         : std::function<void()>([] {}))));
    }
    sign_->setVisible(false);
}

// Pushes the pair back inside the layer when it sticks out at a side. Both boxes get the same
// shift, which keeps their spacing: with the left box at x 30 and 90 wide, its edge is at -15 and
// both move right by 15.
void SpaceRescue_InGame::adjustQuestionsPos() {
    const float half = boxes_[0]->contentSize().width / 2;
    const float left = boxes_[0]->position().x - half;
    const float right = boxes_[1]->position().x + half;
    float shift = 0;
    if (left < 0)
        shift = -left;
    else if (right > sr::kLayerWidth)
        shift = sr::kLayerWidth - right;
    for (auto& box : boxes_) box->runAction(fen::MoveBy::create(0.1f, {shift, 0}));
    adjustOperationImg();
}

void SpaceRescue_InGame::adjustOperationImg() {
    // An answer may be tapped while the boxes are still sliding. The lock is then set, and the
    // sign must stay hidden like the boxes.
    if (!isAnswerLocked_) sign_->setVisible(true);
    // Where the boxes will stand once their 0.1 s shift is done.
    const float half = boxes_[0]->contentSize().width / 2;
    const float left = boxes_[0]->position().x - half;
    const float right = boxes_[1]->position().x + half;
    float shift = 0;
    if (left < 0)
        shift = -left;
    else if (right > sr::kLayerWidth)
        shift = sr::kLayerWidth - right;
    // The boxes have only just been told to shift, so their positions are still the old ones and
    // the shift is added here. With boxes at x 30 and 120, each 90 wide, the middle is 75 + 15 =
    // 90. The sign takes the same 0.1 s, so it travels with them.
    const fen::Vec2 mid{(boxes_[0]->position().x + boxes_[1]->position().x) / 2 + shift,
                        (boxes_[0]->position().y + boxes_[1]->position().y) / 2};
    sign_->stopAllActions();
    sign_->runAction(fen::MoveTo::create(0.1f, mid));
}

// Joins the legs into a single sequence whose last step is alienShipWon, so the alien wins simply
// by finishing its course. Each leg holds its start, bend and end, and has its own duration in
// kLegSeconds under the same index.
void SpaceRescue_InGame::plotAlienShipPath() {
    std::vector<fen::FiniteTimeActionPtr> legs;
    for (size_t i = 0; i < sr::kAlienLegs.size(); ++i) {
        const auto& leg = sr::kAlienLegs[i];
        legs.push_back(legThrough(sr::kLegSeconds[i], leg[0], leg[1], leg[2]));
    }
    legs.push_back(fen::CallFunc::create([this] { alienShipWon(); }));
    auto course = fen::Sequence::create(std::move(legs));
    course->setTag(kTagMove);
    alien_->runAction(course);
    schedule(&SpaceRescue_InGame::setAlienShipDir, 0.1f);
}

void SpaceRescue_InGame::setAlienShipDir(float) {
    const fen::Vec2 p = alien_->position();
    if (p.y < 900) {
        // The angle is taken from the step since the last call, with x passed first so that 0
        // degrees is straight up and angles grow clockwise: a step of (1, 1) gives 45, a step of
        // (1, 0) gives 90.
        const float angle = std::atan2(p.x - lastAlien_.x, p.y - lastAlien_.y) * kRadToDeg;
        // A ship that has not moved gives atan2(0, 0), which is 0. Skipping it keeps the last
        // heading instead of snapping the ship upright.
        if (angle != 0) alien_->setRotation(angle);
    }
    // Updated even when the ship is too high to be turned, so the stored point is never more than
    // one call old.
    lastAlien_ = p;
}

void SpaceRescue_InGame::setPlayerShipDirection(float) {
    const fen::Vec2 p = playerShip_->position();
    // At the end of its move the ship rests here, and its picture keeps the heading it arrived
    // with until the next answer.
    if (p.x != moveEnd_.x || p.y != moveEnd_.y) {
        const float angle = std::atan2(p.x - lastShip_.x, p.y - lastShip_.y) * kRadToDeg;
        if (angle != 0) playerShip_->setPlayerShipRotation(angle);
    }
    lastShip_ = p;
}

void SpaceRescue_InGame::alienShipWon() {
    // Leaves a race the player has already won as it is, so the round is not ended a second time.
    if (raceResult_ != 0) return;
    fen::Audio::shared().playEffect(kSoundLose);
    stopShips();
    raceResult_ = 2;
    gameLost();
}

// Freezes the race for either ending. The player's ship needs two stops, since its move runs on
// the base sprite and its animation on the child picture. Stopping the moves also drops their
// closing callbacks, so the losing side cannot report an arrival later.
void SpaceRescue_InGame::stopShips() {
    playerShip_->stopAllActions();
    playerShip_->ship()->stopAllActions();
    alien_->stopAllActions();
    unschedule(&SpaceRescue_InGame::setAlienShipDir);
    unschedule(&SpaceRescue_InGame::setPlayerShipDirection);
}

// The hand-off only: the frame releases the pictures and removes the children when the
// next screen replaces the scene, never inside the move's own callback.
void SpaceRescue_InGame::gameWon() {
    endRound(games::Outcome::Won, score_);
}
void SpaceRescue_InGame::gameLost() {
    endRound(games::Outcome::Lost, score_);
}

void SpaceRescue_InGame::updateScore() {
    if (scoreLabel_) scoreLabel_->setString("SCORE: " + std::to_string(score_));
}

void SpaceRescue_InGame::onPauseSelect() {
    fen::Audio::shared().playEffect(kSoundButton);
    openPause();
}

void SpaceRescue_InGame::describe(games::GameState& state) const {
    state.score = score_;
    if (alien_) {
        char meaning[80];
        std::snprintf(meaning, sizeof meaning, "alien ship at y %.0f", alien_->position().y);
        state.addTarget(*alien_, meaning);
    }
    if (playerShip_) {
        char meaning[80];
        std::snprintf(meaning, sizeof meaning, "rescue ship, %d of 20 moves%s", questionIndex_,
                      moveSeconds_ > 0 ? ", flying" : "");
        state.addTarget(*playerShip_->ship(), meaning);
    }
    // There is no question until both ships have popped in; before that only the score and the
    // ships are reported.
    if (!question_) return;
    state.question = question_->questionText() + (isSpecialQuestion_ ? " (boost)" : "");
    state.expected = question_->answerText();
    // The question and its answer stay reported while the ship flies, but the option buttons are
    // listed as targets only while an answer is being asked for.
    if (!isAsking()) return;
    for (int n = 1; n <= sr::kOptions; ++n)
        state.addTarget(*options_[static_cast<size_t>(n - 1)],
                        "answer " + question_->optionText(n));
}

void SpaceRescue_InGame::removeAll() {
    // The frame stops the callbacks and removes the children; the sprites held here go with
    // the layer so the sheets' textures can be released.
    playerShip_.reset();
    alien_.reset();
    for (auto& c : checkpoints_) c.reset();
    for (auto& b : boxes_) b.reset();
    for (auto& o : options_) o.reset();
    sign_.reset();
    optionMenu_.reset();
    scoreLabel_.reset();
}

}  // namespace fen::games::rescue_mission
