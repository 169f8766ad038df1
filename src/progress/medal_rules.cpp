/*
 * Turns a finished round into a grade, a message and stored medals. currentRound copies the game
 * manager's values and counts the report card into a Round, and the other functions judge that
 * copy. medalLine must be given the grade from before awardMedal ran; with the new grade already
 * stored, nothing would beat it and the line would be empty.
 */
#include "progress/medal_rules.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "progress/report_card_data.h"

namespace fen::progress::medals {

Round currentRound() {
    const core::GameManager* gm = core::GameManager::sharedGameManager();
    Round r;
    r.userId = gm->curUserId;
    r.groupId = gm->groupId;
    r.gameId = gm->gameId;
    r.gameSlot = gm->gameSlot;
    r.gameScore = gm->gameScore;
    r.gameResult = gm->gameResult;
    const ReportCardData* card = ReportCardData::getInstance();
    for (int i = 0; i < card->getTotalRecord(); ++i) {
        if (card->getResult(i) == ReportCardData::RESULT_CORRECT)
            ++r.correct;
        else
            ++r.others;
    }
    return r;
}

int correctPercentage(const Round& round) {
    // With 15 right out of 18 records, slot 1 gives 1500 / 20 = 75 and slot 3 gives 1500 / 18 =
    // 83. Only the slot 3 base can be 0, when the card has no records.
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
    // On a base of 20 the bands begin at 16, 12 and 8 right answers.
    if (p >= 80) return kGold;
    if (p >= 60) return kSilver;
    if (p >= 40) return kBronze;
    return kNone;
}

bool isFlawless(const Round& round) {
    // In slots 1 and 2 this means exactly 20 right answers; in slot 3 it means no other record at
    // all, since truncation keeps anything less below 100.
    if (correctPercentage(round) != 100) return false;
    return round.gameSlot != kScoreSlot || round.gameScore > 499;
}

std::string medalLine(const Round& round, int storedGrade) {
    if (round.gameResult == 0)
        return storedGrade == kNone ? "Unlock the next game by achieving a medal." : "";
    const int grade = gradeOf(round);
    // Matching the stored grade is not news either, so it gives no line.
    if (grade <= storedGrade) return "";
    switch (grade) {
        case kGold:
            return "You have achieved Gold medal.";
        case kSilver:
            return "You have achieved Silver medal.";
        case kBronze:
            return "You have achieved Bronze medal.";
        default:
            return "";
    }
}

int awardMedal(const Round& round) {
    if (round.gameResult == 0) return kNone;
    const int grade = gradeOf(round);
    int awarded = kNone;
    if (core::keys::raiseMedal(round.userId, round.groupId, round.gameId, grade)) awarded = grade;
    // The flag does not depend on the medal: a flawless round sets it even when the grade raises
    // nothing and the function returns kNone.
    if (isFlawless(round)) {
        core::keys::flawless(round.userId, round.groupId, round.gameId).set(1);
        core::keys::flush();
    }
    return awarded;
}

}  // namespace fen::progress::medals
