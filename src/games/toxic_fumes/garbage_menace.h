#pragma once

#include <array>
#include <map>
#include <memory>

#include "games/game_frame.h"
#include "games/toxic_fumes/gm_round.h"

namespace fen {
class Label;
class ParticleBatchNode;
class ParticleSystem;
class Sprite;
}  // namespace fen

namespace fen::games::toxic_fumes {

// Doded Eroza (game 7): number robots drift around the cockpit window; the player types each
// answer by tapping them, keeps the toxic meter down with right answers and catches the
// floating bin for double points, until 180 seconds have passed or the meter is full. The
// rules live in GMRound; this layer draws them.
class GarbageMenace : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "GarbageMenace";
    static constexpr const char* kMusic = "Sounds/Garbage_Menace/GM_BG.mp3";
    static constexpr const char* kCloud = "GarbageMenace/SpinningPeas.plist";
    // Room for every cloud the round can hold, and to spare.
    static constexpr int kGasCapacity = 3000;

    // Question mode: 0 addition, 2 division; set by the game manager before the scene.
    static int _currentMode;
    static void SetGameMode(int mode) { _currentMode = mode; }

    GarbageMenace();
    static std::shared_ptr<GarbageMenace> create();

    // The pause button's handler (no sound of its own).
    void PauseGame();

    // What tests and the benchmark look at.
    const gm::GMRound& round() const { return *round_; }
    gm::GMRound& roundForTests() { return *round_; }
    fen::Sprite* robot(int i) const { return robots_[static_cast<size_t>(i)].get(); }
    fen::Sprite* bin() const { return bin_.get(); }
    fen::Sprite* smoke() const { return smoke_.get(); }
    fen::Sprite* timeBar() const { return timeBar_.get(); }
    fen::Sprite* meterFrame() const { return meterFrame_.get(); }
    fen::Sprite* meterFill() const { return meterFill_.get(); }
    fen::Sprite* powerUpGlow() const { return powerUpGlow_.get(); }
    fen::Sprite* clearKey() const { return clearKey_.get(); }
    fen::Sprite* rightFlash() const { return rightFlash_.get(); }
    fen::Sprite* wrongFlash() const { return wrongFlash_.get(); }
    fen::Label* inputLabel() const { return inputLabel_.get(); }
    fen::Label* firstLabel() const { return firstLabel_.get(); }
    fen::Label* secondLabel() const { return secondLabel_.get(); }
    fen::Label* ruleLabel() const { return ruleLabel_.get(); }
    fen::Label* scoreLabel() const { return scoreLabel_.get(); }
    fen::ParticleBatchNode* gas() const { return gas_.get(); }
    int cloudNodes() const { return static_cast<int>(clouds_.size()); }

  protected:
    bool touchBegan(const fen::Touch& t) override;
    void touchEnded(const fen::Touch& t) override;
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void AddCans();
    void StartNewQuestion();
    void PlayInitAnim(float dt);
    void UpdateCans(float dt);
    void UpdateClouds(float dt);
    void GameOver();
    // Carries out what the round asked for and shows where everything stands.
    void apply();

    std::unique_ptr<gm::GMRound> round_;
    int mode_ = gm::kModeDivision;

    std::shared_ptr<fen::Sprite> background_, cockpit_, smoke_, bin_;
    std::array<std::shared_ptr<fen::Sprite>, gm::kRobots> robots_;
    std::shared_ptr<fen::Sprite> meterFrame_, meterFill_, timeBar_;
    std::shared_ptr<fen::Sprite> powerUpGlow_, clearKey_, rightFlash_, wrongFlash_;
    std::shared_ptr<fen::Label> inputLabel_, firstLabel_, secondLabel_, ruleLabel_, scoreLabel_;
    std::shared_ptr<fen::ParticleBatchNode> gas_;
    std::map<int, std::shared_ptr<fen::ParticleSystem>> clouds_;
};

}  // namespace fen::games::toxic_fumes
