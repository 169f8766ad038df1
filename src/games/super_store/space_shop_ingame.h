#pragma once

#include <array>
#include <memory>

#include "games/game_frame.h"
#include "games/super_store/ss_round.h"

namespace fen {
class Label;
class MenuItem;
class Sprite;
}  // namespace fen

namespace fen::games::super_store {
// Zozav Ezozi (game 6): an alien shopkeeper behind the counter, two display containers with
// priced goods, and a shop sum to key on the number pad: the change from the amount paid
// (group 2) or the bill for a quantity (group 3). The rules live in SSRound; this layer
// draws them.
class SpaceShop_Ingame : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "SpaceShop_Ingame";
    static constexpr const char* kMusic = "Sounds/Space_Shop/SS_bg.mp3";
    static constexpr const char* kFont = "ARIAL";

    // 0 TOTAL, 1 BALANCE, 2 BILL, 3 PRICE; -1 until the manager sets it (then BALANCE).
    static int _currentGameMode;
    static int gameDifficulty;
    static void SetGameMode(int mode) { _currentGameMode = mode; }

    SpaceShop_Ingame();
    static std::shared_ptr<SpaceShop_Ingame> create();

    // The pause button's handler (also what the game manager's pauseGame reaches).
    void PauseGame();

    // What tests look at.
    const ss::SSRound& round() const { return *round_; }
    fen::Sprite* alien() const { return alien_.get(); }
    fen::Sprite* container(int i) const { return containers_[i].get(); }
    fen::Sprite* item(int k) const { return items_[k].get(); }
    fen::Label* priceTag(int i) const { return tags_[i].get(); }
    fen::Label* caption() const { return caption_.get(); }
    fen::Label* modeCaption() const { return modeCaption_.get(); }
    fen::Label* answerLabel() const { return answerLabel_.get(); }
    fen::Label* moneyLabel() const { return moneyLabel_.get(); }
    fen::Sprite* timeBar() const { return timeBar_.get(); }
    fen::Sprite* background() const { return background_.get(); }
    // Keys 0..9, then 10 the dot, 11 Esc, 12 Enter.
    fen::MenuItem* padKey(int i) const { return keys_[i].get(); }
    static constexpr int kDotKey = 10, kEscKey = 11, kEnterKey = 12, kKeyCount = 13;

  protected:
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void Reset();
    void plotScreen();
    void plotNumberPad();
    void BringDownPanels(float dt);
    void SetRemainingGameTime(float dt);
    void PopItems(float dt);
    void NumberPadSpritesCallback(int key);
    void EnterButtonCallback();
    void EscapeButtonCallback();
    void PlayAnimAlienIdle();
    void PlayAnimAlienHappy();
    void PlayAnimAlienAngry();
    void AnimPlayingDone();
    // Carries out what the round asked for and shows where everything stands.
    void apply();

    std::unique_ptr<ss::SSRound> round_;
    bool clockScheduled_ = false;

    std::shared_ptr<fen::Sprite> backdrop_, background_;
    std::shared_ptr<fen::Sprite> alien_;
    std::array<std::shared_ptr<fen::Sprite>, 2> containers_;
    std::array<std::shared_ptr<fen::Sprite>, ss::kItemCount> items_;
    std::array<std::shared_ptr<fen::Label>, 2> tags_;
    std::shared_ptr<fen::Label> caption_, modeCaption_, answerLabel_;
    std::shared_ptr<fen::Label> moneyTitle_, moneyLabel_, secondsLabel_;
    std::shared_ptr<fen::Sprite> timerDisplay_, timeBar_, answerDisplay_;
    std::array<std::shared_ptr<fen::MenuItem>, kKeyCount> keys_;
};

}  // namespace fen::games::super_store
