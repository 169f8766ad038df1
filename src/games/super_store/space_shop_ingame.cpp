/*
 * Draws the shop and passes key presses and timer ticks to an SSRound, which decides what happens.
 * init() builds the nodes, then the round, then starts the ticks; from there each tick, key press
 * and finished reaction animation changes the round and calls apply(). apply() takes the round's
 * pending events, plays and records them, copies the round's state onto the sprites and labels,
 * and keeps the frame's phase in step. The nodes must exist before apply() runs with a round,
 * since it uses them without a check.
 */
#include "games/super_store/space_shop_ingame.h"

#include <cstdio>
#include <string>

#include "games/game_random.h"
#include "platform/action/actions_compound.h"
#include "platform/action/actions_instant.h"
#include "platform/action/animation.h"
#include "platform/audio/audio.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/menu_item_image.h"

namespace fen::games::super_store {
int SpaceShop_Ingame::_currentGameMode = -1;
int SpaceShop_Ingame::gameDifficulty = -1;

namespace {

constexpr const char* kIdleSheet = "SpaceShop/Animations/SpaceShop_AlienIdle_Anim.plist";
constexpr const char* kHappySheet = "SpaceShop/Animations/SpaceShop_AlienHappy_Anim.plist";
constexpr const char* kAngrySheet = "SpaceShop/Animations/SpaceShop_AlienAngry_Anim.plist";
// Shared by the idle, happy and angry actions, so starting one can stop whichever is running.
constexpr int kAlienAnimTag = 61;

constexpr fen::Vec2 kAlienPoint{480, 345};
// apply() scales the tags but never moves them, so they stay here while the containers come down.
constexpr fen::Vec2 kTagPoints[2] = {{274, 422}, {754, 422}};
// Indexed by key number: the digits 0..9, then kDotKey, kEscKey and kEnterKey. Changing the order
// moves keys on the screen without changing what they do.
constexpr fen::Vec2 kKeyPoints[SpaceShop_Ingame::kKeyCount] = {
    {248, 137}, {152, 237}, {215, 237}, {279, 237}, {342, 237}, {131, 192}, {197, 192},
    {264, 192}, {332, 192}, {177, 137}, {320, 137}, {725, 192}, {767, 137},
};
// The pause button's picture is 64 x 64; it sits 5 points in from the top left corner.
constexpr float kPauseSize = 64;

constexpr fen::Color3 kMoneyColour{255, 214, 64};
constexpr fen::Color3 kDisplayInk{22, 64, 40};

games::FrameSetup ssFrameSetup() {
    games::FrameSetup s;
    s.className = SpaceShop_Ingame::kClassName;
    s.gameId = 6;
    s.music = SpaceShop_Ingame::kMusic;
    // The shop keeps its pictures and sheets for the next round.
    s.releaseCaches = false;
    return s;
}

std::shared_ptr<fen::Sprite> spriteAt(const std::string& path, fen::Vec2 at) {
    auto sprite = fen::Sprite::create(path);
    sprite->setPosition(at);
    return sprite;
}

std::shared_ptr<fen::Label> labelAt(const std::string& text, float size, fen::Vec2 at) {
    auto label = fen::Label::create(text, SpaceShop_Ingame::kFont, size);
    label->setPosition(at);
    return label;
}

const char* modeCaptionText(int mode) {
    switch (mode) {
        case ss::kModeTotal:
            return "TOTAL";
        case ss::kModeBill:
            return "BILL";
        case ss::kModePrice:
            return "PRICE";
        default:
            return "BALANCE";
    }
}

// Key 7 with Normal gives SpaceShop_7Normal.png, key 10 with Glow gives SpaceShop_DotGlow.png. The
// longest path, for Enter, has 43 characters and fits the buffer.
std::string keyPicture(int key, const char* state) {
    char path[96];
    if (key <= 9)
        std::snprintf(path, sizeof path, "SpaceShop/Buttons/SpaceShop_%d%s.png", key, state);
    else
        std::snprintf(path, sizeof path, "SpaceShop/Buttons/SpaceShop_%s%s.png",
                      key == SpaceShop_Ingame::kDotKey   ? "Dot"
                      : key == SpaceShop_Ingame::kEscKey ? "Esc"
                                                         : "Enter",
                      state);
    return path;
}

}  // namespace

SpaceShop_Ingame::SpaceShop_Ingame() : GameFrame(ssFrameSetup()) {}

std::shared_ptr<SpaceShop_Ingame> SpaceShop_Ingame::create() {
    auto layer = fen::Node::make<SpaceShop_Ingame>();
    layer->init();
    return layer;
}

// The order matters: Reset() ends in apply(), which writes to the nodes made by the two plot calls
// and does nothing without a round. Seeding comes before the round is built, so its draws come
// from the new seed.
void SpaceShop_Ingame::init() {
    const int mode = games::knownMode(
        _currentGameMode, {ss::kModeTotal, ss::kModeBalance, ss::kModeBill, ss::kModePrice},
        ss::kModeBalance);
    plotScreen();
    plotNumberPad();
    games::seedWithCurrentTime();
    round_ =
        std::make_unique<ss::SSRound>(mode, gameDifficulty, [] { return games::randomNumber(); });
    modeCaption_->setString(modeCaptionText(mode));
    Reset();
    // The report card and the looping music.
    beginRound();
}

void SpaceShop_Ingame::plotScreen() {
    // The 1280 x 800 pictures on a screen of that width, the 1024 x 600 ones on any other.
    const bool wide = fen::Director::instance().winSize().width == 1280;
    const fen::Vec2 centre{512, 300};
    backdrop_ = spriteAt(
        wide ? "SpaceShop/SpaceShop_BgBack1280x800.png" : "SpaceShop/SpaceShop_BgBack1024x600.png",
        centre);
    addChild(backdrop_, 0);
    background_ = spriteAt(
        wide ? "SpaceShop/SpaceShop_Bg1280x800.png" : "SpaceShop/SpaceShop_Bg1024x600.png", centre);
    addChild(background_, 1);

    auto& frames = fen::SpriteFrameCache::shared();
    for (const char* sheet : {kIdleSheet, kHappySheet, kAngrySheet})
        frames.addSpriteFramesWithFile(sheet);
    alien_ = spriteAt("SpaceShop/SpaceShop_Alien.png", kAlienPoint);
    addChild(alien_, 0);

    moneyTitle_ = labelAt("MONEY", 25, {508, 227});
    moneyTitle_->setColor(kMoneyColour);
    addChild(moneyTitle_, 2);
    moneyLabel_ = labelAt("50", 45, {508, 187});
    moneyLabel_->setColor(fen::colors::white);
    addChild(moneyLabel_, 2);

    timerDisplay_ = fen::Sprite::create("SpaceShop/SpaceShop_DisplayTimer.png");
    const fen::Size timer = timerDisplay_->contentSize();
    timerDisplay_->setPosition(timer.width / 2 + 120, 340 - timer.height / 2);
    addChild(timerDisplay_, 1);
    secondsLabel_ = labelAt("", 20, timerDisplay_->position() + fen::Vec2{10, 8});
    secondsLabel_->setVisible(false);
    addChild(secondsLabel_, 2);
    timeBar_ = spriteAt("SpaceShop/SpaceShop_Timer.png", {111, 338});
    // Anchored at its left end, so setScaleX() in apply() shortens the bar from the right while x
    // 111 stays put.
    timeBar_->setAnchorPoint({0, 0.5f});
    addChild(timeBar_, 2);

    answerDisplay_ = spriteAt("SpaceShop/SpaceShop_DisplayAnswer.png",
                              {timer.width / 2 + 710, 340 - timer.height / 2});
    addChild(answerDisplay_, 1);
    modeCaption_ = labelAt("", 18, answerDisplay_->position() + fen::Vec2{42, 67});
    modeCaption_->setRotation(5);
    modeCaption_->setColor(kDisplayInk);
    addChild(modeCaption_, 2);
    answerLabel_ = labelAt("", 20, answerDisplay_->position() + fen::Vec2{12, 51});
    // Anchored at its left end so that typed digits extend to the right from a fixed start.
    answerLabel_->setAnchorPoint({0, 0.5f});
    answerLabel_->setRotation(5);
    answerLabel_->setColor(kDisplayInk);
    addChild(answerLabel_, 1);

    for (int i = 0; i < 2; ++i) {
        tags_[i] = labelAt("", 28, kTagPoints[i]);
        tags_[i]->setColor(fen::colors::white);
        addChild(tags_[i], 4);
    }
    for (int k = 0; k < ss::kItemCount; ++k) {
        items_[k] = fen::Sprite::create(std::string("SpaceShop/Items/SpaceShop_") +
                                        ss::kItemNames[k] + ".png");
        items_[k]->setVisible(false);
        addChild(items_[k], 3);
    }
    for (int i = 0; i < 2; ++i) {
        containers_[i] = spriteAt("SpaceShop/SpaceShop_Container" + std::to_string(i + 1) + ".png",
                                  {ss::kContainerX[i], static_cast<float>(ss::kContainerStartY)});
        addChild(containers_[i], 2);
    }
    caption_ = labelAt("", 25, {0, 0});
    caption_->setColor(fen::colors::white);
    caption_->setVisible(false);
    addChild(caption_, 5);
}

// Builds the keys in key-number order, so keys_, kKeyPoints and the constants in the header share
// one index. The handlers go through whileAsking(), and apply() moves the frame in and out of
// asking.
void SpaceShop_Ingame::plotNumberPad() {
    std::vector<fen::MenuItemPtr> items;
    for (int key = 0; key < kKeyCount; ++key) {
        fen::MenuCallback press;
        if (key == kEnterKey)
            press = [this](fen::MenuItem*) { EnterButtonCallback(); };
        else if (key == kEscKey)
            press = [this](fen::MenuItem*) { EscapeButtonCallback(); };
        else
            press = [this, key](fen::MenuItem*) { NumberPadSpritesCallback(key); };
        auto item = fen::MenuItemImage::create(keyPicture(key, "Normal"), keyPicture(key, "Glow"),
                                               whileAsking(press));
        item->setPosition(kKeyPoints[key]);
        keys_[key] = item;
        items.push_back(item);
    }
    auto pad = fen::Menu::create(items);
    pad->setPosition(0, 0);
    addChild(pad, 1);
    // The centre comes out at (37, 563). Unlike the keys, this handler is not wrapped in
    // whileAsking().
    addPauseButton(
        "Common_Graphics/pause_normal.png", "Common_Graphics/pause_active.png",
        {kPauseSize / 2 + 5, 600 - kPauseSize / 2 - 5}, [this] { PauseGame(); }, 50);
}

// Starts the two tick callbacks. The descent stops itself in BringDownPanels(); the pop tick is
// left running, so apply() is called up to fifty times a second and has to cope with being
// repeated.
void SpaceShop_Ingame::Reset() {
    timeBar_->setScaleX(1.0f);
    PlayAnimAlienIdle();
    schedule(&SpaceShop_Ingame::BringDownPanels, 0.01f);
    schedule(&SpaceShop_Ingame::PopItems, 0.02f);
    apply();
}

void SpaceShop_Ingame::BringDownPanels(float) {
    round_->panelsTick();
    if (round_->phase() != ss::SSPhase::Descending) unschedule(&SpaceShop_Ingame::BringDownPanels);
    apply();
}

void SpaceShop_Ingame::SetRemainingGameTime(float) {
    round_->clockTick();
    apply();
}

void SpaceShop_Ingame::PopItems(float) {
    round_->popTick();
    apply();
}

// Key 7 becomes '7' and kDotKey becomes '.'. Only 0..10 may come here: kEscKey would give ';'.
void SpaceShop_Ingame::NumberPadSpritesCallback(int key) {
    round_->key(key == kDotKey ? '.' : static_cast<char>('0' + key));
    apply();
}

void SpaceShop_Ingame::EnterButtonCallback() {
    round_->enter();
    apply();
}

void SpaceShop_Ingame::EscapeButtonCallback() {
    round_->escape();
    apply();
}

void SpaceShop_Ingame::PauseGame() {
    fen::Audio::shared().playEffect(ss::kSoundButton);
    openPause();
}

// Loops until another animation stops it by tag; without the stop, two actions would both be
// setting the sprite's frame.
void SpaceShop_Ingame::PlayAnimAlienIdle() {
    alien_->stopActionByTag(kAlienAnimTag);
    auto idle = fen::Animation::createWithFrameNames(
        fen::numberedFrameNames("SpaceShop_AlienIdle%d.png", 1, 16), 0.2f);
    auto forever = fen::RepeatForever::create(fen::Animate::create(idle));
    forever->setTag(kAlienAnimTag);
    alien_->runAction(forever);
}

// Fifteen frames at 0.2 s take 3 s, then AnimPlayingDone() tells the round. The tag is on the
// whole sequence, so stopping it early also drops that call.
void SpaceShop_Ingame::PlayAnimAlienHappy() {
    alien_->stopActionByTag(kAlienAnimTag);
    auto happy = fen::Animation::createWithFrameNames(
        fen::numberedFrameNames("SpaceShop_AlienHappy%d.png", 1, 15), 0.2f);
    auto run = fen::Sequence::create(fen::Animate::create(happy),
                                     fen::CallFunc::create([this] { AnimPlayingDone(); }));
    run->setTag(kAlienAnimTag);
    alien_->runAction(run);
}

// Works like the happy reaction but at 0.1 s a frame, so its sixteen frames take 1.6 s.
void SpaceShop_Ingame::PlayAnimAlienAngry() {
    alien_->stopActionByTag(kAlienAnimTag);
    auto angry = fen::Animation::createWithFrameNames(
        fen::numberedFrameNames("SpaceShop_AlienAngry%d.png", 1, 16), 0.1f);
    auto run = fen::Sequence::create(fen::Animate::create(angry),
                                     fen::CallFunc::create([this] { AnimPlayingDone(); }));
    run->setTag(kAlienAnimTag);
    alien_->runAction(run);
}

void SpaceShop_Ingame::AnimPlayingDone() {
    round_->reactionDone();
    apply();
}

// Called after each change to the round. The events are taken once and kept in a local, because
// the animation and the end are acted on only after the screen is up to date. After removeAll() or
// the end of the round it returns at once.
void SpaceShop_Ingame::apply() {
    if (!round_ || hasEnded()) return;
    ss::SSEvents events = round_->takeEvents();
    for (const char* sound : events.sounds) fen::Audio::shared().playEffect(sound);
    for (const ss::SSRecord& r : events.records) record(r.question, r.correct, r.given, r.result);

    const ss::SSRound& round = *round_;
    // clockScheduled_ is never cleared, so the clock callback is scheduled once per layer, though
    // apply() sees the clock running many times.
    if (round.clockRunning() && !clockScheduled_) {
        clockScheduled_ = true;
        schedule(&SpaceShop_Ingame::SetRemainingGameTime, 1.0f);
    }

    for (int i = 0; i < 2; ++i)
        containers_[i]->setPosition(ss::kContainerX[i], static_cast<float>(round.containerY()));
    // Hiding all goods first clears the previous question's pair; only the current two can be
    // shown again below.
    for (auto& item : items_) item->setVisible(false);
    const float scale = round.popScale();
    if (round.hasQuestion()) {
        for (int i = 0; i < 2; ++i) {
            fen::Sprite& item = *items_[round.itemIndex(i)];
            item.setPosition(ss::kContainerX[i] - 15, static_cast<float>(round.containerY()) + 15);
            item.setScale(scale);
            item.setVisible(round.itemVisible(i));
            tags_[i]->setScale(scale);
        }
        tags_[0]->setString(round.question().tag1);
        tags_[1]->setString(round.question().tag2);
    }
    caption_->setString(round.captionText());
    caption_->setVisible(round.captionVisible());
    const int c = round.captionContainer();
    caption_->setPosition(ss::kContainerX[c] + (c == 0 ? 5.0f : -5.0f),
                          static_cast<float>(round.containerY()) + 10);
    answerLabel_->setString(round.answerLabel());
    moneyLabel_->setString(round.moneyText());
    timeBar_->setScaleX(round.timeBarScale());
    secondsLabel_->setString(std::to_string(round.remainingTime()));
    keys_[kEnterKey]->setEnabled(round.enterEnabled());

    // None must leave the running animation alone: apply() also runs on plain ticks, and
    // restarting each time would hold the alien on its first frame.
    switch (events.animation) {
        case ss::AlienAnim::Idle:
            PlayAnimAlienIdle();
            break;
        case ss::AlienAnim::Happy:
            PlayAnimAlienHappy();
            break;
        case ss::AlienAnim::Angry:
            PlayAnimAlienAngry();
            break;
        case ss::AlienAnim::None:
            break;
    }

    // The end comes after sounds, records and labels, and returns at once: removeAll() destroys
    // the round that `round` refers to.
    switch (events.end) {
        case ss::SSEnd::Won:
            endRound(games::Outcome::Won, events.score);
            return;
        case ss::SSEnd::Lost:
            endRound(games::Outcome::Lost, events.score);
            return;
        case ss::SSEnd::Draw:
            endRound(games::Outcome::Finished, events.score);
            return;
        case ss::SSEnd::None:
            break;
    }
    // Each phase change is guarded by a check of the current phase, so repeated ticks do not enter
    // it again. When a reaction is over but input is not yet open, the frame stays in Feedback
    // until ask().
    if (round.inputEnabled()) {
        if (!isAsking()) ask();
    } else if (round.phase() == ss::SSPhase::Reacting) {
        if (phase() != games::Phase::Feedback) showFeedback();
    } else if (isAsking()) {
        enterPhase(games::Phase::Opening);
    }
}

// The question and expected answer are reported as soon as the round has a question, but the keys
// become targets only while it accepts input.
void SpaceShop_Ingame::describe(games::GameState& state) const {
    if (!round_) return;
    const ss::SSRound& round = *round_;
    if (round.hasQuestion()) {
        state.question = round.question().question;
        state.expected = round.question().correct;
    }
    state.score = round.money();
    if (!round.inputEnabled()) return;
    for (int key = 0; key < kKeyCount; ++key) {
        std::string meaning = key == kEnterKey ? "Enter"
                              : key == kEscKey ? "Esc"
                              : key == kDotKey ? "key ."
                                               : "key " + std::to_string(key);
        state.addTarget(*keys_[key], meaning);
    }
}

// Once the round is gone apply() and describe() return early, but round() must not be called, as
// it dereferences round_.
void SpaceShop_Ingame::removeAll() {
    // RemoveAll: the frame stops the music and the callbacks and removes every child; the
    // pictures and sheets stay cached for the next round.
    round_.reset();
}

}  // namespace fen::games::super_store
