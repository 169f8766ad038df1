#pragma once

#include <functional>

// Score reports go to the dashboard client, which builds on the core; screens that finish
// a game or a test hand their report here and the dashboard, when it is built in, installs
// the sender. Without one a report goes nowhere.
namespace reporting {

struct ScoreReport {
    int module = 0;
    int app = 0;      // operation group
    int game = 0;     // game ID, 0 for a test
    int student = 0;  // the dashboard's user ID
    int score = 0;
    int medal = 0;
    int type = 0;     // 2 pre-test, 3 post-test; games use their own numbers
};

void setScoreReportSink(std::function<void(const ScoreReport&)> sink);
void sendScoreReport(const ScoreReport& report);

}  // namespace reporting
