#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/game_frame.h"
#include "games/hungry_monster/fm_round.h"

namespace fen {
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace fen

namespace fen::games::hungry_monster {

// Zereze Darivur (game 2): a sleepy space monster guards a girl. Each turn asks a question
// with four fish options; whatever is chosen, the monster wakes and runs at the girl and the
// player stops it by tapping it, which throws it a fish. A right answer sends it home and
// scores, a wrong one leaves it where it ate. The rules live in FMRound; this layer draws them.
class FeedMonster_Ingame : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "FeedMonster_Ingame";
    static constexpr const char* kMusic = "Sounds/Feed_the_Monster/FM_bg.mp3";

    // 0 addition, 1 subtraction (group 2), 2 division (group 4); -1 until the manager sets it.
    static int _currentMode;
    static void SetGameMode(int mode) { _currentMode = mode; }

    FeedMonster_Ingame();
    static std::shared_ptr<FeedMonster_Ingame> create();

    // The pause button's handler (no sound of its own).
    void pauseGame();

    // What tests look at.
    const fm::FMRound& round() const { return *round_; }
    int mode() const { return mode_; }
    fen::Sprite* monster() const { return monster_.get(); }
    fen::Sprite* ladder() const { return ladder_.get(); }
    fen::Sprite* fish() const { return fish_.get(); }
    fen::Sprite* boy() const { return boy_.get(); }
    fen::Sprite* girl() const { return girl_.get(); }
    fen::Sprite* meterFill() const { return meterFill_.get(); }
    fen::Sprite* meterFrame() const { return meterFrame_.get(); }
    fen::Sprite* questionPatch() const { return patch_.get(); }
    fen::Label* questionLabel() const { return questionLabel_.get(); }
    fen::Label* scoreLabel() const { return scoreLabel_.get(); }
    fen::MenuItem* option(int slot) const { return options_[static_cast<size_t>(slot - 1)].get(); }
    fen::Label* optionLabel(int slot) const {
        return optionLabels_[static_cast<size_t>(slot - 1)].get();
    }

  protected:
    bool touchBegan(const fen::Touch& t) override;
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void initvars();
    void plotScreen();
    void startgame();
    void opt_clicked(int n);
    void update(float dt);
    // Carries out what the round asked for and shows where everything stands.
    void apply();

    int mode_ = fm::kModeDivision;
    std::unique_ptr<fm::FMRound> round_;
    const fm::MonsterAnimation* shownAnimation_ = nullptr;
    int shownFrame_ = 0;

    std::shared_ptr<fen::Sprite> background_, patch_, boy_, girl_, monster_, ladder_, fish_;
    std::shared_ptr<fen::Sprite> meterFill_, meterFrame_;
    std::shared_ptr<fen::Label> questionLabel_, scoreLabel_;
    std::shared_ptr<fen::Menu> optionMenu_;
    std::array<std::shared_ptr<fen::MenuItem>, fm::kOptionCount> options_;
    std::array<std::shared_ptr<fen::Label>, fm::kOptionCount> optionLabels_;
};

}  // namespace fen::games::hungry_monster
