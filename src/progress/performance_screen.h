#pragma once

#include <memory>

#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item_image.h"

namespace fen::progress {
// The report card of the round: one row per question, right ones black and the others red,
// with the counts. Opening it awards the medal, appends the round to the game's attempt
// history and, in dashboard mode, reports the score.
class PerformanceScreen : public fen::Layer {
  public:
    static constexpr const char* kClassName = "PerformanceScreen";
    static std::shared_ptr<PerformanceScreen> create();

    void gotoIngame();
    void gotoMenu();

    int getCorrectCount() const { return correctCount; }
    int getWrongCount() const { return wrongCount; }
    int getAwardedMedal() const { return awardedMedal; }

  private:
    void init();
    void initScreen();
    void plotScreen_BG();
    void addButton();
    void plotData();
    void leave();

    float winWidth = 0, winHeight = 0;
    bool isPortrait = false;
    int correctCount = 0;
    int wrongCount = 0;
    int awardedMedal = 0;
    bool leaving = false;
    std::shared_ptr<fen::Label> totalLabel, correctLabel, wrongLabel;
    char text[64] = {};
};

}  // namespace fen::progress
