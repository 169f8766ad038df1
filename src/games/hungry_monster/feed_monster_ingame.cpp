/*
 * Draws a feeding round and passes the player's input to a separate round object that holds the
 * rules. Creation settles the question mode, loads the animation sheets and builds the nodes
 * before the round object starts, because it needs the sizes of the monster and boy sprites. From
 * then on option presses, taps and frame ticks go to the round object first; apply() then plays
 * its sounds, stores its records, updates the nodes and sets the frame's phase. When the round
 * object asks for the hand-off, apply() ends the round.
 */
#include "games/hungry_monster/feed_monster_ingame.h"

#include "core/game_manager.h"
#include "games/game_random.h"
#include "platform/audio/audio.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"

namespace fen::games::hungry_monster {

// Static, so a mode set before the layer exists is still there when initvars() reads it.
int FeedMonster_Ingame::_currentMode = -1;

namespace {

constexpr fen::Vec2 kPatchPoint{758.75f, 350};
constexpr std::array<fen::Vec2, fm::kOptionCount> kOptionPoints{
    fen::Vec2{364.05f, 490}, fen::Vec2{520.05f, 490}, fen::Vec2{678.05f, 490},
    fen::Vec2{833.05f, 490}};
constexpr fen::Vec2 kScorePoint{812, 30};
constexpr float kMeterX = 950;
constexpr float kMeterY = 400;
constexpr float kFishScale = 0.5f;

// The fields left at their defaults give a landscape frame, music that stops with the scene, and
// caches released on leaving.
games::FrameSetup fmFrameSetup() {
    games::FrameSetup s;
    s.className = FeedMonster_Ingame::kClassName;
    s.gameId = 2;
    s.music = FeedMonster_Ingame::kMusic;
    return s;
}

std::shared_ptr<fen::Sprite> spriteAt(const std::string& path, fen::Vec2 at) {
    auto sprite = fen::Sprite::create(path);
    sprite->setPosition(at);
    return sprite;
}

// The mode the manager gives this game in the running group, for a mode field it never
// set; division where the group does not hold the game.
int groupMode() {
    // The 2 is this game's ID, the same as in fmFrameSetup().
    const int m =
        core::GameManager::modeForGroup(2, core::GameManager::sharedGameManager()->groupId);
    return m == core::GameManager::kNoMode ? fm::kModeDivision : m;
}

}  // namespace

FeedMonster_Ingame::FeedMonster_Ingame() : GameFrame(fmFrameSetup()) {}

std::shared_ptr<FeedMonster_Ingame> FeedMonster_Ingame::create() {
    auto layer = fen::Node::make<FeedMonster_Ingame>();
    layer->init();
    return layer;
}

void FeedMonster_Ingame::init() {
    // Must come before startgame(): it sets the phase to opening, and the first apply() may then
    // move it on to asking.
    beginRound();
    initvars();
    plotScreen();
    startgame();
}

void FeedMonster_Ingame::initvars() {
    // A known _currentMode wins; any other value gives way to the mode of the running group.
    mode_ = games::knownMode(
        _currentMode, {fm::kModeAddition, fm::kModeSubtraction, fm::kModeDivision}, groupMode());
    auto& cache = fen::SpriteFrameCache::shared();
    // Loaded here so that apply() can look up the monster's frames by name from its first call.
    for (const fm::MonsterAnimation* a : {&fm::kSleep, &fm::kWake, &fm::kRun, &fm::kEat})
        cache.addSpriteFramesWithFile(a->sheet);
}

void FeedMonster_Ingame::plotScreen() {
    background_ = spriteAt("Feed_The_Monster_Graphics/FTM_Art_Assets/feed_bg.png", {512, 300});
    addChild(background_, 0);

    ladder_ = spriteAt("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Ladder.png", fm::kLadderStart);
    addChild(ladder_, 0);
    girl_ = spriteAt("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Girl.png", fm::kGirlPoint);
    addChild(girl_, 0);
    boy_ = spriteAt("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Boy.png", fm::kBoyPoint);
    addChild(boy_, 0);
    monster_ =
        spriteAt("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Monster.png", fm::kMonsterHome);
    // At z 2 the monster passes in front of the patch, options and meter at z 1; the fish at z 5
    // goes over them all.
    addChild(monster_, 2);

    patch_ = spriteAt("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Ques_Patch.png", kPatchPoint);
    addChild(patch_, 1);
    const fen::Size patchSize = patch_->contentSize();
    questionLabel_ = fen::Label::create("", "Arial", 20);
    questionLabel_->setColor(fen::colors::black);
    // A child's position counts from the patch's own corner, so half its size is the middle, and
    // the text moves with the patch.
    questionLabel_->setPosition(patchSize.width / 2, patchSize.height / 2);
    patch_->addChild(questionLabel_);

    std::vector<fen::MenuItemPtr> items;
    // Slots count from 1 here and in the round object while the arrays count from 0, so slot 4 is
    // kept at index 3.
    for (int slot = 1; slot <= fm::kOptionCount; ++slot) {
        auto button = fen::MenuItemImage::create(
            "Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Opt_Img.png",
            "Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Opt_Img.png",
            whileAsking([this, slot](fen::MenuItem*) { opt_clicked(slot); }));
        button->setPosition(kOptionPoints[static_cast<size_t>(slot - 1)]);
        const fen::Size size = button->contentSize();
        auto label = fen::Label::create("", "Arial", 20);
        label->setColor(fen::colors::black);
        label->setPosition(size.width / 2, size.height / 4);
        button->addChild(label);
        options_[static_cast<size_t>(slot - 1)] = button;
        optionLabels_[static_cast<size_t>(slot - 1)] = label;
        items.push_back(button);
    }
    optionMenu_ = fen::Menu::create(items);
    optionMenu_->setPosition(0, 0);
    addChild(optionMenu_, 1);

    // White on the dark ground below the monster's nest.
    scoreLabel_ = fen::Label::create("SCORE: 0", "Arial", 24);
    scoreLabel_->setPosition(kScorePoint);
    addChild(scoreLabel_, 1);

    auto pause = addPauseButton(
        "Feed_The_Monster_Graphics/FTM_Art_Assets/pause_normal.png",
        "Feed_The_Monster_Graphics/FTM_Art_Assets/pause_active.png", {30, 600},
        [this] { pauseGame(); }, 1);
    // The height is known only once the button exists, so the position passed above is
    // provisional. A button 60 high ends up at y 570.
    pause->setPosition(30, 600 - pause->contentSize().height / 2);

    meterFrame_ =
        spriteAt("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Meter_BG.png", {kMeterX, kMeterY});
    meterFill_ = fen::Sprite::create("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_MeterFill.png");
    // Anchored at its foot, so scaling in y makes the fill grow upwards from a fixed base. With a
    // picture 200 high the foot is at 400 - 100 + 2 = 302.
    meterFill_->setAnchorPoint({0.5f, 0});
    meterFill_->setPosition(kMeterX, kMeterY - meterFill_->contentSize().height / 2 + 2);
    meterFill_->setScaleY(0);
    // Fill and frame share z 1, so the order of adding decides: the frame is drawn over the fill.
    addChild(meterFill_, 1);
    addChild(meterFrame_, 1);

    fish_ = fen::Sprite::create("Feed_The_Monster_Graphics/FTM_Art_Assets/FTM_Fish.png");
    fish_->setScale(kFishScale);
    fish_->setVisible(false);
    addChild(fish_, 5);
}

void FeedMonster_Ingame::startgame() {
    fm::FMSizes sizes;
    sizes.monster = monster_->contentSize();
    sizes.boy = boy_->contentSize();
    // The round object gets its numbers through a callback to the shared generator, so a seeded
    // run asks the same questions again.
    round_ = std::make_unique<fm::FMRound>(
        mode_, [] { return games::randomNumber(); }, sizes);
    round_->start();
    // The touch handler takes every touch while the monster runs and none otherwise.
    setTouchEnabled(true, 0, true);
    schedule(&FeedMonster_Ingame::update);
    // Shows the first question at once instead of waiting for the first frame tick.
    apply();
}

void FeedMonster_Ingame::pauseGame() {
    openPause();
}

void FeedMonster_Ingame::opt_clicked(int n) {
    // Asking also covers the time the monster runs, so the round object decides whether a choice
    // counts. If it does not, nothing is redrawn until the next tick.
    if (round_->choose(n)) apply();
}

bool FeedMonster_Ingame::touchBegan(const fen::Touch& t) {
    if (!round_ || round_->phase() != fm::FMPhase::Running) return false;
    // The result of the tap only decides whether to redraw now. A miss is claimed as well, so the
    // touch goes no further.
    if (round_->tap(t.location)) apply();
    return true;
}

void FeedMonster_Ingame::update(float dt) {
    round_->frame(dt);
    apply();
}

void FeedMonster_Ingame::apply() {
    // Once the round is over nothing more may be played, recorded or handed off, even if a late
    // call arrives.
    if (!round_ || hasEnded()) return;
    fm::FMEvents events = round_->takeEvents();
    for (const char* sound : events.sounds) fen::Audio::shared().playEffect(sound);
    // Records are stored before endRound() below, so the report card is complete when the manager
    // takes the result.
    for (const fm::FMRecord& r : events.records) record(r.question, r.correct, r.given, r.result);

    const fm::FMRound& round = *round_;
    const fm::FMQuestion& q = round.question();
    questionLabel_->setString(q.questionText);
    const bool showOptions = round.optionsVisible();
    patch_->setVisible(showOptions);
    optionMenu_->setVisible(showOptions);
    for (int slot = 1; slot <= fm::kOptionCount; ++slot)
        optionLabel(slot)->setString(q.label(slot));
    scoreLabel_->setString(round.scoreText());
    round.meter().showOn(*meterFill_);

    monster_->setPosition(round.monsterPosition());
    // A new frame name only when the picture changes: building it every frame would
    // allocate every frame.
    const fm::MonsterAnimation* animation = &round.monsterAnimation();
    const int frame = round.monsterFrame();
    // Both are compared, because two animations can be at the same frame number.
    if (animation != shownAnimation_ || frame != shownFrame_) {
        monster_->setSpriteFrame(
            fen::SpriteFrameCache::shared().frameOrPlaceholder(round.monsterFrameName()));
        shownAnimation_ = animation;
        shownFrame_ = frame;
    }
    ladder_->setPosition(round.ladderPosition());
    fish_->setVisible(round.fishVisible());
    fish_->setPosition(round.fishPosition());
    fish_->setRotation(round.fishRotation());

    // Comes after the drawing, so the nodes already show the final state. The early return leaves
    // the phase alone once the round has ended.
    if (events.handOff) {
        endRound(events.won ? games::Outcome::Won : games::Outcome::Lost, round.score());
        return;
    }
    // Running counts as input too, since the frame passes touches on only while asking, and a tap
    // is how the monster is fed.
    const bool input =
        round.phase() == fm::FMPhase::Question || round.phase() == fm::FMPhase::Running;
    if (input) {
        // The phase is changed only when it differs. During a pause isAsking() is false, so ask()
        // may be called again, which just stores the same phase.
        if (!isAsking()) ask();
    } else if (isAsking()) {
        showFeedback();
    }
}

void FeedMonster_Ingame::describe(games::GameState& state) const {
    // The round object is gone after removeAll(), and the state can still be asked for then.
    if (!round_) return;
    const fm::FMRound& round = *round_;
    state.question = round.question().questionText;
    state.expected = round.question().answerText;
    state.score = round.score();
    // Targets follow the two phases that take input; in the others the game offers nothing of its
    // own.
    if (round.phase() == fm::FMPhase::Question) {
        for (int slot = 1; slot <= fm::kOptionCount; ++slot)
            state.addTarget(*option(slot), "option " + std::to_string(slot));
    } else if (round.phase() == fm::FMPhase::Running) {
        state.addTarget(*monster_, "monster: tap to feed");
    }
}

void FeedMonster_Ingame::removeAll() {
    // The frame stops the callbacks and the music and removes the children; the round goes
    // with the layer so the sheets' frames and textures can be released.
    round_.reset();
}

}  // namespace fen::games::hungry_monster
