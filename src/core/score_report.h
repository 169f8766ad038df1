#pragma once

#include <functional>

// Score reports go to the dashboard client, which builds on the core; screens that finish
// a game or a test hand their report here and the dashboard, when it is built in, installs
// the sender. Without one a report goes nowhere.
namespace fen::core::reporting {

// What `UserInfo::SendUserInfoToSever` sends, field for field.
struct ScoreReport {
    int module = 0;
    int app = 0;      // operation group
    int game = 0;     // game ID, 0 for a test
    int student = 0;  // the dashboard's user ID
    int score = 0;
    int medal = 0;  // awarded grade 0..3, 0 for a test
    int type = 0;   // kGameRound, kPreTest, kPostTest
};

inline constexpr int kGameRound = 1;
inline constexpr int kPreTest = 2;
inline constexpr int kPostTest = 3;

void setScoreReportSink(std::function<void(const ScoreReport&)> sink);
void sendScoreReport(const ScoreReport& report);

// The performance screen, once per round: the current game, its score and the grade
// awarded for it, for the current profile's dashboard id. Nothing outside dashboard mode.
void reportGameRound(int awardedMedal);
// A test's end: `testType` kPreTest or kPostTest. Nothing outside dashboard mode.
void reportTest(int testType, int correctAnswers);

}  // namespace fen::core::reporting
