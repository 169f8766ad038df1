#include "progress/medal_rules.h"

#include "core/progress_keys.h"

namespace medals {

int correctPercentage(const Round& round) {
    const int base = round.gameSlot == kScoreSlot ? round.correct + round.others : kPercentBase;
    return base == 0 ? 0 : round.correct * 100 / base;
}

int gradeOf(const Round& round) {
    if (round.gameSlot == kScoreSlot) {
        if (round.gameScore > 499) return kGold;
        if (round.gameScore > 399) return kSilver;
        if (round.gameScore > 299) return kBronze;
        return kNone;
    }
    // More right answers than the base lands in no band: no game of slots 1 and 2 asks more
    // than twenty questions.
    const int p = correctPercentage(round);
    if (p > 100) return kNone;
    if (p >= 80) return kGold;
    if (p >= 60) return kSilver;
    if (p >= 40) return kBronze;
    return kNone;
}

bool isFlawless(const Round& round) {
    if (correctPercentage(round) != 100) return false;
    return round.gameSlot != kScoreSlot || round.gameScore > 499;
}

std::string medalLine(const Round& round, int storedGrade) {
    if (round.gameResult == 0)
        return storedGrade == kNone ? "Unlock the next game by achieving a medal." : "";
    const int grade = gradeOf(round);
    if (grade <= storedGrade) return "";
    switch (grade) {
        case kGold: return "You have achieved Gold medal.";
        case kSilver: return "You have achieved Silver medal.";
        case kBronze: return "You have achieved Bronze medal.";
        default: return "";
    }
}

int awardMedal(const Round& round) {
    if (round.gameResult == 0) return kNone;
    const int grade = gradeOf(round);
    int awarded = kNone;
    if (progress::raiseMedal(round.userId, round.groupId, round.gameId, grade)) awarded = grade;
    if (isFlawless(round)) {
        progress::flawless(round.userId, round.groupId, round.gameId).set(1);
        progress::flush();
    }
    return awarded;
}

}  // namespace medals
