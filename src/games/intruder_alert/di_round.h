#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "games/intruder_alert/di_question.h"
#include "platform/base/geometry.h"

// The rules of one round of Dazodiva Ruror, with no runtime. The scene calls frame(dt) once
// per frame and optionClicked(n) for a button press, reads back where every piece stands
// and carries out what the round asks for (sounds, report-card records, the one hand-off).
//
// Within a frame the round does what the runtime would: first the interval callbacks (the
// loop tick, the health tick and the icon pulse, each at most once a frame), then the moves
// and animations advance by dt and the ones that finish call back.
namespace fen::games::intruder_alert::di {

constexpr int kQuestionLimit = 20;
constexpr int kSpecialPeriod = 3;
constexpr float kDrainStep = 0.0001f;
constexpr float kFallSlow = 0.25f, kFallMedium = 0.5f, kFallFast = 1.0f, kFallMissed = 2.0f;
constexpr float kZoneBottom = 400, kZoneTop = 570;
constexpr float kLandingY = 250;
constexpr int kPointsPlain = 50;
constexpr int kPointsSpecial = 100;
constexpr float kBlastRise = 84;
constexpr float kBoxHealth = 0.2f;

constexpr fen::Vec2 kAlienStart{420, 774};
constexpr fen::Vec2 kBeamStart{120, 304}, kBeamEnd{330, 474};
constexpr float kBeamSeconds = 0.5f;
constexpr float kMenuOutX = -100, kMenuInX = 100, kMenuY = 400;
constexpr float kSpaceshipY = 837;
constexpr int kAlienFrames = 14, kBeamFrames = 8, kBlastFrames = 6;
constexpr float kAlienFrameSeconds = 0.08f, kBeamFrameSeconds = 1.0f / 120,
                kBlastFrameSeconds = 0.12f;
constexpr float kIconFloorY = 220;

constexpr const char* kSoundSpecial = "Sounds/Decimal_Invader/DI_special.mp3";
constexpr const char* kSoundHover = "Sounds/Decimal_Invader/DI_hover.mp3";
constexpr const char* kSoundBeam = "Sounds/Decimal_Invader/DI_beam.mp3";
constexpr const char* kSoundBlast = "Sounds/Decimal_Invader/DI_disinteration.mp3";
constexpr const char* kSoundMove = "Sounds/Decimal_Invader/DI_move.mp3";

// The phase of the warning glow: one for the whole program, never reset.
extern float yp_glow;

struct DIRecord {
    std::string question, correct, given;
    int result = 0;  // 0 right, 1 wrong
};

struct DIEvents {
    std::vector<const char*> sounds;
    std::vector<DIRecord> records;
    bool handOff = false;
    bool won = false;
};

enum class DIPhase {
    Entry,    // the spaceship, the bars and the brackets come in
    Playing,  // aliens fall, one after another
    Leaving,  // won: the spaceship flies off before the hand-off
    Ended,    // the result has been handed off
};

// One straight move of a piece over `seconds`, optionally after a wait of `before`.
struct Move {
    fen::Vec2 from, to;
    float seconds = 0, after = 0;  // the move, then a wait
    float elapsed = 0;
    bool active = false;
    static Move make(fen::Vec2 from, fen::Vec2 to, float seconds, float after = 0);
    fen::Vec2 at() const;
    // Advances by dt; true on the call that finishes it.
    bool advance(float dt);
};

enum class Special { None, Box, Bomb };

class DIRound {
  public:
    explicit DIRound(RandomSource random);

    // init: the spaceship starts in, its sound plays.
    void start();
    void frame(float dt);
    // Button n (1..4, top to bottom); ignored unless the buttons are enabled.
    void optionClicked(int n);
    DIEvents takeEvents();
    // Tests and the benchmark put the health where a case needs it.
    void setHealth(float health) { health_ = health; }

    // --- what the screen shows -------------------------------------------------------
    DIPhase phase() const { return phase_; }
    bool isRunning() const { return isRunning_; }
    int questionCount() const { return m_nQuestionCount; }
    const DIQuestion& question() const { return question_; }
    int score() const { return score_; }
    std::string scoreText() const;
    float health() const { return health_; }
    float healthDrain() const { return healthDrain_; }
    int missCount() const { return missCount_; }
    float fallSpeed() const { return fallSpeed_; }
    bool inTargetZone() const { return inTargetZone_; }
    bool isAnswered() const { return isAnswered_; }
    Special special() const { return special_; }
    const std::vector<DIRecord>& records() const { return records_; }

    fen::Vec2 spaceshipPosition() const;
    fen::Vec2 healthBarPosition() const { return healthBar_.at(); }
    fen::Vec2 progressBarPosition() const { return progressBar_.at(); }
    fen::Vec2 bracketHolderPosition() const { return holder_.at(); }
    // The bars and the brackets appear when they start to move in.
    bool barsShown() const { return barsShown_; }
    bool bracketsShown() const { return holderShown_; }
    float progressFillScale() const;
    float healthFillScale() const { return health_; }
    int glowOpacity() const { return glowOpacity_; }
    // Brackets: x of the left pair (the right is its mirror) and whether the red pair shows.
    float leftBracketX() const;
    float rightBracketX() const;
    bool redBrackets() const { return redBrackets_; }

    fen::Vec2 menuPosition() const { return menu_.active ? menu_.at() : fen::Vec2{menuX_, kMenuY}; }
    bool menuEnabled() const { return menuEnabled_; }

    bool alienVisible() const { return alienAlive_; }
    fen::Vec2 alienPosition() const { return alien_; }
    bool alienBlasting() const { return blasting_; }
    // "Para_An_%d.png" frame while it floats, "%d.png" of the blast while it bursts.
    std::string alienFrame() const;
    float iconScale() const { return zoomTarget_ ? 1.0f + 0.1f * std::sin(zoomPhaseShown_) : 1.0f; }

    bool beamVisible() const { return beam_.active; }
    fen::Vec2 beamPosition() const { return beam_.at(); }
    std::string beamFrame() const;

    // The special icon freed by a blast, falling to the ground.
    bool fallingIconVisible() const { return iconShown_; }
    fen::Vec2 fallingIconPosition() const { return icon_.active ? icon_.at() : iconAt_; }
    Special fallingIcon() const { return iconKind_; }

  private:
    // The runtime's callbacks, named as the game names them.
    void onSpaceShipIn();
    void onSpaceHealthBarIn();
    void onTargetAreaIn();
    void ChangeQuestion();
    void onOptionsIn();
    void Update();
    void healthBarCallback();
    void onZoomUpdate();
    void shootOver();
    void destroyPlayer();
    void blastAnimationOver();
    void onPowerUpFalledDown();
    void GameWin();
    void GameLose();
    void handOff(bool won);
    void addRecord(const std::string& given, int result);
    // The menu's one move at a time: out from where it stands (200 points a second), and
    // after a question starts, in again over a second.
    void menuOut(bool thenIn);
    void menuIn();
    void stopZoomAction();

    RandomSource random_;
    DIEvents events_;
    std::vector<DIRecord> records_;

    DIPhase phase_ = DIPhase::Entry;
    bool isRunning_ = false;
    int m_nQuestionCount = 0;
    DIQuestion question_;
    float fallSpeed_ = 0;
    bool isAnswered_ = false;
    // The current question has its report-card record: a landing adds none then.
    bool recorded_ = false;
    bool inTargetZone_ = false;
    Special special_ = Special::None;
    int missCount_ = 0;
    float healthDrain_ = 0;
    float health_ = 1.0f;
    int score_ = 0;
    int chosenIndex_ = 0;
    float hoverPhase_ = 0, bracketPhase_ = 0;
    bool redBrackets_ = false;
    bool zoomTarget_ = false;
    float zoomPhase_ = 0, zoomPhaseShown_ = 0;
    int glowOpacity_ = 0;

    bool loopRunning_ = false, healthRunning_ = false, zoomRunning_ = false;

    Move spaceship_, healthBar_, progressBar_, holder_;
    fen::Vec2 ship_{-100, kSpaceshipY};
    bool barsShown_ = false, holderShown_ = false;

    // The buttons' menu: the last move's end, the move running and what follows it.
    Move menu_;
    float menuX_ = kMenuOutX;
    bool menuEnabled_ = false;
    bool menuInAfterOut_ = false;  // the move out is followed by the move in
    bool menuInFinishes_ = false;  // the move running ends with onOptionsIn

    bool alienAlive_ = false;
    fen::Vec2 alien_ = kAlienStart;
    float alienClock_ = 0;
    bool blasting_ = false;
    float blastClock_ = 0;

    Move beam_;
    int beamQuestion_ = 0;  // the question the beam was fired at
    float beamClock_ = 0;

    Move icon_;
    fen::Vec2 iconAt_;
    bool iconShown_ = false;
    Special iconKind_ = Special::None;
};

}  // namespace fen::games::intruder_alert::di
