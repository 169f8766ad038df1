#pragma once

#include <array>
#include <memory>

#include "games/game_frame.h"
#include "games/intruder_alert/di_round.h"

namespace fen {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace fen

namespace fen::games::intruder_alert {
// Dazodiva Ruror (game 3): aliens float down on parachutes toward the city, each with a sum
// above it; the player fires the answer while the alien is between the brackets. Twenty
// aliens a round, in the portrait frame. The rules live in DIRound; this layer draws them.
class DI_InGameScene : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "DI_InGameScene";
    static constexpr const char* kMusic = "Sounds/Decimal_Invader/DI_bg.mp3";
    static constexpr const char* kAlienSheet = "DecimalInvader/AlienIdle.plist";
    static constexpr const char* kBeamSheet = "DecimalInvader/DI_beam.plist";
    static constexpr const char* kBlastSheet = "DecimalInvader/DI_blast.plist";

    // The question mode: the round sets it to 0 (addition) every time it starts.
    static int _game_mode;

    DI_InGameScene();
    static std::shared_ptr<DI_InGameScene> create();

    // The pause button's handler (and the game manager's pauseGame).
    void pauseCallBack();
    // The four answer buttons.
    void option1Clicked() { OptionClicked(1); }
    void option2Clicked() { OptionClicked(2); }
    void option3Clicked() { OptionClicked(3); }
    void option4Clicked() { OptionClicked(4); }

    // What tests look at.
    const di::DIRound& round() const { return *round_; }
    fen::Sprite* alien() const { return alien_.get(); }
    fen::Label* questionLabel() const { return questionLabel_.get(); }
    fen::Sprite* beam() const { return beam_.get(); }
    fen::Sprite* fallingIcon() const { return fallingIcon_.get(); }
    fen::Menu* answerMenu() const { return answerMenu_.get(); }
    fen::MenuItemImage* answerButton(int i) const { return buttons_[i].get(); }
    fen::Label* answerLabel(int i) const { return buttonLabels_[i].get(); }
    fen::Label* scoreLabel() const { return scoreLabel_.get(); }
    fen::Sprite* healthFill() const { return healthFill_.get(); }
    fen::Sprite* progressFill() const { return progressFill_.get(); }
    fen::Sprite* glow() const { return glow_.get(); }
    fen::Sprite* spaceship() const { return spaceship_.get(); }
    fen::Sprite* bracket(bool left, bool red) const {
        return brackets_[(left ? 0 : 1) + (red ? 2 : 0)].get();
    }

  protected:
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void OptionClicked(int n);
    void tick(float dt);
    // Carries out what the round asked for and shows where everything stands.
    void apply();
    void showAlien();

    std::unique_ptr<di::DIRound> round_;

    std::shared_ptr<fen::Sprite> background_, building_, glow_, spaceship_;
    std::shared_ptr<fen::Sprite> healthBar_, healthFill_, progressBar_, progressFill_;
    std::shared_ptr<fen::Node> holder_;  // carries the brackets, draws nothing itself
    std::array<std::shared_ptr<fen::Sprite>, 4> brackets_;  // left, right, left red, right red
    std::shared_ptr<fen::Label> scoreLabel_;
    std::shared_ptr<fen::Menu> answerMenu_;
    std::array<std::shared_ptr<fen::MenuItemImage>, di::kOptionCount> buttons_;
    std::array<std::shared_ptr<fen::Label>, di::kOptionCount> buttonLabels_;

    // The alien of the question on show, with its label and icons.
    std::shared_ptr<fen::Sprite> alien_;
    std::shared_ptr<fen::Label> questionLabel_;
    std::shared_ptr<fen::Sprite> boxIcon_, bombIcon_;
    int alienQuestion_ = 0;
    bool alienBlasting_ = false;

    std::shared_ptr<fen::Sprite> beam_;
    std::shared_ptr<fen::Sprite> fallingIcon_;
};

}  // namespace fen::games::intruder_alert
