#include "progress/medal_rules.h"

#include <gtest/gtest.h>

#include "progress_fixture.h"

namespace fen::progress {
namespace {

medals::Round round(int slot, int correct, int others, int score = 0, int result = 1) {
    medals::Round r;
    r.userId = 2;
    r.groupId = 4;
    r.gameId = slot == 3 ? 7 : 5;
    r.gameSlot = slot;
    r.gameScore = score;
    r.gameResult = result;
    r.correct = correct;
    r.others = others;
    return r;
}

TEST(MedalRules, SlotsOneAndTwoCountRightAnswersOutOfTwenty) {
    struct Case {
        int correct, others, grade;
    };
    // Edges of each band, a card with fewer than twenty records, and an empty one.
    for (const Case& c :
         {Case{20, 0, 3}, Case{16, 4, 3}, Case{15, 5, 2}, Case{12, 8, 2}, Case{11, 9, 1},
          Case{8, 12, 1}, Case{7, 13, 0}, Case{16, 0, 3}, Case{10, 0, 1}, Case{0, 0, 0}}) {
        for (int slot : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", " << c.correct << " right of "
                                            << c.correct + c.others);
            EXPECT_EQ(medals::gradeOf(round(slot, c.correct, c.others)), c.grade);
        }
    }
    EXPECT_EQ(medals::correctPercentage(round(1, 7, 13)), 35);
    EXPECT_EQ(medals::correctPercentage(round(2, 15, 0)), 75);
}

TEST(MedalRules, SlotThreeIsGradedOnTheScoreAlone) {
    struct Case {
        int score, grade;
    };
    for (const Case& c : {Case{500, 3}, Case{499, 2}, Case{400, 2}, Case{399, 1}, Case{300, 1},
                          Case{299, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.score);
        // Every answer wrong or every answer right: the score decides.
        EXPECT_EQ(medals::gradeOf(round(3, 0, 12, c.score)), c.grade);
        EXPECT_EQ(medals::gradeOf(round(3, 12, 0, c.score)), c.grade);
    }
    // The base of slot 3 is the records written.
    EXPECT_EQ(medals::correctPercentage(round(3, 9, 3, 0)), 75);
}

TEST(MedalRules, FlawlessPerSlotRule) {
    EXPECT_TRUE(medals::isFlawless(round(1, 20, 0)));
    EXPECT_FALSE(medals::isFlawless(round(2, 19, 0)));  // all right, but not twenty
    EXPECT_FALSE(medals::isFlawless(round(1, 19, 1)));
    EXPECT_TRUE(medals::isFlawless(round(3, 14, 0, 500)));
    EXPECT_FALSE(medals::isFlawless(round(3, 14, 0, 499)));  // every answer right, score short
    EXPECT_FALSE(medals::isFlawless(round(3, 14, 1, 900)));  // one wrong answer
    EXPECT_FALSE(medals::isFlawless(round(3, 0, 0, 900)));   // nothing answered
}

TEST(MedalRules, TheMedalLineAnnouncesOnlyANewBestAndHelpsAfterALoss) {
    struct Case {
        medals::Round r;
        int stored;
        const char* line;
    };
    const Case cases[] = {
        {round(1, 16, 4), 0, "You have achieved Gold medal."},
        {round(1, 12, 8), 1, "You have achieved Silver medal."},
        {round(1, 8, 12), 0, "You have achieved Bronze medal."},
        {round(3, 0, 0, 520, 2), 2, "You have achieved Gold medal."},  // a finished round
        {round(1, 12, 8), 3, ""},                                      // silver when gold is stored
        {round(1, 12, 8), 2, ""},                                      // equal to the stored one
        {round(1, 7, 13), 0, ""},                                      // no medal
        {round(1, 16, 4, 0, 0), 0, "Unlock the next game by achieving a medal."},
        {round(3, 0, 0, 900, 0), 1, ""},  // lost with a medal stored: nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(medals::medalLine(c.r, c.stored), c.line);
    }
}

struct MedalAward : ProgressFixture {};

TEST_F(MedalAward, StoresABetterGradeOnlyAndNeverLowersOne) {
    EXPECT_EQ(medals::awardMedal(round(1, 8, 12)), 1);
    EXPECT_EQ(store.getInteger("u2_medal_4_5"), 1);
    EXPECT_FALSE(store.hasPending());
    EXPECT_EQ(medals::awardMedal(round(1, 16, 4)), 3);
    EXPECT_EQ(store.getInteger("u2_medal_4_5"), 3);
    // Silver after gold: nothing stored, nothing awarded.
    EXPECT_EQ(medals::awardMedal(round(1, 12, 8)), 0);
    EXPECT_EQ(medals::awardMedal(round(1, 16, 4)), 0);
    EXPECT_EQ(store.getInteger("u2_medal_4_5"), 3);
    EXPECT_EQ(store.getInteger("u2_flawless_4_5", -1), -1);
}

TEST_F(MedalAward, ALostRoundStoresNoMedalEvenInABand) {
    EXPECT_EQ(medals::awardMedal(round(1, 20, 0, 0, 0)), 0);
    EXPECT_EQ(medals::awardMedal(round(3, 12, 0, 900, 0)), 0);
    EXPECT_EQ(store.getInteger("u2_medal_4_5", -1), -1);
    EXPECT_EQ(store.getInteger("u2_flawless_4_5", -1), -1);
    EXPECT_EQ(store.getInteger("u2_medal_4_7", -1), -1);
}

TEST_F(MedalAward, FlawlessIsStoredWithTheMedalAndStaysSet) {
    EXPECT_EQ(medals::awardMedal(round(3, 14, 0, 620, 2)), 3);
    EXPECT_EQ(store.getInteger("u2_flawless_4_7"), 1);
    EXPECT_FALSE(store.hasPending());
    // A flawless round that earns no better medal still counts as flawless.
    EXPECT_EQ(medals::awardMedal(round(1, 16, 4)), 3);
    EXPECT_EQ(medals::awardMedal(round(1, 20, 0)), 0);
    EXPECT_EQ(store.getInteger("u2_flawless_4_5"), 1);
    EXPECT_EQ(medals::awardMedal(round(1, 3, 17)), 0);
    EXPECT_EQ(store.getInteger("u2_flawless_4_5"), 1);
}

}  // namespace

}  // namespace fen::progress
