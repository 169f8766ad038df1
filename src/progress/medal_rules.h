#pragma once

#include <string>

// How a finished round is graded, announced and stored. The result screen words its medal
// line with these and the performance screen awards with the same inputs, so the medal a
// child is told about is the medal that is stored.
namespace fen::progress::medals {

enum Grade { kNone = 0, kBronze = 1, kSilver = 2, kGold = 3 };

// The slot-3 game of every group is graded on its score, the other two on right answers.
inline constexpr int kScoreSlot = 3;
// Slots 1 and 2 count right answers out of twenty, however many questions were written.
inline constexpr int kPercentBase = 20;

// Everything the rule looks at, copied from the game manager and the report card.
struct Round {
    int userId = 0;
    int groupId = 0;
    int gameId = 0;
    int gameSlot = 0;
    int gameScore = 0;
    int gameResult = 0;  // 1 won, 0 lost, 2 finished
    int correct = 0;     // records with result 0
    int others = 0;      // wrong and timed-out records
};

// The round that just ended, as the game manager and the report card hold it.
Round currentRound();

// Right answers in percent, truncated; 0 when there is nothing to count.
int correctPercentage(const Round& round);
int gradeOf(const Round& round);
bool isFlawless(const Round& round);

// The second line of the result screen, given the grade stored before this round.
std::string medalLine(const Round& round, int storedGrade);

// Stores the round's grade when it beats the stored one, and the flawless flag. Returns the
// grade it stored, 0 when it stored none; a lost round stores nothing.
int awardMedal(const Round& round);

}  // namespace fen::progress::medals
