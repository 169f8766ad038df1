/*
 * Shows a wall of falling bricks and turns taps into moves, while the rules are left to a
 * btw::BTWRound. A tap, a tick or a closing step calls one method of the round and then apply(),
 * which plays the round's sounds, stores its records, starts its effects and brings the sprites,
 * score and tap areas into line with it. Once the round is closing, Update gives way to a timed
 * ending step, until the round asks for the hand-off and endRound is called. The mode is read
 * once, in init, so setGameMode must come first.
 */
#include "games/barrier_blast/btw_ingame.h"

#include <string>

#include "games/game_random.h"
#include "platform/action/actions_compound.h"
#include "platform/action/actions_instant.h"
#include "platform/action/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"

namespace fen::games::barrier_blast {
// Stays -1 until setGameMode is called; init passes it through knownMode, with addition as the
// fallback.
int BTW_Ingame::_gameMode = -1;

namespace {

constexpr fen::Color3 kInk{43, 27, 61};
constexpr fen::Color3 kWhite{255, 255, 255};
constexpr int kEffectsZ = 6;
constexpr int kHudZ = 8;
constexpr const char* kScoreBar = "BreakTheWall/BTW_score_bar.png";
// Ten frames of a blast last half a second at this pace.
constexpr float kFrameSeconds = 0.05f;

struct Sheet {
    const char* image;   // the sprite's own picture before the first frame shows
    const char* prefix;  // frame names: prefix + "%d.png"
    const char* sheet;
    int frames;
};

// The bomb's and the clock's names differ in the case of "special"; both are as drawn.
constexpr Sheet kBomb{"BreakTheWall/BTW_Bomb.png", "BTW_Bomb_special",
                      "BreakTheWall/BTW_Bomb_special.plist", 7};
constexpr Sheet kClock{"BreakTheWall/BTW_Time.png", "BTW_Time_Special",
                       "BreakTheWall/BTW_Time_Special.plist", 8};
constexpr Sheet kPink{"BreakTheWall/Blast_pink.png", "BTW_BlastPink",
                      "BreakTheWall/BTW_BlastPink.plist", 10};
constexpr Sheet kBlue{"BreakTheWall/Blast_blue.png", "BTW_BlastBlue",
                      "BreakTheWall/BTW_BlastBlue.plist", 10};
constexpr Sheet kDust{"BreakTheWall/Dust.png", "BTW_Dust", "BreakTheWall/BTW_DustAnim.plist", 10};

games::FrameSetup btwFrameSetup() {
    games::FrameSetup s;
    s.className = BTW_Ingame::kClassName;
    // The same number that registerScenes registers the game under.
    s.gameId = 4;
    s.music = BTW_Ingame::kMusic;
    s.portrait = true;
    return s;
}

// Finds the frames by name, so the sheet must already be in the frame cache; init loads all five.
fen::AnimationPtr framesOf(const Sheet& sheet, int loops) {
    return fen::Animation::createWithFrameNames(
        fen::numberedFrameNames(std::string(sheet.prefix) + "%d.png", 1, sheet.frames),
        kFrameSeconds, loops);
}

}  // namespace

BTW_Ingame::BTW_Ingame() : GameFrame(btwFrameSetup()) {}

std::shared_ptr<BTW_Ingame> BTW_Ingame::create() {
    auto layer = fen::Node::make<BTW_Ingame>();
    layer->init();
    return layer;
}

void BTW_Ingame::init() {
    beginRound();
    const int mode = games::knownMode(_gameMode, {btw::kModeAddition, btw::kModeMultiplication},
                                      btw::kModeAddition);
    games::seedWithCurrentTime();
    for (const Sheet* s : {&kBomb, &kClock, &kPink, &kBlue, &kDust})
        fen::SpriteFrameCache::shared().addSpriteFramesWithFile(s->sheet);

    auto holder = fen::Sprite::create("Common_Graphics/GameHolder_Blank.png");
    holder->setPosition(btw::kLayerWidth / 2, btw::kLayerHeight / 2);
    addChild(holder, 0);
    background_ = fen::Sprite::create("BreakTheWall/BTW_Breakthewall_bg.png");
    background_->setPosition(btw::kLayerWidth / 2, btw::kLayerHeight / 2);
    addChild(background_, 0);

    // New rows come in from behind the score bar; the bar, the pause button and the score
    // stay above every brick.
    auto bar = fen::Sprite::create(kScoreBar);
    bar->setPosition(btw::kLayerWidth / 2, btw::kLayerHeight - bar->contentSize().height / 2);
    addChild(bar, kHudZ);
    fen::MenuItem* pause = addPauseButton(
        "BreakTheWall/BTW_pause_normal.png", "BreakTheWall/BTW_pause_active.png", {0, 0},
        [this] { onPauseButtonSelect(); }, kHudZ + 1);
    // The button goes in at 0,0 first because its place in the top left corner depends on the size
    // of its own picture.
    const fen::Size ps = pause->contentSize();
    pause->setPosition(ps.width / 2, btw::kLayerHeight - ps.height / 2);
    scoreLabel_ = fen::Label::create("SCORE:", "Arial", 24);
    scoreLabel_->setAnchorPoint({0, 0.5f});
    // Left-aligned in the bar's score window, so a longer score grows to the right.
    scoreLabel_->setPosition(ps.width / 2 + 58, btw::kLayerHeight - ps.height / 2);
    scoreLabel_->setColor(kWhite);
    addChild(scoreLabel_, kHudZ + 1);

    hitMenu_ = fen::Menu::create();
    hitMenu_->setPosition(0, 0);
    // The menu is never seen: its items only catch taps, while the brick sprites above it show
    // what is chosen.
    hitMenu_->setOpacity(0);
    for (int i = 0; i < btw::kOptions; ++i) {
        // Each area keeps its own copy of i, which is how a tap knows its brick.
        hitAreas_[static_cast<size_t>(i)] = fen::MenuItemImage::create(
            kBrickNormal, kBrickSelected,
            whileAsking([this, i](fen::MenuItem*) { onOptionSelectBreak(i); }));
        // Hidden until apply() finds a falling row that accepts taps and moves the area onto it.
        hitAreas_[static_cast<size_t>(i)]->setVisible(false);
        hitMenu_->addItem(hitAreas_[static_cast<size_t>(i)]);
    }
    addChild(hitMenu_, 1);

    effects_ = fen::Node::make<fen::Node>();
    addChild(effects_, kEffectsZ);

    round_ = std::make_unique<btw::BTWRound>(mode, [] { return games::randomNumber(); });
    round_->start();
    schedule(&BTW_Ingame::Update);
    // Gives the first rows their sprites without waiting for a tick. It needs the score label, tap
    // areas and effects node made above.
    apply();
}

void BTW_Ingame::onPauseButtonSelect() {
    fen::Audio::shared().playEffect(btw::kSoundButton);
    openPause();
}

// Changes nothing on screen itself; the round takes the tap and apply() shows what came of it.
void BTW_Ingame::onOptionSelectBreak(int i) {
    round_->tap(i);
    apply();
}

// The elapsed time is not used: one call is one tick of the round.
void BTW_Ingame::Update(float) {
    round_->tick();
    apply();
}

// Takes the same step as UpdateGameLose; apply() schedules one of the two according to won().
void BTW_Ingame::UpdateGameWon(float) {
    round_->closingStep();
    apply();
}

void BTW_Ingame::UpdateGameLose(float) {
    round_->closingStep();
    apply();
}

void BTW_Ingame::PlayAnimBlast(const btw::BTWEffect& effect) {
    // Any effect that is neither the pink nor the blue blast is drawn as dust.
    const Sheet& s = effect.effect == btw::Effect::PinkBlast   ? kPink
                     : effect.effect == btw::Effect::BlueBlast ? kBlue
                                                               : kDust;
    auto sprite = fen::Sprite::create(s.image);
    sprite->setPosition(effect.at);
    effects_->addChild(sprite);
    // A plain pointer, since a shared one held by the sprite's own action would keep the sprite
    // alive through itself. The action runs on this node, so the node is there when the call
    // comes.
    fen::Node* node = sprite.get();
    // AnimPlayingDone: the effect goes once its last frame has shown.
    sprite->runAction(
        fen::Sequence::create(fen::Animate::create(framesOf(s, 1)),
                              fen::CallFunc::create([node] { node->removeFromParent(); })));
}

// Builds the sprites of one row. Indexes below kOptions are the answer bricks and index kOptions
// is the target brick. Labels and icon are children of their bricks, so they move and disappear
// with them.
BTW_Ingame::RowSprites BTW_Ingame::makeRow(const btw::BTWRow& row) {
    RowSprites r;
    // syncRows matches sprites to rows by this id.
    r.id = row.id;
    for (int i = 0; i < btw::kBricksPerRow; ++i) {
        const bool target = i == btw::kOptions;
        auto brick = fen::Sprite::create(target ? kBrickTarget : kBrickNormal);
        brick->setPosition(btw::brickX(i), row.y[static_cast<size_t>(i)]);
        const fen::Size size = brick->contentSize();
        auto label =
            fen::Label::create(row.texts[static_cast<size_t>(i)], "Arial", target ? 35 : 28);
        label->setPosition(size.width / 2, size.height / 2);
        label->setColor(kInk);
        brick->addChild(label, 2);
        addChild(brick, target ? 3 : 2);
        r.bricks[static_cast<size_t>(i)] = brick;
        r.labels[static_cast<size_t>(i)] = label;
    }
    if (row.special != btw::Special::None) {
        const Sheet& s = row.special == btw::Special::Bomb ? kBomb : kClock;
        auto icon = fen::Sprite::create(s.image);
        const fen::Size is = icon->contentSize();
        // Measured from the target brick's own corner: an icon of 60 by 40 would stand at 40, 60.
        icon->setPosition(is.width / 1.5f, 1.5f * is.height);
        // A hundred loops of the bomb's 7 frames last 35 seconds, and of the clock's 8 frames 40;
        // syncRows may remove the icon sooner.
        icon->runAction(fen::Animate::create(framesOf(s, 100)));
        r.bricks[btw::kOptions]->addChild(icon, 3);
        r.icon = icon;
    }
    return r;
}

// Matches the sprites to the round's rows in one pass over both lists, then updates each brick.
// This relies on both being in the same order, with new rows at the end.
void BTW_Ingame::syncRows() {
    const auto& wall = round_->wall();
    // Rows blasted away go (their effects play where they stood); new rows get sprites.
    std::vector<RowSprites> kept;
    size_t next = 0;
    for (const btw::BTWRow& row : wall) {
        // With sprites for rows 1, 2, 3 and a wall of 1, 3, 4, row 1 is kept, 2 is removed on the
        // way to 3, 3 is kept and 4 is made. A new row in the middle would find no match and sweep
        // away the sprites after it, which would then be built again.
        while (next < rows_.size() && rows_[next].id != row.id) {
            for (auto& b : rows_[next].bricks) b->removeFromParent();
            ++next;
        }
        if (next < rows_.size())
            kept.push_back(std::move(rows_[next++]));
        else
            kept.push_back(makeRow(row));
    }
    // Whatever is left lies beyond the wall's last row, so the loop above never came to it.
    for (; next < rows_.size(); ++next)
        for (auto& b : rows_[next].bricks) b->removeFromParent();
    // From here rows_ has the length and order of the wall, which lets the loop below use one
    // index for both.
    rows_ = std::move(kept);

    for (size_t k = 0; k < wall.size(); ++k) {
        const btw::BTWRow& row = wall[k];
        RowSprites& r = rows_[k];
        for (int i = 0; i < btw::kBricksPerRow; ++i) {
            const auto ui = static_cast<size_t>(i);
            r.bricks[ui]->setPosition(btw::brickX(i), row.y[ui]);
            const bool target = i == btw::kOptions;
            // A plain row shows the normal picture on all its bricks, whatever was selected;
            // otherwise the target has its own picture and an answer brick shows its choice.
            const char* picture = target ? (row.plain ? kBrickNormal : kBrickTarget)
                                  : row.plain || !row.selected[ui] ? kBrickNormal
                                                                   : kBrickSelected;
            // This runs on every tick, so the texture is set only when the picture differs.
            if (r.bricks[ui]->picture() != picture) r.bricks[ui]->setTexture(picture);
            r.labels[ui]->setVisible(!row.plain);
        }
        if (r.icon && !row.iconShown) {
            r.icon->removeFromParent();
            // Letting go of the pointer makes the removal happen once and specialIcon() return
            // null from then on.
            r.icon.reset();
        }
    }
}

// The one place where the round's state reaches the screen and the frame; every call that moves
// the round on must be followed by it.
void BTW_Ingame::apply() {
    // A callback that comes after the round has ended, or after removeAll released it, does
    // nothing.
    if (!round_ || hasEnded()) return;
    btw::BTWEvents events = round_->takeEvents();
    for (const char* sound : events.sounds) fen::Audio::shared().playEffect(sound);
    // Stored before the hand-off below, so the last answer is recorded before the round ends.
    for (const btw::BTWRecord& r : events.records) record(r.question, r.correct, r.given, r.result);
    for (const btw::BTWEffect& e : events.effects) PlayAnimBlast(e);
    syncRows();
    scoreLabel_->setString(round_->scoreText());

    const btw::BTWRow* falling = round_->fallingRow();
    // The test for a falling row also guards the pointer, which is read below only when taps is
    // true.
    const bool taps = round_->acceptsTaps() && falling;
    for (int i = 0; i < btw::kOptions; ++i) {
        auto& area = hitAreas_[static_cast<size_t>(i)];
        area->setVisible(taps);
        // The areas follow the bricks on every call, each at its own height, so a tap lands where
        // the brick is drawn.
        if (taps) area->setPosition(btw::brickX(i), falling->y[static_cast<size_t>(i)]);
    }

    // Returns before the phases are looked at, so no new question or timer starts once endRound
    // has been called.
    if (events.handOff) {
        endRound(round_->won() ? games::Outcome::Won : games::Outcome::Lost, round_->score());
        return;
    }
    switch (round_->phase()) {
        case btw::BTWPhase::Falling:
            // apply() runs many times in one fall, so the question is opened only if none is open.
            if (!isAsking()) ask();
            break;
        case btw::BTWPhase::Closing:
            if (isAsking()) showFeedback();
            // The ending steps come back through apply() in this same phase; the flag makes the
            // change of timer happen once instead of at every step.
            if (!closing_) {
                closing_ = true;
                unschedule(&BTW_Ingame::Update);
                if (round_->won())
                    schedule(&BTW_Ingame::UpdateGameWon, btw::kEndingStepSeconds);
                else
                    schedule(&BTW_Ingame::UpdateGameLose, btw::kEndingStepSeconds);
            }
            break;
        default:
            break;
    }
}

// Gives null past the last row; i is not checked and must lie between 0 and kBricksPerRow - 1.
fen::Sprite* BTW_Ingame::brick(size_t rowIndex, int i) const {
    return rowIndex < rows_.size() ? rows_[rowIndex].bricks[static_cast<size_t>(i)].get() : nullptr;
}

fen::Label* BTW_Ingame::brickLabel(size_t rowIndex, int i) const {
    return rowIndex < rows_.size() ? rows_[rowIndex].labels[static_cast<size_t>(i)].get() : nullptr;
}

fen::Sprite* BTW_Ingame::specialIcon(size_t rowIndex) const {
    return rowIndex < rows_.size() ? rows_[rowIndex].icon.get() : nullptr;
}

int BTW_Ingame::effectsPlaying() const {
    // Goes down by itself, as each effect removes its sprite after the last frame.
    return effects_ ? static_cast<int>(effects_->children().size()) : 0;
}

void BTW_Ingame::describe(games::GameState& state) const {
    if (!round_) return;
    // The question and its expected pair are reported only after the opening rows have passed.
    if (round_->rowNumber() > btw::kOpeningRows) {
        state.question = round_->question().targetText();
        state.expected = round_->question().correctPairText();
    }
    state.score = round_->score();
    const btw::BTWRow* falling = round_->fallingRow();
    // Outside the time for taps the state carries the score but no targets, matching the hidden
    // areas.
    if (!round_->acceptsTaps() || !falling) return;
    for (int i = 0; i < btw::kOptions; ++i) {
        const bool chosen = falling->selected[static_cast<size_t>(i)];
        // Bricks are numbered from 1 in the text, so index 0 reads "brick 1".
        state.addTarget(*hitAreas_[static_cast<size_t>(i)],
                        "brick " + std::to_string(i + 1) +
                            (chosen ? " (chosen): tap to let go" : ": tap to choose"));
        // Belongs to the target just added, so it has to follow addTarget directly.
        state.targets.back().caption = falling->texts[static_cast<size_t>(i)];
    }
}

void BTW_Ingame::removeAll() {
    // The frame stops the callbacks and the music and removes the children; the rows go
    // with the layer so their textures can be released.
    rows_.clear();
    // With the round gone, apply() and describe() return at their first test.
    round_.reset();
}

}  // namespace fen::games::barrier_blast
