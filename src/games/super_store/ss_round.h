#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/super_store/ss_question.h"

// The rules of one round of Zozav Ezozi, with no runtime: the scene feeds it its ticks, the
// keys of the number pad and the end of the alien's reactions, reads back where the
// containers, items, labels and the time bar stand, and carries out what it asks for
// (sounds, the alien's animations, report-card records, the one result hand-off).
namespace fen::games::super_store::ss {

constexpr int kQuestionsPerRound = 20;
constexpr int kStartMoney = 50;
constexpr int kMoneyRight = 50;
constexpr int kMoneyWrong = 10;
constexpr int kRoundSeconds = 240;
constexpr int kItemCount = 10;

// The containers come down from above the screen one point a frame and settle at 503.
constexpr int kContainerStartY = 700;
constexpr int kContainerArrivedY = 500;
constexpr int kContainerRestY = 503;
constexpr float kContainerX[2] = {240, 790};

// The items and their tags pop from 0.2 to 1.1 and back to 1.0 in steps of 0.05, one step
// per 0.02 s tick: counted in whole steps so the pop always ends (0.2 + 18 steps is 1.1,
// two steps back is 1.0).
constexpr float kPopStart = 0.2f;
constexpr float kPopStep = 0.05f;
constexpr int kPopInSteps = 18;
constexpr int kPopRestSteps = 16;

constexpr const char* kSoundButton = "Sounds/Space_Shop/SS_button.mp3";
constexpr const char* kSoundContainer = "Sounds/Space_Shop/SS_container.mp3";
constexpr const char* kSoundWin = "Sounds/Space_Shop/SS_win.mp3";
constexpr const char* kSoundWrong = "Sounds/Space_Shop/SS_wrong.mp3";

// The item table, in order; item k's picture is "SpaceShop/Items/SpaceShop_%s.png".
extern const std::array<const char*, kItemCount> kItemNames;

struct SSRecord {
    std::string question;
    std::string correct;
    std::string given;
    int result = 0;  // 0 right, 1 wrong
};

enum class SSPhase {
    Descending,  // the containers come down; no question yet
    Popping,     // a question's items pop in and out; the pad is off
    Typing,      // the pad and Enter are on
    Reacting,    // the alien is happy or angry; the pad is off
    Ended,       // the result has been handed off
};

enum class AlienAnim { None, Idle, Happy, Angry };
enum class SSEnd { None, Won, Lost, Draw };

struct SSEvents {
    std::vector<const char*> sounds;
    std::vector<SSRecord> records;
    AlienAnim animation = AlienAnim::None;  // the animation to start now
    SSEnd end = SSEnd::None;
    int score = 0;
};

class SSRound {
  public:
    SSRound(int mode, int difficulty, RandomSource random);

    // BringDownPanels, once a frame until the containers are down; then the first
    // question shows and the clock starts.
    void panelsTick();
    // PopInItems / PopOutItems, every 0.02 s while a question pops.
    void popTick();
    // SetRemainingGameTime, every second once the containers are down.
    void clockTick();
    // A digit key ('0'..'9') or the dot ('.').
    void key(char ch);
    void escape();
    void enter();
    // The happy or angry animation has ended (AnimPlayingDone).
    void reactionDone();
    // What the last calls asked the scene to do; emptied by the call.
    SSEvents takeEvents();

    // --- what the screen shows -------------------------------------------------------
    int mode() const { return mode_; }
    SSPhase phase() const { return phase_; }
    const SSQuestion& question() const { return question_; }
    bool hasQuestion() const { return questionShown_; }
    int money() const { return money_; }
    std::string moneyText() const { return std::to_string(money_); }
    int remainingTime() const { return remainingTime_; }
    float timeBarScale() const;
    bool clockRunning() const { return clockRunning_; }
    int questionNumber() const { return questionNumber_; }
    const std::string& typed() const { return typed_; }
    const std::string& answerLabel() const { return answerLabel_; }
    bool inputEnabled() const { return inputEnabled_; }
    bool enterEnabled() const { return inputEnabled_; }
    int containerY() const { return containerY_; }
    // The two items on show (indices into kItemNames) and whether each is visible.
    int itemIndex(int i) const { return itemIndex_[i]; }
    bool itemVisible(int i) const { return itemVisible_[i]; }
    // Scale of the items and the price tags.
    float popScale() const { return kPopStart + kPopStep * static_cast<float>(popSteps_); }
    int popSteps() const { return popSteps_; }
    // "AMOUNT PAID" over container 1 (mode 1), "QUANTITY" over container 2 (mode 2).
    std::string captionText() const;
    bool captionVisible() const { return questionShown_ && !captionText().empty(); }
    int captionContainer() const { return mode_ == kModeBill ? 1 : 0; }
    const std::vector<SSRecord>& records() const { return records_; }

  private:
    void showQuestion();
    void handOff(SSEnd end, int score);

    int mode_;
    int difficulty_;
    RandomSource random_;
    SSEvents events_;

    SSPhase phase_ = SSPhase::Descending;
    SSQuestion question_;
    bool questionShown_ = false;
    int money_ = kStartMoney;
    int remainingTime_ = kRoundSeconds;
    bool clockRunning_ = false;
    int questionNumber_ = 1;
    std::string typed_;
    std::string answerLabel_;
    bool inputEnabled_ = false;
    int containerY_ = kContainerStartY;
    std::array<int, 2> itemIndex_{{0, 1}};
    std::array<bool, 2> itemVisible_{};
    int popSteps_ = 0;
    bool poppingOut_ = false;
    std::vector<SSRecord> records_;
};

}  // namespace fen::games::super_store::ss
