#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/node.h"

namespace fen {
class MenuItem;
class Menu;
struct Touch;
}  // namespace fen

namespace fen::games {

// Where a round stands. Input reaches the game only while it is asking.
enum class Phase { Opening, Asking, Feedback, Paused, Ended };
const char* phaseName(Phase phase);

// How a round ends: the three result hand-offs of the game manager.
enum class Outcome { Lost, Won, Finished };

// What a game tells the frame about itself once, in its constructor.
struct FrameSetup {
    std::string className;            // the game class ("UDIngameScene"): scene and layer name
    int gameId = 0;                   // 1..8 (a test game uses the ID it stands in for)
    std::string music;                // the round's looping music
    bool portrait = false;            // games 3, 4 and 8: the 600 x 1024 portrait frame
    bool musicOutlivesScene = false;  // games 7 and 8 leave their music to the next screen
    bool releaseCaches = true;        // game 6 keeps its frames and textures
};

// One thing the player can choose, as the `state` command reports it.
struct AnswerTarget {
    std::string caption;  // the text on it, if any
    std::string picture;  // its picture, if any
    fen::Rect box;        // on the screen, in design points
    std::string meaning;  // what choosing it means ("answer 2.5", "pause", "digit 7")
};

// The running game as the `state` command reports it.
struct GameState {
    std::string gameClass;
    Phase phase = Phase::Opening;
    std::string question;  // as shown
    std::string expected;  // the right answer as text
    int score = 0;
    int records = 0;  // report-card records so far
    std::vector<AnswerTarget> targets;

    // Caption or picture taken from the node, box from where it is drawn now.
    void addTarget(const fen::Node& node, std::string meaning);
};

// The frame all mini-games share. A game's layer derives from it, names itself in a
// FrameSetup and keeps to its own play and rules; the frame does the rest:
//
//   beginRound()        portrait frame, empty report card, the round's looping music
//   ask() / showFeedback()  the phases between which input is on and off
//   record(...)         one report-card record per settled question
//   addPauseButton(...) the pause button; its handler (the game's named pause method)
//                       calls openPause(), which lays the overlay over the game at z 100
//   endRound(o, score)  the one result hand-off; afterwards input, timers and the pause
//                       button are off and later calls are ignored
//   tear-down           when the scene is replaced: callbacks, actions, music (unless the
//                       game leaves it), children, and unused frames and textures
//
// Touches reach touchBegan/Moved/Ended only while asking; wrap answer buttons in
// whileAsking(). See docs/games.md.
class GameFrame : public fen::Layer {
  public:
    ~GameFrame() override;

    // The frame in the running scene, or null when no game is running.
    static GameFrame* running();

    Phase phase() const;
    bool isAsking() const { return phase() == Phase::Asking; }
    bool hasEnded() const { return phase_ == Phase::Ended; }
    const FrameSetup& setup() const { return setup_; }
    fen::MenuItem* pauseButton() const { return pauseButton_.get(); }
    // The overlay while the game is paused, else null.
    fen::Node* pauseOverlay() const;

    // Lays a new pause overlay over the game (z 100), one at a time; nothing once the round
    // has ended. The game's named pause handler calls this after its own button sound.
    void openPause();
    // What the game manager's pauseGame and the pause button call: the game's named handler.
    void pressPause();

    GameState state() const;

    // Touch plumbing: the frame decides, the game's touchBegan/Moved/Ended hear.
    bool onTouchBegan(const fen::Touch& t) final;
    void onTouchMoved(const fen::Touch& t) final;
    void onTouchEnded(const fen::Touch& t) final;
    void onTouchCancelled(const fen::Touch& t) final;
    void onExit() override;

  protected:
    explicit GameFrame(FrameSetup setup);

    void beginRound();
    void ask();
    void showFeedback();
    // Back to opening-like stillness between turns without input (an animation that is
    // neither feedback nor a question); rarely needed.
    void enterPhase(Phase phase);
    void record(const std::string& question, const std::string& answer, const std::string& given,
                int result);
    void endRound(Outcome outcome, int score);

    // The pause button, in a menu of its own at `z`; pressing it calls `handler` (the
    // game's named pause method, which calls openPause()).
    fen::MenuItem* addPauseButton(const std::string& normal, const std::string& pressed,
                                  fen::Vec2 position, std::function<void()> handler, int z = 50);
    // A button callback that only acts while the game is asking.
    std::function<void(fen::MenuItem*)> whileAsking(std::function<void(fen::MenuItem*)> callback);

    virtual bool touchBegan(const fen::Touch& t);
    virtual void touchMoved(const fen::Touch& t);
    virtual void touchEnded(const fen::Touch& t);
    // A touch the game accepted whose end came outside asking (paused, feedback, ended).
    virtual void touchCancelled(const fen::Touch& t);

    // The game fills question, expected, score and targets; the frame fills the rest.
    virtual void describe(GameState& state) const;
    // The game's own part of the tear-down (its named RemoveAll), before children go.
    virtual void removeAll();

  private:
    FrameSetup setup_;
    Phase phase_ = Phase::Opening;
    std::shared_ptr<fen::MenuItem> pauseButton_;
    std::shared_ptr<fen::Menu> pauseMenu_;
    std::function<void()> pauseHandler_;
    std::weak_ptr<fen::Node> overlay_;
    std::vector<int> claimedTouches_;
    bool tornDown_ = false;
};

// Makes the overlay that openPause() adds: PauseScreen::create() of the hub. Tests may put
// anything in its place that pauses the director and removes itself; null puts the pause
// screen back.
using PauseOverlayMaker = std::function<fen::NodePtr()>;
void setPauseOverlayMaker(PauseOverlayMaker maker);

// A mode static read for play: a value the game does not know (-1 when the manager never
// set it, or a group that does not hold the game) means its default questions.
int knownMode(int value, std::initializer_list<int> known, int fallback);

// Makes a game reachable: its scene under its class name for the game manager's
// showGame, its mode setter (what "the manager sets mode M" means for it) and its pause
// handler, which reaches the running frame. T is the game's layer, with T::kClassName (also its
// FrameSetup's className) and T::create(); its scene is fen::sceneWith<T>().
void registerGame(int id, const std::string& className,
                  std::function<std::shared_ptr<fen::Scene>()> scene,
                  std::function<void(int mode)> setMode);
template <class T>
void registerGame(int id, std::function<void(int mode)> setMode = nullptr) {
    registerGame(
        id, T::kClassName, [] { return sceneWith<T>(); }, std::move(setMode));
}

}  // namespace fen::games
