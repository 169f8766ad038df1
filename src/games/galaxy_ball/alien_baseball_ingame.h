#pragma once

#include <array>
#include <memory>

#include "games/galaxy_ball/ab_round.h"
#include "games/game_frame.h"

namespace fen {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace fen

namespace fen::games::galaxy_ball {

// Vivadi Roze (game 1): the pitcher from earth against alien batters. Each of twenty
// pitches asks a subtraction with four options while the time meter fills; a right answer
// is a strike, a wrong one or a time-out a home run. The rules live in ABRound; this layer
// draws them.
class AlienBaseball_Ingame : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "AlienBaseball_Ingame";
    static constexpr const char* kMusic = "Sounds/Alien_Baseball/AB_bg.mp3";

    AlienBaseball_Ingame();
    static std::shared_ptr<AlienBaseball_Ingame> create();

    // The pause button's handler.
    void pauseGame();

    // What tests look at.
    const ab::ABRound& round() const { return *round_; }
    fen::MenuItemImage* optionButton(int slot) const {
        return options_[static_cast<size_t>(slot - 1)].get();
    }
    fen::Label* optionLabel(int slot) const {
        return optionLabels_[static_cast<size_t>(slot - 1)].get();
    }
    fen::Label* questionLabel() const { return questionLabel_.get(); }
    fen::Sprite* questionPanel() const { return panel_.get(); }
    fen::Label* scoreLabel() const { return scoreLabel_.get(); }
    fen::Label* pitchesLabel() const { return pitchesLabel_.get(); }
    fen::Label* runsLabel() const { return runsLabel_.get(); }
    fen::Sprite* alien() const { return alien_.get(); }
    fen::Sprite* boy() const { return boy_.get(); }
    fen::Sprite* ball() const { return ball_.get(); }
    fen::Sprite* meterFill() const { return meterFill_.get(); }
    fen::Sprite* messagePicture() const { return message_.get(); }
    fen::Sprite* strikeIcon(int i) const { return strikeIcons_[static_cast<size_t>(i)].get(); }

  protected:
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void initvars();
    void plotScreen();
    void plotOther();
    void update(float dt);
    void optionClicked(int n);
    // Carries out what the round asked for and shows where everything stands.
    void apply();

    std::unique_ptr<ab::ABRound> round_;
    ab::Message shownMessage_ = ab::Message::None;
    int alienShown_ = -1, boyShown_ = -1, questionShown_ = -1;
    std::array<int, 3> hudShown_{-1, -1, -1};

    std::shared_ptr<fen::Sprite> background_, alien_, boy_, ball_, panel_;
    std::shared_ptr<fen::Label> questionLabel_;
    std::shared_ptr<fen::Menu> optionMenu_;
    std::array<std::shared_ptr<fen::MenuItemImage>, ab::kOptionCount> options_;
    std::array<std::shared_ptr<fen::Label>, ab::kOptionCount> optionLabels_;
    std::array<std::shared_ptr<fen::Sprite>, ab::kStrikesForOut> strikeIcons_;
    std::array<std::shared_ptr<fen::Sprite>, 3> boards_;  // scoreboard, strike board, score plate
    std::shared_ptr<fen::Sprite> meterFill_, meterGlass_;
    std::shared_ptr<fen::Label> scoreLabel_, pitchesLabel_, runsLabel_;
    std::shared_ptr<fen::Sprite> message_;
};

}  // namespace fen::games::galaxy_ball
