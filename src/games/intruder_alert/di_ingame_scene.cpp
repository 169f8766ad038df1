/*
 * Draws the round that DIRound computes and sends the player's clicks back to it. init() builds
 * the pictures and the menu, then creates the round, and from there tick() advances it on each
 * scheduled call. apply() carries its state to the screen: it plays the queued sounds, files the
 * answer records, moves the sprites and keeps the frame's asking state in step with the menu. The
 * alien, beam and falling icon sprites exist only while the round shows them. Clicks go through
 * OptionClicked(), which also ends in apply().
 */
#include "games/intruder_alert/di_ingame_scene.h"

#include <cstdio>

#include "games/game_random.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::games::intruder_alert {
// Stays -1 until the first init(), which overwrites it with addition at every start, so a value
// set beforehand does not survive.
int DI_InGameScene::_game_mode = -1;

namespace {

constexpr fen::Color3 kInk{42, 37, 102};
constexpr const char* kBox = "DecimalInvader/DI_box.png";
constexpr const char* kBomb = "DecimalInvader/DI_time_bomb.png";
constexpr const char* kPauseNormal = "DecimalInvader/DI_pause_normal.png";
constexpr const char* kPauseActive = "DecimalInvader/DI_pause_active.png";

games::FrameSetup diFrameSetup() {
    games::FrameSetup s;
    s.className = DI_InGameScene::kClassName;
    s.gameId = 3;
    s.music = DI_InGameScene::kMusic;
    s.portrait = true;
    return s;
}

std::shared_ptr<fen::Sprite> spriteAt(const char* path, fen::Vec2 at) {
    auto sprite = fen::Sprite::create(path);
    sprite->setPosition(at);
    return sprite;
}

}  // namespace

DI_InGameScene::DI_InGameScene() : GameFrame(diFrameSetup()) {}

// Build the scene through here: the constructor only sets up the frame and leaves round_ and the
// sprites null until init() has run.
std::shared_ptr<DI_InGameScene> DI_InGameScene::create() {
    auto layer = fen::Node::make<DI_InGameScene>();
    layer->init();
    return layer;
}

void DI_InGameScene::init() {
    beginRound();  // the portrait frame, the empty report card, the music
    _game_mode = di::kModeAddition;
    auto& frames = fen::SpriteFrameCache::shared();
    // The sheets must be loaded before the first alien or beam is drawn, because apply() looks
    // their frames up by name.
    for (const char* sheet : {kAlienSheet, kBeamSheet, kBlastSheet})
        frames.addSpriteFramesWithFile(sheet);

    // The second addChild argument sets the layer. The building at 5 stands in front of the aliens
    // at 2, so an alien low on the screen passes behind it.
    background_ = spriteAt("DecimalInvader/DI_bg.png", {300, 512});
    addChild(background_, 0);
    addPauseButton(kPauseNormal, kPauseActive, {30, 994}, [this] { pauseCallBack(); });
    building_ = spriteAt("DecimalInvader/DI_Building.png", {410, 250});
    addChild(building_, 5);
    glow_ = spriteAt("DecimalInvader/DI_helatht_bar_glow_big.png", {300, 20});
    glow_->setOpacity(0);
    addChild(glow_, 1);

    scoreLabel_ = fen::Label::create("Score : 0", "ARIAL BLACK", 30);
    scoreLabel_->setAnchorPoint({0, 0});
    scoreLabel_->setPosition({60, 974});
    addChild(scoreLabel_, 3);

    spaceship_ =
        spriteAt("DecimalInvader/DI_decimal_invedar_spaceship.png", {-100, di::kSpaceshipY});
    addChild(spaceship_, 1);

    // The off-screen places given to the bars and the holder match the ones DIRound's constructor
    // sets; apply() overwrites them from the round at the end of init().
    healthBar_ = spriteAt("DecimalInvader/DI_health_bar.png", {-300, 20});
    healthFill_ = fen::Sprite::create("DecimalInvader/DI_botFill.png");
    // Anchored at its right edge, so setScaleX() in apply() shrinks the fill toward the right end
    // of the bar.
    healthFill_->setAnchorPoint({1, 0});
    healthFill_->setPosition(
        {healthBar_->contentSize().width - 8, healthFill_->contentSize().height / 2 + 2});
    healthBar_->addChild(healthFill_);
    addChild(healthBar_, 2);

    progressBar_ = spriteAt("DecimalInvader/DI_Spaceship_bar.png", {-125, 999});
    progressFill_ = fen::Sprite::create("DecimalInvader/DI_topFill.png");
    // Anchored at its left edge, so this fill shrinks toward the left, the opposite way from the
    // health fill.
    progressFill_->setAnchorPoint({0, 0});
    progressFill_->setPosition({4, 6});
    progressBar_->addChild(progressFill_);
    addChild(progressBar_, 2);

    // A holder carries the two pairs of brackets; the red pair shows while the alien
    // is in the zone and not yet answered.
    holder_ = fen::Node::make<fen::Node>();
    holder_->setPosition({-100, 480});
    const char* bracketPictures[4] = {
        "DecimalInvader/DI_left_brakets.png", "DecimalInvader/DI_right_brakets.png",
        "DecimalInvader/DI_left_brakets_red.png", "DecimalInvader/DI_right_brakets_red.png"};
    for (int i = 0; i < 4; ++i) {
        brackets_[i] = spriteAt(bracketPictures[i], {i % 2 == 0 ? -125.0f : 125.0f, 0});
        brackets_[i]->setVisible(i < 2);
        holder_->addChild(brackets_[i]);
    }
    addChild(holder_, 2);

    std::vector<fen::MenuItemPtr> items;
    for (int i = 0; i < di::kOptionCount; ++i) {
        buttons_[i] = fen::MenuItemImage::create("DecimalInvader/DI_ingame_text_btn_normal.png",
                                                 "DecimalInvader/DI_ingame_text_btn_active.png",
                                                 whileAsking([this, i](fen::MenuItem*) {
                                                     // Slots count from 0 here, but the option methods
                                                     // and DIRound::optionClicked() count answers from 1.
                                                     switch (i) {
                                                         case 0:
                                                             option1Clicked();
                                                             break;
                                                         case 1:
                                                             option2Clicked();
                                                             break;
                                                         case 2:
                                                             option3Clicked();
                                                             break;
                                                         default:
                                                             option4Clicked();
                                                             break;
                                                     }
                                                 }));
        // The four buttons stack downward inside the menu, at y 200, 150, 100 and 50.
        buttons_[i]->setPosition({0, 200.0f - 50.0f * static_cast<float>(i)});
        const fen::Size size = buttons_[i]->contentSize();
        buttonLabels_[i] = fen::Label::create("", "Arial", 15);
        buttonLabels_[i]->setPosition({size.width / 2, size.height / 2});
        // Dark on the yellow buttons, which white would not show on.
        buttonLabels_[i]->setColor(kInk);
        buttons_[i]->addChild(buttonLabels_[i]);
        items.push_back(buttons_[i]);
    }
    answerMenu_ = fen::Menu::create(items);
    answerMenu_->setPosition({di::kMenuOutX, di::kMenuY});
    // Disabled until the round reports menuEnabled(), which happens once the buttons have slid in.
    answerMenu_->setEnabled(false);
    addChild(answerMenu_, 4);

    // The round gets its random numbers through this callback, so its rules do not depend on the
    // generator used here.
    round_ = std::make_unique<di::DIRound>([] { return games::randomNumber(); });
    round_->start();
    schedule(&DI_InGameScene::tick);
    // Shows the starting state and plays the sound queued by start() without waiting for the first
    // tick.
    apply();
}

void DI_InGameScene::pauseCallBack() {
    shared::playButtonSound();
    openPause();
}

// n runs from 1 to 4. The round ignores a click it cannot accept; applying at once shows the beam
// and locks the menu in the same call, before the next tick.
void DI_InGameScene::OptionClicked(int n) {
    round_->optionClicked(n);
    apply();
}

void DI_InGameScene::tick(float dt) {
    round_->frame(dt);
    apply();
}

void DI_InGameScene::showAlien() {
    const di::DIRound& round = *round_;
    // Clearing alienQuestion_ together with the pointers makes the next visible alien count as
    // new.
    if (!round.alienVisible()) {
        if (alien_) alien_->removeFromParent();
        alien_.reset();
        questionLabel_.reset();
        boxIcon_.reset();
        bombIcon_.reset();
        alienQuestion_ = 0;
        return;
    }
    // Visibility alone would miss a change of alien: on a landing the round retires one and starts
    // the next within a single frame(), so the question number is compared as well.
    if (!alien_ || alienQuestion_ != round.questionCount()) {
        // A new alien for every question, with its sum and its icons riding above it.
        if (alien_) alien_->removeFromParent();
        // This picture is only a starting point; setSpriteFrame() below replaces it with the
        // round's current frame before the method returns.
        alien_ = fen::Sprite::create("DecimalInvader/DI_Para_An_1.png");
        addChild(alien_, 2);
        alienQuestion_ = round.questionCount();
        // Rearms the blast step below, which must run once for each alien that is hit.
        alienBlasting_ = false;
        const fen::Size size = alien_->contentSize();
        questionLabel_ = fen::Label::create(round.question().questionText(), "Arial", 20);
        questionLabel_->setPosition({size.width / 2 + 5, size.height + 10});
        alien_->addChild(questionLabel_);
        boxIcon_ = spriteAt(kBox, {size.width / 2, size.height + 50});
        boxIcon_->setVisible(round.special() == di::Special::Box);
        alien_->addChild(boxIcon_);
        bombIcon_ = spriteAt(kBomb, {size.width / 2, size.height + 50});
        bombIcon_->setVisible(round.special() == di::Special::Bomb);
        alien_->addChild(bombIcon_);
        for (int i = 0; i < di::kOptionCount; ++i)
            buttonLabels_[i]->setString(round.question().optionText(i));
    }
    if (round.alienBlasting() && !alienBlasting_) {
        // destroyPlayer: the label and icons go, the blast plays in the alien's place.
        alienBlasting_ = true;
        alien_->removeAllChildren();
        // The children are already gone from the alien; clearing these pointers makes the null
        // checks below skip the icons for the rest of the blast.
        questionLabel_.reset();
        boxIcon_.reset();
        bombIcon_.reset();
    }
    // The round names the frame: one from the idle sheet while the alien falls, one from the blast
    // sheet once it is hit.
    alien_->setSpriteFrame(round.alienFrame());
    alien_->setPosition(round.alienPosition());
    const float pulse = round.iconScale();
    if (boxIcon_) boxIcon_->setScale(pulse);
    if (bombIcon_) bombIcon_->setScale(pulse);
}

void DI_InGameScene::apply() {
    // Once the frame has ended the round, nothing more is played or recorded, even if another tick
    // or click arrives.
    if (!round_ || hasEnded()) return;
    // Taking the events empties the round's queue, so each sound and record is handled once
    // although apply() runs on every tick.
    di::DIEvents events = round_->takeEvents();
    for (const char* sound : events.sounds) fen::Audio::shared().playEffect(sound);
    // Records are filed before the endRound() call below, so an answer arriving in the same batch
    // as the hand-off is still included.
    for (const di::DIRecord& r : events.records) record(r.question, r.correct, r.given, r.result);

    const di::DIRound& round = *round_;
    spaceship_->setPosition(round.spaceshipPosition());
    healthBar_->setVisible(round.barsShown());
    healthBar_->setPosition(round.healthBarPosition());
    healthFill_->setScaleX(round.healthFillScale());
    progressBar_->setVisible(round.barsShown());
    progressBar_->setPosition(round.progressBarPosition());
    progressFill_->setScaleX(round.progressFillScale());
    holder_->setVisible(round.bracketsShown());
    holder_->setPosition(round.bracketHolderPosition());
    // Indexes 0 and 1 are the plain pair, 2 and 3 the red one, and even indexes are left brackets.
    // With redBrackets() true, 2 and 3 show and 0 and 1 hide, so one pair is visible at a time.
    // The x values are relative to the holder.
    for (int i = 0; i < 4; ++i) {
        const bool red = i >= 2;
        brackets_[i]->setVisible(red == round.redBrackets());
        brackets_[i]->setPosition({i % 2 == 0 ? round.leftBracketX() : round.rightBracketX(), 0});
    }
    // The round masks the opacity to 0..255, so the narrowing cast loses nothing.
    glow_->setOpacity(static_cast<uint8_t>(round.glowOpacity()));
    scoreLabel_->setString(round.scoreText());

    answerMenu_->setPosition(round.menuPosition());
    answerMenu_->setEnabled(round.menuEnabled());
    showAlien();

    // The beam sprite is made when a shot starts and dropped when it ends, while the round
    // supplies its frame and position in between.
    if (round.beamVisible()) {
        if (!beam_) {
            beam_ = fen::Sprite::createWithSpriteFrameName(round.beamFrame());
            beam_->setScale(3);
            addChild(beam_, 2);
        }
        beam_->setSpriteFrame(round.beamFrame());
        beam_->setPosition(round.beamPosition());
    } else if (beam_) {
        beam_->removeFromParent();
        beam_.reset();
    }

    // The picture is chosen only when the sprite is created. Dropping the sprite after each fall
    // is what lets the next icon be of the other kind.
    if (round.fallingIconVisible()) {
        if (!fallingIcon_) {
            fallingIcon_ =
                fen::Sprite::create(round.fallingIcon() == di::Special::Box ? kBox : kBomb);
            addChild(fallingIcon_, 2);
        }
        fallingIcon_->setPosition(round.fallingIconPosition());
    } else if (fallingIcon_) {
        fallingIcon_->removeFromParent();
        fallingIcon_.reset();
    }

    // The round sets this flag once, when it ends. Returning here keeps the asking logic below
    // from touching a frame that has just been closed.
    if (events.handOff) {
        endRound(events.won ? games::Outcome::Won : games::Outcome::Lost, round.score());
        return;
    }
    // The frame's state follows the menu: ask() when the buttons become usable, showFeedback()
    // when they stop being so. The isAsking() tests limit each call to the change itself instead
    // of every tick.
    if (round.menuEnabled()) {
        if (!isAsking()) ask();
    } else if (isAsking()) {
        showFeedback();
    } else if (round.phase() != di::DIPhase::Entry && phase() == games::Phase::Opening) {
        // Covers the gap after the entry sequence, when the first question exists but its buttons
        // are still sliding in and the frame still reports Opening.
        showFeedback();
    }
}

void DI_InGameScene::describe(games::GameState& state) const {
    // removeAll() leaves round_ null, and there is then no state to report.
    if (!round_) return;
    const di::DIRound& round = *round_;
    state.score = round.score();
    // No question has been drawn before the first alien, so only the score is meaningful.
    if (round.questionCount() == 0) return;
    state.question = round.question().questionText();
    state.expected = round.question().answerText();
    if (alien_) {
        char meaning[64];
        // Both zone limits count as inside, matching the inclusive test in DIRound::Update().
        const float y = round.alienPosition().y;
        std::snprintf(meaning, sizeof meaning, "alien at y %.0f, %s (zone %.0f..%.0f)", y,
                      y > di::kZoneTop      ? "above the zone"
                      : y < di::kZoneBottom ? "below the zone"
                                            : "in the zone",
                      di::kZoneBottom, di::kZoneTop);
        state.addTarget(*alien_, meaning);
    }
    // The buttons are listed as targets only while a click on them would be accepted.
    if (!round.menuEnabled()) return;
    for (int i = 0; i < di::kOptionCount; ++i)
        state.addTarget(*buttons_[i], "answer " + round.question().optionText(i));
}

void DI_InGameScene::removeAll() {
    // The frame stops the callbacks and the music and removes the children; the round's
    // pieces go with the layer so the sheets' textures can be released.
    alien_.reset();
    beam_.reset();
    fallingIcon_.reset();
    // apply() and describe() test for this null, but tick(), OptionClicked() and round()
    // dereference it directly, so none of those may run after this point.
    round_.reset();
}

}  // namespace fen::games::intruder_alert
