/*
 * Turns finished rounds and tests into score reports, filling in module, group and student from
 * the game manager, and passes them to the installed sink. Outside dashboard mode the two report
 * functions send nothing.
 */
#include "core/score_report.h"

#include "core/game_manager.h"

namespace fen::core::reporting {

namespace {
std::function<void(const ScoreReport&)>& sink() {
    static std::function<void(const ScoreReport&)> s;
    return s;
}

void sendInDashboardMode(int game, int score, int medal, int type) {
    const GameManager& gm = *GameManager::sharedGameManager();
    if (!gm.dashboardEnabled) return;
    sendScoreReport({gm.moduleId, gm.groupId, game, gm.serverUserId, score, medal, type});
}
}  // namespace

void setScoreReportSink(std::function<void(const ScoreReport&)> s) {
    sink() = std::move(s);
}

void sendScoreReport(const ScoreReport& report) {
    // Called directly, this does not check dashboard mode; only sendInDashboardMode does.
    if (sink()) sink()(report);
}

void reportGameRound(int awardedMedal) {
    const GameManager& gm = *GameManager::sharedGameManager();
    sendInDashboardMode(gm.gameId, gm.gameScore, awardedMedal, kGameRound);
}

void reportTest(int testType, int correctAnswers) {
    // Game 0 and medal 0 mark the report as a test.
    sendInDashboardMode(0, correctAnswers, 0, testType);
}

}  // namespace fen::core::reporting
