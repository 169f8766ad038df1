/*
 * Puts an ABRound on the screen and passes taps to it. init() makes the round, builds all the
 * nodes and starts update(), which steps the round once and calls apply(). apply() is the one
 * place where the round's state reaches the nodes: it plays the queued sounds, files the records,
 * moves and shows the sprites, and tells the frame when to ask, give feedback or end. The rules
 * stay in the round; this class keeps only what was last shown, so that pictures and texts are set
 * again only when they change.
 */
#include "games/galaxy_ball/alien_baseball_ingame.h"

#include <cstdio>
#include <string>
#include <utility>

#include "games/game_random.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::games::galaxy_ball {

namespace {

constexpr fen::Vec2 kPanelPoint{431.5f, 307};
// Index 0 is slot 1, the same order as ABQuestion::options, so a button, its label and its option
// share one index.
constexpr std::array<fen::Vec2, ab::kOptionCount> kOptionPoints = {
    {{690, 500}, {690, 450}, {690, 400}, {690, 350}}};
constexpr fen::Vec2 kMeterPoint{926, 436};
constexpr fen::Vec2 kScorePoint{512, 30};
constexpr fen::Vec2 kPitchesPoint{854, 320};
constexpr fen::Vec2 kRunsPoint{854, 280};
constexpr fen::Vec2 kScoreboardPoint{854, 288};
constexpr fen::Vec2 kStrikeBoardPoint{238, 270};
constexpr fen::Color3 kHudColour{255, 244, 176};
constexpr fen::Color3 kInk{38, 30, 66};

// The pictures that frameName() names for the alien and the boy come from these sheets.
constexpr const char* kSheets[] = {
    "Alien_Baseball_Graphics/Alien_baseball_Animations/AB_Alien_Idle.plist",
    "Alien_Baseball_Graphics/Alien_baseball_Animations/AB_Alien_Hit.plist",
    "Alien_Baseball_Graphics/Alien_baseball_Animations/AB_Alien_Miss.plist",
    "Alien_Baseball_Graphics/Alien_baseball_Animations/AB_Boy_Idle.plist",
    "Alien_Baseball_Graphics/Alien_baseball_Animations/AB_Boy_Ball.plist"};

games::FrameSetup abFrameSetup() {
    games::FrameSetup s;
    s.className = AlienBaseball_Ingame::kClassName;
    s.gameId = 1;
    s.music = AlienBaseball_Ingame::kMusic;
    return s;
}

std::shared_ptr<fen::Sprite> spriteAt(const std::string& path, fen::Vec2 at) {
    auto sprite = fen::Sprite::create(path);
    sprite->setPosition(at);
    return sprite;
}

std::shared_ptr<fen::Label> arial(const std::string& text, float size, fen::Vec2 at,
                                  fen::Color3 colour) {
    auto label = fen::Label::create(text, "Arial", size);
    label->setPosition(at);
    label->setColor(colour);
    return label;
}

// A sheet's frames are named prefix + number + ".png".
std::string frameName(const char* prefix, int n) {
    // The number is not padded: "AB_Idle_" and 3 give "AB_Idle_3.png". Numbers start at 1, as
    // alienPicture() and boyPicture() count.
    return prefix + std::to_string(n) + ".png";
}

// None gives null, which apply() takes as "keep the old picture"; the sprite is hidden then
// anyway.
const char* messagePictureName(ab::Message m) {
    switch (m) {
        case ab::Message::Strike:
            return "Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_Strike.png";
        case ab::Message::HomeRun:
            return "Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_StrikeOut.png";
        case ab::Message::Out:
            return "Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_Out.png";
        case ab::Message::FireBall:
            return "Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_fireBall.png";
        case ab::Message::TrickBall:
            return "Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_trickBall.png";
        case ab::Message::None:
            break;
    }
    return nullptr;
}

}  // namespace

AlienBaseball_Ingame::AlienBaseball_Ingame() : GameFrame(abFrameSetup()) {}

// A layer made without init() has no round and no sprites, so make layers through here.
std::shared_ptr<AlienBaseball_Ingame> AlienBaseball_Ingame::create() {
    auto layer = fen::Node::make<AlienBaseball_Ingame>();
    layer->init();
    return layer;
}

// The round must exist before apply() reads it, and the nodes before apply() writes to them. The
// closing apply() hides what plotOther() built, which would otherwise show until the first update.
void AlienBaseball_Ingame::init() {
    beginRound();
    initvars();
    plotScreen();
    plotOther();
    schedule(&AlienBaseball_Ingame::update);
    apply();
}

void AlienBaseball_Ingame::initvars() {
    // Wraps the games' shared random number as the round's source; questions and the flight of a
    // hit ball both draw from it.
    round_ = std::make_unique<ab::ABRound>([] { return games::randomNumber(); });
    shownMessage_ = ab::Message::None;
}

void AlienBaseball_Ingame::plotScreen() {
    // Loaded before the first apply(), which may already set a frame by name.
    for (const char* sheet : kSheets)
        fen::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    background_ = spriteAt(
        "Alien_Baseball_Graphics/Alien_baseball_Ingame/Alien_Baseball_1024x600.png", {512, 300});
    addChild(background_, 0);
    alien_ =
        spriteAt("Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_Alien.png", ab::kAlienStart);
    addChild(alien_, 0);
    boy_ = spriteAt("Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_Boy.png", ab::kBoyStart);
    addChild(boy_, 0);

    // This sprite is made only to measure the picture. A height of 60 would put the button at y =
    // 570, half its height below the 600 edge.
    const fen::Size pauseSize =
        fen::Sprite::create("Alien_Baseball_Graphics/Alien_baseball_Ingame/pause_normal.png")
            ->contentSize();
    addPauseButton(
        "Alien_Baseball_Graphics/Alien_baseball_Ingame/pause_normal.png",
        "Alien_Baseball_Graphics/Alien_baseball_Ingame/pause_active.png",
        {30, 600 - pauseSize.height / 2}, [this] { pauseGame(); }, 1);
}

// What the boy's arrival adds; built at once and shown when the walk-in is over.
void AlienBaseball_Ingame::plotOther() {
    // The waiting point, y 1476, lies far outside the 600-high background, so the ball is out of
    // sight until the first throw even though apply() makes it visible once the field is ready.
    ball_ = spriteAt("Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_Ball.png", ab::kBallWaiting);
    addChild(ball_, 0);

    panel_ =
        spriteAt("Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_Question panel.png",
                 kPanelPoint);
    addChild(panel_, 0);
    const fen::Size ps = panel_->contentSize();
    // A child of the panel, so half the panel's size is its middle. The text stays empty until
    // apply() sees the first question.
    questionLabel_ = arial("", 20, {ps.width / 2, ps.height / 2}, kInk);
    panel_->addChild(questionLabel_);

    std::vector<fen::MenuItemPtr> items;
    for (int slot = 1; slot <= ab::kOptionCount; ++slot) {
        // A reference into the array, so the assignment below stores the button where describe()
        // finds it later.
        auto& button = options_[static_cast<size_t>(slot - 1)];
        button = fen::MenuItemImage::create(
            "Alien_Baseball_Graphics/Alien_baseball_Ingame/ingame_text_btn_normal.png",
            "Alien_Baseball_Graphics/Alien_baseball_Ingame/ingame_text_btn_active.png",
            whileAsking([this, slot](fen::MenuItem*) {
                shared::playButtonSound();
                // slot is captured by value, so each button keeps its own number after the loop.
                // The round checks the stage again in choose(), so a late tap settles nothing.
                optionClicked(slot);
            }));
        button->setPosition(kOptionPoints[static_cast<size_t>(slot - 1)]);
        const fen::Size bs = button->contentSize();
        optionLabels_[static_cast<size_t>(slot - 1)] =
            arial("", 20, {bs.width / 2, bs.height / 2}, kInk);
        button->addChild(optionLabels_[static_cast<size_t>(slot - 1)]);
        items.push_back(button);
    }
    optionMenu_ = fen::Menu::create(items);
    // At the origin, so that kOptionPoints can be read as points of the layer.
    optionMenu_->setPosition({0, 0});
    addChild(optionMenu_, 1);

    // The boards the labels and icons sit on come with them.
    const std::pair<const char*, fen::Vec2> boards[] = {
        {"Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_scoreboard.png", kScoreboardPoint},
        {"Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_strike_board.png", kStrikeBoardPoint},
        {"Alien_Baseball_Graphics/Alien_baseball_Ingame/AB_score_plate.png", kScorePoint}};
    // The count comes from the member array, so boards[] needs an entry for each of its places, or
    // the index runs past the end.
    for (size_t i = 0; i < boards_.size(); ++i) {
        boards_[i] = spriteAt(boards[i].first, boards[i].second);
        addChild(boards_[i], 0);
    }
    // Index i here is the i of strikeIconVisible(i): the first strike hides index 2, the icon at x
    // 187.
    for (size_t i = 0; i < strikeIcons_.size(); ++i) {
        strikeIcons_[i] =
            spriteAt("Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_ball_2.png",
                     ab::kStrikeIcons[i]);
        addChild(strikeIcons_[i], 0);
    }

    meterGlass_ = spriteAt(
        "Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_glass_bar.png", kMeterPoint);
    // The fill's foot sits 2 above the bottom of the glass: a glass 300 high at y 436 puts it at
    // 436 - 150 + 2 = 288.
    const float h = meterGlass_->contentSize().height;
    meterFill_ =
        spriteAt("Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_bar_fill.png",
                 {kMeterPoint.x, kMeterPoint.y - h / 2 + 2});
    // Anchored at its foot, so the fill rises as the meter fills.
    meterFill_->setAnchorPoint({0.5f, 0});
    addChild(meterFill_, 0);
    addChild(meterGlass_, 0);

    scoreLabel_ = arial("", 26, kScorePoint, kHudColour);
    addChild(scoreLabel_, 1);
    pitchesLabel_ = arial("", 20, kPitchesPoint, kHudColour);
    addChild(pitchesLabel_, 0);
    runsLabel_ = arial("", 20, kRunsPoint, kHudColour);
    addChild(runsLabel_, 0);

    // A sprite needs some picture to start with; apply() sets the right one before it shows a
    // message.
    message_ = spriteAt("Alien_Baseball_Graphics/Alien_baseball_Ingame/AlienBaseball_Strike.png",
                        ab::kMessageCentre);
    message_->setVisible(false);
    addChild(message_, 2);
}

void AlienBaseball_Ingame::pauseGame() {
    fen::Audio::shared().playEffect(ab::kSoundButton);
    openPause();
}

// Applied at once, so the options vanish and the answer is recorded with the tap, not an update
// later. After a tap that the round ignores, apply() only shows the same state again.
void AlienBaseball_Ingame::optionClicked(int n) {
    round_->choose(n);
    apply();
}

// The elapsed time is not used: one update is one frame of the round, whose times are counted at
// 60 a second. A slow device slows the round down and skips no step of it.
void AlienBaseball_Ingame::update(float) {
    round_->frame();
    apply();
}

// Called from init(), from each update and from each tap, so it must bear being run twice in one
// frame. Once the round has ended or been removed it does nothing.
void AlienBaseball_Ingame::apply() {
    if (!round_ || hasEnded()) return;
    // Taking empties the round's queue, so a second call in the same frame repeats no sound and no
    // record.
    ab::ABEvents events = round_->takeEvents();
    for (const char* sound : events.sounds) fen::Audio::shared().playEffect(sound);
    for (const ab::ABRecord& r : events.records) record(r.question, r.answer, r.given, r.result);

    const ab::ABRound& round = *round_;
    alien_->setPosition(round.alienPosition());
    // Frames and texts change a few times a second: set them only then.
    const int alienShown = static_cast<int>(round.alienMove()) * 100 + round.alienPicture();
    // Move and picture packed in one number: miss (1) with picture 5 is 105. Pictures go no higher
    // than 17, so two moves never share a value, and a change of move counts even when the picture
    // number stays the same.
    if (alienShown != alienShown_) {
        alienShown_ = alienShown;
        const char* prefix = round.alienMove() == ab::AlienMove::Idle   ? "AB_Idle_"
                             : round.alienMove() == ab::AlienMove::Miss ? "AB_Miss_"
                                                                        : "AB_Hit_";
        alien_->setSpriteFrame(frameName(prefix, round.alienPicture()));
    }
    boy_->setPosition(round.boyPosition());
    const int boyShown = static_cast<int>(round.boyMove()) * 100 + round.boyPicture();
    if (boyShown != boyShown_) {
        boyShown_ = boyShown;
        boy_->setSpriteFrame(
            frameName(round.boyMove() == ab::BoyMove::Idle ? "AB_Boy_Idle_" : "AB_Boy_Ball_",
                      round.boyPicture()));
    }

    // False only during the walk-in, when the ball, boards, meter and labels are built but must
    // not show.
    const bool ready = round.fieldReady();
    ball_->setVisible(ready);
    ball_->setPosition(round.ballPosition());
    ball_->setScale(round.ballScale());

    panel_->setVisible(round.questionVisible());
    optionMenu_->setVisible(round.questionVisible());
    // Keyed by the pitch number, not the text, so the labels are written once a pitch, even if two
    // questions in a row are alike.
    if (round.questionVisible() && round.pitchCount() != questionShown_) {
        questionShown_ = round.pitchCount();
        const ab::ABQuestion& q = round.question();
        questionLabel_->setString(q.questionText());
        for (int slot = 1; slot <= ab::kOptionCount; ++slot)
            optionLabels_[static_cast<size_t>(slot - 1)]->setString(q.optionText(slot));
    }
    for (auto& board : boards_) board->setVisible(ready);
    for (size_t i = 0; i < strikeIcons_.size(); ++i)
        strikeIcons_[i]->setVisible(ready && round.strikeIconVisible(static_cast<int>(i)));
    meterFill_->setVisible(ready);
    meterGlass_->setVisible(ready);
    round.meter().showOn(*meterFill_);
    for (auto* label : {scoreLabel_.get(), pitchesLabel_.get(), runsLabel_.get()})
        label->setVisible(ready);
    // The three change at different moments: the pitches when an answer is settled, the score at
    // the swing and the runs when the ball is out of the park.
    const std::array<int, 3> hud{round.score(), round.pitchesThrown(), round.runs()};
    if (hud != hudShown_) {
        hudShown_ = hud;
        scoreLabel_->setString(round.scoreText());
        pitchesLabel_->setString(round.pitchesText());
        runsLabel_->setString(round.runsText());
    }

    // A change to None leaves the old picture on the sprite, as there is no name for it, and the
    // line after the block hides it.
    if (round.message() != shownMessage_) {
        shownMessage_ = round.message();
        if (const char* pic = messagePictureName(shownMessage_)) message_->setTexture(pic);
    }
    message_->setVisible(shownMessage_ != ab::Message::None);
    message_->setScale(round.messageScale());

    // Comes after the events, so the closing sound and the last record are dealt with first. round
    // refers to the object that removeAll() destroys, so nothing may read it after endRound().
    if (events.handOff) {
        endRound(events.won ? games::Outcome::Won : games::Outcome::Lost, round.score());
        return;
    }
    // Acts only where the round and the frame disagree: ask() when a new pitch opens,
    // showFeedback() when it is settled, by a tap or by the meter running full.
    if (round.asking()) {
        if (!isAsking()) ask();
    } else if (isAsking()) {
        showFeedback();
    }
}

// During the walk-in only the score is given, as no question has been drawn and the texts would
// read "0.0 - 0.0" and "0.0". The question stays listed through the pitch and its message, but the
// options are targets only while they can be chosen.
void AlienBaseball_Ingame::describe(games::GameState& state) const {
    if (!round_) return;
    const ab::ABRound& round = *round_;
    state.score = round.score();
    if (!round.fieldReady()) return;
    state.question = round.question().questionText();
    state.expected = round.question().answerText();
    if (!round.asking()) return;
    for (int slot = 1; slot <= ab::kOptionCount; ++slot)
        state.addTarget(*options_[static_cast<size_t>(slot - 1)], "option " + std::to_string(slot));
}

// apply() and describe() return early once round_ is empty, but update() and optionClicked() use
// it directly, so neither may run after this.
void AlienBaseball_Ingame::removeAll() {
    // The frame stops the callbacks and the music and removes the children; the sheets'
    // frames go with the purge after the frame, once nothing shows them.
    round_.reset();
}

}  // namespace fen::games::galaxy_ball
