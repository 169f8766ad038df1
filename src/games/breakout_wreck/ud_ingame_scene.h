#pragma once

#include <array>
#include <memory>

#include "games/breakout_wreck/ud_round.h"
#include "games/game_frame.h"

namespace fen {
class Label;
class Scene;
class Sprite;
}  // namespace fen

namespace fen::games::breakout_wreck {
// Ririzuro Zozaz (game 5): locked in a wrecked ship, the player opens its exit by answering
// twenty divisions in a row, dialling each quotient into four wheels and holding the hand
// scanner to confirm it. The rules live in UDRound; this layer draws them.
class UDIngameScene : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "UDIngameScene";
    static constexpr const char* kMusic = "Sounds/Unlocking_Door/UD_bg.mp3";
    static constexpr const char* kDigitFont = "fonts/Digital dream Fat.ttf";

    // Question mode: 2 division (what every round plays), 0 sums of whole numbers. No
    // screen sets it, so it keeps its start value.
    static int _currentGameMode;
    static void SetGameMode(int mode) { _currentGameMode = mode; }
    // Questions shown so far and whether the round is over, as the round last reported.
    static int UD_totalQuestions;
    static bool UD_isGameOver;

    UDIngameScene();
    static std::shared_ptr<UDIngameScene> create();

    // The pause button's handler.
    void menuPauseCallback();

    // What tests look at.
    const ud::UDRound& round() const { return *round_; }
    fen::Sprite* panel() const { return panel_.get(); }
    fen::Sprite* glowLine() const { return glowLine_.get(); }
    fen::Sprite* movingLamp() const { return movingLight_.get(); }
    fen::Sprite* specialLamp() const { return specialLight_.get(); }
    fen::Sprite* progressLamp(int i) const { return lights_[i].get(); }
    fen::Sprite* wheel(int i) const { return wheelBtns_[i].get(); }
    fen::Label* wheelLabel(int i) const { return wheelLabels_[i].get(); }
    fen::Label* cell(int i) const { return cells_[i].get(); }
    fen::Label* divisorLabel() const { return divisorLabel_.get(); }
    fen::Label* scoreLabel() const { return scoreLabel_.get(); }
    fen::Sprite* timerBar() const { return timeBar_.get(); }
    fen::Sprite* healthBar() const { return healthBar_.get(); }
    fen::Sprite* resultLamp(bool green, int i) const {
        return (green ? greenLights_ : redLights_)[i].get();
    }

  protected:
    bool touchBegan(const fen::Touch& t) override;
    void touchEnded(const fen::Touch& t) override;
    void touchCancelled(const fen::Touch& t) override;
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void Load();
    void addLights();
    void Update(float dt);
    void updateTimerBar(float dt);
    void updateHealthBar();
    // Carries out what the round asked for and shows where everything stands.
    void apply();

    std::unique_ptr<ud::UDRound> round_;

    std::shared_ptr<fen::Sprite> background_;
    std::shared_ptr<fen::Sprite> panel_;
    std::shared_ptr<fen::Sprite> glowLine_;
    std::array<std::shared_ptr<fen::Sprite>, ud::kQuestionsPerRound> lights_;
    std::shared_ptr<fen::Sprite> movingLight_;
    std::shared_ptr<fen::Sprite> specialLight_;
    std::array<std::shared_ptr<fen::Sprite>, 2> redLights_;
    std::array<std::shared_ptr<fen::Sprite>, 2> greenLights_;
    std::array<std::shared_ptr<fen::Label>, ud::kDividendCells> cells_;
    std::shared_ptr<fen::Label> divisorLabel_;
    std::array<std::shared_ptr<fen::Sprite>, ud::kWheelCount> wheelBtns_;
    std::array<std::shared_ptr<fen::Label>, ud::kWheelCount> wheelLabels_;
    std::shared_ptr<fen::Label> scoreLabel_;
    std::shared_ptr<fen::Sprite> timeBar_, timeBarFrame_;
    std::shared_ptr<fen::Sprite> healthBar_, healthBarFrame_;
};

}  // namespace fen::games::breakout_wreck
