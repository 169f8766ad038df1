/*
 * Draws shop questions from seeded generators and checks that the tags, the question text, the
 * exact answer and its printed form agree. The sweeping tests parse the tags back into decimals
 * and recompute the answer from them, so the expected value comes from the texts and not from the
 * raw draws. Fixed inputs to makeBalance and makeBill then pin the rules that random draws only
 * hit by chance, and the last test feeds typed texts to isRight. Sources are built inside the
 * tests, so no random state passes from one test to another.
 */
#include "games/super_store/ss_question.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/base/random.h"

namespace fen::games::super_store {
namespace {

using games::Decimal;

// The value a text shows, exactly (the tags and answers are plain "%.Nf" texts).
Decimal shown(const std::string& text) {
    // The parse result is dereferenced unchecked, so the text has to be a well-formed number.
    return *Decimal::parse(text);
}

// Counts the characters after the first point: "3.005" gives 5 - 1 - 1 = 3, and a text without a
// point gives 0.
int placesOf(const std::string& text) {
    const auto dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// The generator sits behind a shared_ptr, so copies of the returned source advance one common
// sequence instead of each replaying it from the seed.
ss::RandomSource seeded(long seed) {
    auto r = std::make_shared<fen::Rand48>();
    r->seed(seed);
    return [r] { return r->next(); };
}

TEST(SSQuestion, ChangeQuestionsOverManySeedsArePositiveExactAndFitTheDisplay) {
    std::set<int> classes;
    for (long seed = 1; seed <= 400; ++seed) {
        const ss::RandomSource r = seeded(seed);
        for (int n = 0; n < 25; ++n) {
            const ss::SSQuestion q = ss::makeQuestion(ss::kModeBalance, -1, r);
            classes.insert(q.formatClass);
            const int places = ss::classPlaces(ss::kModeBalance, q.formatClass);
            ASSERT_EQ(placesOf(q.tag1), places) << q.question;
            ASSERT_EQ(placesOf(q.tag2), places) << q.question;
            // Whole parts never equal: the amount paid is more than the price.
            ASSERT_GT(shown(q.tag1), shown(q.tag2)) << q.question;
            ASSERT_LE(q.tag1.size(), 5u) << q.question;
            ASSERT_EQ(q.question, q.tag1 + " - " + q.tag2);
            ASSERT_EQ(q.answer, shown(q.tag1) - shown(q.tag2)) << q.question;
            ASSERT_EQ(q.correct, q.answer.toFixed(places));
            ASSERT_GT(q.answer, Decimal(0));
            // The answer can be keyed whole on the five-key display.
            ASSERT_LE(static_cast<int>(q.correct.size()), ss::kMaxTyped) << q.question;
            ASSERT_TRUE(ss::isRight(q, q.correct));
            // What the Part's float arithmetic prints agrees with the exact answer.
            char printed[32];
            // Operands such as 3.005 and 2.999 have no exact binary form; rounding their
            // difference to the class's places must still give 0.006.
            std::snprintf(printed, sizeof printed, "%.*f", places,
                          std::atof(q.tag1.c_str()) - std::atof(q.tag2.c_str()));
            ASSERT_EQ(q.correct, printed) << q.question;
        }
    }
    // Without this, a class that is never drawn would leave its checks above silently unexercised.
    EXPECT_EQ(classes, (std::set<int>{1, 2, 3}));
}

TEST(SSQuestion, BillQuestionsAtDifficultyZeroUseThePriceAsShown) {
    std::set<int> classes;
    for (long seed = 1; seed <= 400; ++seed) {
        const ss::RandomSource r = seeded(seed);
        for (int n = 0; n < 25; ++n) {
            const ss::SSQuestion q = ss::makeQuestion(ss::kModeBill, 0, r);
            classes.insert(q.formatClass);
            // Class numbers are read per mode: class 1 has one place in a bill but three in a
            // change question.
            const int places = q.formatClass == 1 ? 1 : 2;
            ASSERT_EQ(placesOf(q.tag1), places) << q.question;
            ASSERT_GE(shown(q.tag1), shown("1.0"));
            ASSERT_LE(shown(q.tag1), shown("9.90"));
            const int quantity = std::atoi(q.tag2.c_str());
            ASSERT_GE(quantity, 1);
            ASSERT_LE(quantity, 9);
            // The round trip through int proves that the tag is a bare whole number, with no
            // leading zero or trailing text that atoi would skip.
            ASSERT_EQ(q.tag2, std::to_string(quantity));
            ASSERT_EQ(q.question, q.tag1 + " * " + q.tag2);
            ASSERT_EQ(q.answer, shown(q.tag1) * Decimal(quantity)) << q.question;
            // A whole quantity adds no decimal places, so printing the product with the price's
            // places loses nothing.
            ASSERT_EQ(q.correct, q.answer.toFixed(places));
            ASSERT_LE(static_cast<int>(q.correct.size()), ss::kMaxTyped) << q.question;
        }
    }
    EXPECT_EQ(classes, (std::set<int>{1, 2, 3}));
}

TEST(SSQuestion, TheRuleThatKeepsTheChangePositiveAndTheShownPrice) {
    // Second whole part larger: swapped; equal: the second is lowered by one.
    ss::SSQuestion q = ss::makeBalance(2, 12, 50, 40, 25);
    // Only the whole parts trade places; the fractions stay in position. Swapping complete amounts
    // would give 40.25 - 12.50 instead.
    EXPECT_EQ(q.question, "40.50 - 12.25");
    EXPECT_EQ(q.correct, "28.25");
    q = ss::makeBalance(1, 3, 5, 3, 999);
    // The fraction 5 is padded to 005 in this three-place class, and the second whole part drops
    // from 3 to 2.
    EXPECT_EQ(q.question, "3.005 - 2.999");
    EXPECT_EQ(q.correct, "0.006");
    q = ss::makeBalance(3, 1, 0, 1, 9);
    // Left at 1, the second amount would be 1.9 and the change negative.
    EXPECT_EQ(q.question, "1.0 - 0.9");
    EXPECT_EQ(q.correct, "0.1");
    // A class-1 price of 4.25 shows one place and the bill uses what it shows.
    q = ss::makeBill(1, 425, 3);
    // The product is 4.3 x 3 = 12.9; multiplying the unrounded 4.25 would give 12.75.
    EXPECT_EQ(q.tag1, "4.3");
    EXPECT_EQ(q.tag2, "3");
    EXPECT_EQ(q.correct, "12.9");
    q = ss::makeBill(2, 990, 9);
    EXPECT_EQ(q.question, "9.90 * 9");
    EXPECT_EQ(q.correct, "89.10");
}

TEST(SSQuestion, OtherModesAreExactToo) {
    for (long seed = 1; seed <= 100; ++seed) {
        const ss::RandomSource r = seeded(seed);
        const ss::SSQuestion total = ss::makeQuestion(ss::kModeTotal, -1, r);
        ASSERT_EQ(total.answer, shown(total.tag1) + shown(total.tag2));
        ASSERT_EQ(placesOf(total.correct), 2);
        const ss::SSQuestion price = ss::makeQuestion(ss::kModePrice, -1, r);
        // Multiplying back avoids a division here: a rounded unit price would miss the total in
        // tag1.
        ASSERT_EQ(price.answer * Decimal(std::atoi(price.tag2.c_str())), shown(price.tag1))
            << price.question;
        ASSERT_EQ(placesOf(price.correct), price.divPlaces);
        for (int difficulty : {1, 2, 7}) {
            const ss::SSQuestion bill = ss::makeQuestion(ss::kModeBill, difficulty, r);
            ASSERT_EQ(bill.question, bill.tag1 + " * " + bill.tag2);
            ASSERT_TRUE(ss::isRight(bill, bill.correct));
        }
    }
}

TEST(SSQuestion, JudgingIsByExactValue) {
    const ss::SSQuestion q = ss::makeBalance(2, 12, 50, 7, 0);  // 12.50 - 7.00 = 5.50
    ASSERT_EQ(q.correct, "5.50");
    struct Case {
        const char* typed;
        bool right;
    };
    // Extra zeros and a stray final point do not change the value, but 5.46 and 5.54 fail although
    // both round to 5.5.
    for (const Case& c :
         {Case{"5.50", true}, Case{"5.5", true}, Case{"5.500", true}, Case{"05.5", true},
          Case{"5.5.", true}, Case{"5.46", false}, Case{"5.54", false}, Case{"55", false},
          Case{"", false}, Case{".", false}, Case{"5", false}})
        EXPECT_EQ(ss::isRight(q, c.typed), c.right) << c.typed;
    const ss::SSQuestion small = ss::makeBalance(1, 3, 5, 3, 999);  // 0.006
    EXPECT_TRUE(ss::isRight(small, ".006"));
    EXPECT_TRUE(ss::isRight(small, "0.0060"));
    // 0.006 rounded to two places is 0.01, which must not pass for the answer.
    EXPECT_FALSE(ss::isRight(small, "0.01"));
}

}  // namespace
}  // namespace fen::games::super_store
