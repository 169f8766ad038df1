#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/barrier_blast/btw_round.h"
#include "games/game_frame.h"

namespace fen {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace fen

namespace fen::games::barrier_blast {

// Zidevar Uvuva (game 4): rows of bricks fall onto a growing wall; the child taps the two
// bricks of a row whose sum (group 1) or product (group 3) is the number on its gold
// target brick, and a right pair blasts the row away. Twenty question rows win; a wall of
// more than nine rows loses. The rules live in BTWRound; this layer draws them in the
// portrait frame.
class BTW_Ingame : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "BTW_Ingame";
    static constexpr const char* kMusic = "Sounds/Break_the_wall/BW_bg.mp3";
    static constexpr const char* kBrickNormal = "BreakTheWall/BTW_BreakTheWall_Brick_Normal.png";
    static constexpr const char* kBrickSelected =
        "BreakTheWall/BTW_BreakTheWall_Brick_Selected.png";
    static constexpr const char* kBrickTarget = "BreakTheWall/BTW_breakthewall_brick.png";

    // 0 addition (group 1), 2 multiplication (group 3); anything else plays addition.
    static int _gameMode;
    static void setGameMode(int mode) { _gameMode = mode; }

    BTW_Ingame();
    static std::shared_ptr<BTW_Ingame> create();

    // The pause button's handler (also what the game manager's pauseGame reaches).
    void onPauseButtonSelect();

    // What tests look at.
    const btw::BTWRound& round() const { return *round_; }
    fen::MenuItemImage* hitArea(int i) const { return hitAreas_[static_cast<size_t>(i)].get(); }
    fen::Label* scoreLabel() const { return scoreLabel_.get(); }
    // The sprites of the wall's row at `index` (bottom first), null past the top.
    fen::Sprite* brick(size_t rowIndex, int i) const;
    fen::Label* brickLabel(size_t rowIndex, int i) const;
    fen::Sprite* specialIcon(size_t rowIndex) const;
    // Blast and dust sprites playing now.
    int effectsPlaying() const;

  protected:
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    struct RowSprites {
        int id = 0;
        std::array<std::shared_ptr<fen::Sprite>, btw::kBricksPerRow> bricks;
        std::array<std::shared_ptr<fen::Label>, btw::kBricksPerRow> labels;
        std::shared_ptr<fen::Sprite> icon;
    };

    void init();
    void Update(float dt);
    void UpdateGameWon(float dt);
    void UpdateGameLose(float dt);
    void onOptionSelectBreak(int i);
    // Carries out what the round asked for and shows where everything stands.
    void apply();
    void syncRows();
    RowSprites makeRow(const btw::BTWRow& row);
    void PlayAnimBlast(const btw::BTWEffect& effect);

    std::unique_ptr<btw::BTWRound> round_;
    std::shared_ptr<fen::Sprite> background_;
    std::shared_ptr<fen::Label> scoreLabel_;
    std::shared_ptr<fen::Menu> hitMenu_;
    std::array<std::shared_ptr<fen::MenuItemImage>, btw::kOptions> hitAreas_;
    std::vector<RowSprites> rows_;
    std::shared_ptr<fen::Node> effects_;
    bool closing_ = false;
};

}  // namespace fen::games::barrier_blast
