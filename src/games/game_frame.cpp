/*
 * Runs a round's life for a mini-game layer: a phase gates input, an overlay pauses play and a
 * single hand-off gives the result to the game manager. The stored phase is opening, asking,
 * feedback or ended; paused is worked out from the overlay being a child of the frame, so play
 * falls back to the stored phase once the overlay goes. Touches and wrapped button callbacks check
 * the phase before they reach the game. Leaving the scene tears the layer down once.
 */
#include "games/game_frame.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "hub/pause_screen.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/menu_item_image.h"
#include "progress/report_card_data.h"
#include "shared/picture_purge.h"

namespace fen::games {

namespace {

PauseOverlayMaker defaultMaker() {
    return [] { return fen::NodePtr(hub::PauseScreen::create()); };
}

// Built on first use, so it is ready even for a caller that runs during static initialisation. The
// reference lets setPauseOverlayMaker() replace the maker in place.
PauseOverlayMaker& overlayMaker() {
    static PauseOverlayMaker maker = defaultMaker();
    return maker;
}

// The overlay's captioned buttons (RESUME, EXIT) are what a paused game offers.
void addOverlayTargets(const fen::Node& node, GameState& state) {
    // A hidden node takes its whole subtree out of the list.
    if (!node.isVisible()) return;
    if (auto* item = dynamic_cast<const fen::MenuItem*>(&node)) {
        fen::NodeInfo info;
        item->inspect(info);
        // Disabled items and items without text are not offered, and the walk stops at a menu item
        // either way.
        if (item->isEnabled() && !info.text.empty())
            state.addTarget(*item, "pause overlay: " + info.text);
        return;
    }
    for (const auto& child : node.children()) addOverlayTargets(*child, state);
}

// Depth first, parent before children, so the first frame in child order wins.
GameFrame* findFrame(fen::Node& node) {
    if (auto* frame = dynamic_cast<GameFrame*>(&node)) return frame;
    for (const auto& child : node.children())
        if (auto* frame = findFrame(*child)) return frame;
    return nullptr;
}

}  // namespace

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::Opening:
            return "opening";
        case Phase::Asking:
            return "asking";
        case Phase::Feedback:
            return "feedback";
        case Phase::Paused:
            return "paused";
        case Phase::Ended:
            return "ended";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new phase is not handled above.
    return "opening";
}

void GameState::addTarget(const fen::Node& node, std::string meaning) {
    fen::NodeInfo info;
    node.inspect(info);
    AnswerTarget t;
    t.caption = info.text;
    t.picture = info.picture;
    // A button's caption is usually a label child of it.
    if (t.caption.empty())
        for (const auto& child : node.children()) {
            fen::NodeInfo ci;
            child->inspect(ci);
            // Only direct children are looked at, and the first label with text wins.
            if (ci.kind == "label" && !ci.text.empty()) {
                t.caption = ci.text;
                break;
            }
        }
    t.box = node.worldBoundingBox();
    t.meaning = std::move(meaning);
    targets.push_back(std::move(t));
}

GameFrame::GameFrame(FrameSetup setup) : setup_(std::move(setup)) {
    // Reads the member, since the parameter has been moved from by now.
    setClassName(setup_.className);
    setContentSize({1024, 600});
}

GameFrame::~GameFrame() = default;

GameFrame* GameFrame::running() {
    auto* scene = fen::Director::instance().runningScene();
    return scene ? findFrame(*scene) : nullptr;
}

Phase GameFrame::phase() const {
    // Ended outranks an overlay that is still up. Otherwise the overlay only masks the stored
    // phase, which counts again when the overlay is gone.
    if (phase_ != Phase::Ended && pauseOverlay()) return Phase::Paused;
    return phase_;
}

fen::Node* GameFrame::pauseOverlay() const {
    // A live pointer is not enough: something else may still hold an overlay that has left the
    // frame, so its parent is checked too.
    auto overlay = overlay_.lock();
    return overlay && overlay->parent() == this ? overlay.get() : nullptr;
}

void GameFrame::beginRound() {
    if (setup_.portrait) {
        // A quarter turn about the corner moved to x 1024 makes the 600 by 1024 frame fill the
        // 1024 by 600 screen: its width runs along the screen's height, its height from x 1024 to
        // 0.
        setAnchorPoint({0, 0});
        setPosition(1024, 0);
        setRotation(-90);
        setContentSize({600, 1024});
    }
    progress::ReportCardData::getInstance()->Init();
    if (!setup_.music.empty()) fen::Audio::shared().playMusic(setup_.music, true);
    phase_ = Phase::Opening;
}

void GameFrame::ask() {
    enterPhase(Phase::Asking);
}
void GameFrame::showFeedback() {
    enterPhase(Phase::Feedback);
}

void GameFrame::enterPhase(Phase phase) {
    // Paused is the overlay's presence and Ended is final; neither is entered by hand.
    if (phase_ == Phase::Ended || phase == Phase::Paused || phase == Phase::Ended) return;
    // With an overlay up this changes the stored phase alone; phase() goes on reporting paused.
    phase_ = phase;
}

void GameFrame::record(const std::string& question, const std::string& answer,
                       const std::string& given, int result) {
    progress::ReportCardData::getInstance()->addData(question.c_str(), answer.c_str(),
                                                     given.c_str(), result);
}

void GameFrame::endRound(Outcome outcome, int score) {
    if (phase_ == Phase::Ended) {
        // Two end conditions in one frame (the last answer and the clock) hand off once.
        fen::log("%s: round already handed off, score %d ignored", setup_.className.c_str(), score);
        return;
    }
    // Set before the rest, so that anything called below that tries to end, pause or change the
    // round again finds it over.
    phase_ = Phase::Ended;
    unscheduleAllCallbacks();
    if (pauseMenu_) pauseMenu_->setEnabled(false);
    if (pauseButton_) pauseButton_->setEnabled(false);
    setTouchEnabled(false);
    // Touches still down are forgotten without touchCancelled(), so the game hears no more of
    // them.
    claimedTouches_.clear();
    // The manager comes last, when timers, buttons and touches are already off.
    auto* manager = core::GameManager::sharedGameManager();
    switch (outcome) {
        case Outcome::Won:
            manager->gameWin(score);
            break;
        case Outcome::Lost:
            manager->gameLoose(score);
            break;
        case Outcome::Finished:
            manager->gameDraw(score);
            break;
    }
}

fen::MenuItem* GameFrame::addPauseButton(const std::string& normal, const std::string& pressed,
                                         fen::Vec2 position, std::function<void()> handler, int z) {
    pauseHandler_ = std::move(handler);
    // The button goes through pressPause() and not straight to the handler, so it shares the
    // checks with the manager's own pause call.
    pauseButton_ =
        fen::MenuItemImage::create(normal, pressed, [this](fen::MenuItem*) { pressPause(); });
    pauseButton_->setPosition(position);
    pauseMenu_ = fen::Menu::create({pauseButton_});
    pauseMenu_->setPosition(0, 0);
    addChild(pauseMenu_, z);
    // The caller gets a plain pointer; the frame keeps ownership and lets go of the button in
    // onExit().
    return pauseButton_.get();
}

void GameFrame::pressPause() {
    if (phase_ == Phase::Ended || pauseOverlay()) return;
    // Without a handler, as when no pause button was added, the overlay opens directly.
    if (pauseHandler_)
        pauseHandler_();
    else
        openPause();
}

void GameFrame::openPause() {
    if (phase_ == Phase::Ended || pauseOverlay() || tornDown_) return;
    // Null when an overlay is up already (the pause screen allows one at a time).
    fen::NodePtr overlay = overlayMaker()();
    if (!overlay) return;
    addChild(overlay, 100);
    // The overlay is a child of the turned frame, so its own -90 degrees add to the frame's -90.
    if (setup_.portrait && core::GameManager::sharedGameManager()->pausedBySystem) {
        overlay->setPosition(725, 512);
        overlay->setRotation(-90);
    }
    // Held weakly, since the child list owns the overlay: removing it from the frame is all it
    // takes to end the pause.
    overlay_ = overlay;
}

std::function<void(fen::MenuItem*)> GameFrame::whileAsking(
    std::function<void(fen::MenuItem*)> callback) {
    // The phase is tested at each press, not when wrapping, so one callback goes quiet and comes
    // back with the phase. It holds a plain pointer to the frame and must not be called after the
    // frame is gone.
    return [this, callback = std::move(callback)](fen::MenuItem* item) {
        if (isAsking() && callback) callback(item);
    };
}

bool GameFrame::onTouchBegan(const fen::Touch& t) {
    if (!isAsking() || !touchBegan(t)) return false;
    // The ID is remembered so that later events of this touch find their way even if the phase has
    // changed meanwhile.
    claimedTouches_.push_back(t.id);
    return true;
}

void GameFrame::onTouchMoved(const fen::Touch& t) {
    if (std::find(claimedTouches_.begin(), claimedTouches_.end(), t.id) == claimedTouches_.end())
        return;
    // A move outside asking is dropped but the claim stays, so the same touch can carry on when
    // play resumes.
    if (isAsking()) touchMoved(t);
}

void GameFrame::onTouchEnded(const fen::Touch& t) {
    auto it = std::find(claimedTouches_.begin(), claimedTouches_.end(), t.id);
    if (it == claimedTouches_.end()) return;
    // Erased before the game's handler runs: the handler may end the round, which clears the list
    // and would leave the iterator dangling.
    claimedTouches_.erase(it);
    if (isAsking())
        touchEnded(t);
    else
        touchCancelled(t);
}

void GameFrame::onTouchCancelled(const fen::Touch& t) {
    auto it = std::find(claimedTouches_.begin(), claimedTouches_.end(), t.id);
    if (it == claimedTouches_.end()) return;
    claimedTouches_.erase(it);
    touchCancelled(t);
}

// By default no touch is claimed, and the other three hooks run for claimed touches only, so a
// game played with buttons need not override them.
bool GameFrame::touchBegan(const fen::Touch&) {
    return false;
}
void GameFrame::touchMoved(const fen::Touch&) {}
void GameFrame::touchEnded(const fen::Touch&) {}
void GameFrame::touchCancelled(const fen::Touch&) {}
void GameFrame::describe(GameState&) const {}
void GameFrame::removeAll() {}

GameState GameFrame::state() const {
    GameState s;
    // The game goes first, so the class, phase and record count set below win over whatever it
    // wrote.
    describe(s);
    s.gameClass = setup_.className;
    s.phase = phase();
    s.records = progress::ReportCardData::getInstance()->getTotalRecord();
    // What can be chosen now: nothing of the game while paused or ended, whatever it says.
    if (s.phase == Phase::Ended) {
        s.targets.clear();
    } else if (s.phase == Phase::Paused) {
        s.targets.clear();
        // Paused is reported only while pauseOverlay() is not null, which is what makes this
        // dereference valid.
        addOverlayTargets(*pauseOverlay(), s);
    } else if (pauseButton_ && pauseButton_->isVisibleInTree() && pauseButton_->isEnabled()) {
        s.addTarget(*pauseButton_, "pause");
    }
    return s;
}

void GameFrame::onExit() {
    fen::Layer::onExit();
    if (tornDown_) return;
    // From here a second onExit() skips the tear-down and openPause() refuses.
    tornDown_ = true;
    removeAll();
    unscheduleAllCallbacks();
    stopAllActions();
    auto& audio = fen::Audio::shared();
    // Only our own track: the next screen may have started its music already.
    if (!setup_.musicOutlivesScene && !setup_.music.empty() && audio.currentMusic() == setup_.music)
        audio.stopMusic();
    // These references would keep the button and its menu alive past removeAllChildren(), and
    // their pictures in use.
    pauseButton_.reset();
    pauseMenu_.reset();
    removeAllChildren(true);
    // After the frame, when the director has let the old scene (and the game's own fields)
    // go, so "unused" really means unused.
    if (setup_.releaseCaches) shared::purgeUnusedPicturesAfterFrame();
}

void setPauseOverlayMaker(PauseOverlayMaker maker) {
    overlayMaker() = maker ? std::move(maker) : defaultMaker();
}

// With known {1, 2} and fallback 1, a value of 2 stays 2 and -1 becomes 1. The fallback itself is
// not checked against the list.
int knownMode(int value, std::initializer_list<int> known, int fallback) {
    return std::find(known.begin(), known.end(), value) != known.end() ? value : fallback;
}

void registerGame(int id, const std::string& className,
                  std::function<std::shared_ptr<fen::Scene>()> scene,
                  std::function<void(int mode)> setMode) {
    core::routes::add(className, std::move(scene));
    // The pause handler looks up the frame when called, so registering holds no layer, and a pause
    // with no game running does nothing.
    core::GameManager::registerGame(id, {std::move(setMode), [] {
                                             if (auto* frame = GameFrame::running())
                                                 frame->pressPause();
                                         }});
}

}  // namespace fen::games
