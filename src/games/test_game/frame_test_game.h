#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/decimal.h"
#include "games/game_frame.h"
#include "games/time_meter.h"

namespace fen {
class Label;
class MenuItem;
class Menu;
class Scene;
class Sprite;
}  // namespace fen

namespace fen::games::test_game {
// A small quiz on the shared frame, for tests and benchmarks: it never ships. Each of
// `questionsPerRound` questions adds two decimals ("%.2f + %.2f") and offers four answers
// under the time meter of games 1 and 2; a full meter is a time-out (result 2). The round
// is won with at least half the answers right. It stands in for the game whose ID the
// manager holds (game 5 when none), so the result screens see a real game.
class FrameTestGame : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "FrameTestGame";
    static constexpr const char* kMusic = "Sounds/Menu_Bg.mp3";
    static constexpr float kOpeningSeconds = 0.5f;
    static constexpr float kFeedbackSeconds = 0.5f;
    // Kept across rounds, like a game's mode static.
    static int questionsPerRound;
    // When true, the game seeds the generator from the clock at start (games 4, 6, 7, 8 do).
    static bool seedsFromClock;

    FrameTestGame();
    static std::shared_ptr<FrameTestGame> create();
    // Makes the game reachable as route "FrameTestGame".
    static void registerRoute();
    // Puts it in the place of game `id`: the manager's showGame and pauseGame reach it.
    static void registerAs(int id);

    // The pause button's handler, as every game names one.
    void pauseGame();
    // Picks option 0..3 as a tap on it would (ignored unless asking).
    void optionClicked(int option);
    int rightOption() const { return rightOption_; }
    const std::vector<std::string>& chosenAnswers() const { return chosen_; }
    int score() const { return score_; }
    int questionNumber() const { return questionNumber_; }
    const games::TimeMeter& meter() const { return meter_; }

  protected:
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void plotScreen();
    void startGame();
    void getQuestion();
    void increaseMeter(float dt);
    void settle(const std::string& given, int result);
    void nextTurn();

    games::TimeMeter meter_;
    int questionNumber_ = 0;
    int score_ = 0;
    int rightCount_ = 0;
    int rightOption_ = 0;
    std::string questionText_;
    games::Decimal answer_;
    games::Decimal options_[4];
    std::vector<std::string> chosen_;

    std::shared_ptr<fen::Sprite> background_;
    std::shared_ptr<fen::Label> questionLabel_;
    std::shared_ptr<fen::Label> scoreLabel_;
    std::shared_ptr<fen::Sprite> meterFill_;
    std::shared_ptr<fen::Sprite> meterFrame_;
    std::shared_ptr<fen::Menu> optionMenu_;
    std::shared_ptr<fen::MenuItem> optionButtons_[4];
    std::shared_ptr<fen::Label> optionLabels_[4];
};

}  // namespace fen::games::test_game
