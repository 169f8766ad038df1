/*
 * Checks how questions are drawn, printed and judged, with no screen involved. Questions come from
 * makeDivision with chosen numbers, or from createQuestion fed by a random source: a scripted list
 * where the order of draws matters, a seeded generator where coverage does. A division has the
 * answer q / dec, and its dividend is that answer times the divisor. Wheel settings are joined
 * into a four-character text, which isRightAnswer compares with the question.
 */
#include "games/breakout_wreck/ud_question.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace fen::games::breakout_wreck {
namespace {

// The value as "%.<places>f" prints it.
std::string printed(int places, float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", places, static_cast<double>(value));
    return buf;
}

// A source that hands out the given numbers in turn.
ud::RandomSource scripted(std::vector<long> numbers) {
    // The counter sits behind a shared_ptr so that copies of the returned function go on from one
    // common position instead of each starting again at zero. A draw beyond the list makes at()
    // throw, so a surplus draw fails the test.
    auto next = std::make_shared<size_t>(0);
    return [numbers, next] { return numbers.at((*next)++); };
}

TEST(UDQuestion, EveryDivisionCaseFitsTheCellsAndShowsWhatTheFormatsPrint) {
    for (int q = 0; q <= 110; ++q)
        for (int dec : {10, 100})
            for (int divisor = 1; divisor <= 9; ++divisor) {
                const ud::UDQuestion question = ud::makeDivision(q, dec, divisor);
                SCOPED_TRACE(question.questionText());
                // The top of the range still fits: 110 / 10 times 9 prints as 99.0 and 110 / 100
                // times 9 as 9.90, four characters each.
                EXPECT_LE(question.str.size(), size_t{ud::kDividendCells});
                // The exact texts agree with the float formats the screen has always used.
                EXPECT_EQ(question.str, printed(dec == 100 ? 2 : 1, question.dividend));
                EXPECT_EQ(question.str2, printed(0, question.divisor));
                EXPECT_EQ(question.correctText(), printed(2, question.answer));
            }
}

TEST(UDQuestion, EveryAnswerCanBeDialledOnFourWheels) {
    // All 11^4 wheel settings against every distinct answer q / dec.
    std::vector<std::string> settings;
    std::array<int, ud::kWheelCount> v{};
    for (int i = 0; i < 11 * 11 * 11 * 11; ++i) {
        int n = i;
        // Reads i as a four-digit number in base 11, filling the last wheel first, with 10
        // standing for the point. For i = 120 both remainders are 10, so the setting is "00..".
        for (int w = ud::kWheelCount - 1; w >= 0; --w, n /= 11) v[w] = n % 11;
        settings.push_back(ud::joinWheels(v));
    }
    for (int q = 0; q <= 110; ++q)
        for (int dec : {10, 100}) {
            const ud::UDQuestion question = ud::makeDivision(q, dec, 1);
            int right = 0;
            // Several settings may read as the same number, as 3.70 and 03.7 do, so the count has
            // to be at least one rather than exactly one.
            for (const std::string& s : settings) right += ud::isRightAnswer(question, s) ? 1 : 0;
            EXPECT_GE(right, 1) << q << " / " << dec;
            // The four characters the correct text starts with always read as the answer.
            EXPECT_TRUE(ud::isRightAnswer(question, question.correctText().substr(0, 4))) << q;
        }
}

// The first draw is 592, which leaves 37 modulo 111. The dividend is then 3.7 * 7 = 25.9, so draws
// taken in another order would change the texts.
TEST(UDQuestion, DrawsQDecAndDivisorInThatOrder) {
    // q = 37, an even draw (dec 10), divisor 6 + 1.
    const ud::UDQuestion question =
        ud::createQuestion(ud::kModeDivision, scripted({37 + 111 * 5, 4, 6}));
    EXPECT_EQ(question.q, 37);
    EXPECT_EQ(question.dec, 10);
    EXPECT_EQ(question.divisorWhole, 7);
    EXPECT_EQ(question.questionText(), "25.9 / 7");
    EXPECT_EQ(question.correctText(), "3.70");
    const std::vector<std::string> cells = {
        ud::dividendCell(question, 0), ud::dividendCell(question, 1), ud::dividendCell(question, 2),
        ud::dividendCell(question, 3)};
    EXPECT_EQ(cells, (std::vector<std::string>{"2", "5", ".", "9"}));

    // An odd second draw gives dec 100. "0.00" fills all four cells, while the "0.0" of a tenths
    // question leaves the last cell empty.
    const ud::UDQuestion hundredths = ud::createQuestion(ud::kModeDivision, scripted({0, 3, 8}));
    EXPECT_EQ(hundredths.questionText(), "0.00 / 9");
    EXPECT_EQ(ud::dividendCell(hundredths, 3), "0");
    const ud::UDQuestion tenths = ud::makeDivision(0, 10, 3);
    EXPECT_EQ(tenths.str, "0.0");
    EXPECT_EQ(ud::dividendCell(tenths, 3), "");
}

TEST(UDQuestion, SeededDrawsReachEveryCase) {
    fen::Rand48 rand;
    rand.seed(12);
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < 40000; ++i) {
        const ud::UDQuestion question =
            ud::createQuestion(ud::kModeDivision, [&] { return rand.next(); });
        seen.insert({question.q, question.dec, question.divisorWhole});
    }
    // There are 1998 combinations, so 40000 draws give each about twenty chances. The exact count
    // also catches values outside the ranges, which would push the total too high.
    EXPECT_EQ(seen.size(), size_t{111 * 2 * 9});
}

TEST(UDQuestion, SumModeAddsTwoWholeNumbers) {
    const ud::UDQuestion question = ud::createQuestion(ud::kModeSum, scripted({2, 12}));
    // Operands are padded to four characters, hence the leading space: the draw 2 becomes 3 and
    // the draw 12 becomes 4.
    EXPECT_EQ(question.str, " 3.0");
    EXPECT_EQ(question.str2, " 4.0");
    EXPECT_EQ(question.correctText(), "7.00");
    EXPECT_TRUE(ud::isRightAnswer(question, "0007"));
    EXPECT_TRUE(ud::isRightAnswer(question, "7.00"));
    EXPECT_FALSE(ud::isRightAnswer(question, "0070"));
}

struct JudgeCase {
    int q, dec;
    const char* given;
    bool right;
};

TEST(UDQuestion, WheelTextsAreJudgedExactly) {
    const JudgeCase cases[] = {
        {37, 10, "3.70", true},   {37, 10, "03.7", true},   {37, 10, "3.7.", true},
        {37, 10, "0037", false},  {37, 10, "3.71", false},  {37, 10, "37.0", false},
        {37, 10, "....", false},  {37, 10, "4.70", false},  {37, 100, "0.37", true},
        {37, 100, ".370", true},  {37, 100, "3.70", false}, {0, 10, "0000", true},
        {0, 100, "0.00", true},   {0, 100, "....", true},   {0, 10, "1000", false},
        {110, 10, "11.0", true},  {110, 10, "0011", true},  {110, 10, "1100", false},
        {110, 100, "1.10", true}, {1, 100, ".01.", true},   {1, 100, "0.1.", false},
    };
    for (const JudgeCase& c : cases) {
        // The right answer is q / dec whatever the divisor, so one fixed divisor will do. A
        // trailing point does no harm, "3.7." reads as 3.7, and four points read as zero.
        const ud::UDQuestion question = ud::makeDivision(c.q, c.dec, 7);
        EXPECT_EQ(ud::isRightAnswer(question, c.given), c.right)
            << c.q << "/" << c.dec << " " << c.given;
    }
}

TEST(UDQuestion, WheelsWrapThroughThePoint) {
    // The ring has eleven stops with the point between 9 and 0: one step down from 0 gives the
    // point, a second gives 9.
    EXPECT_EQ(ud::stepWheel(0, false), ud::kWheelPoint);
    EXPECT_EQ(ud::stepWheel(ud::kWheelPoint, true), 0);
    EXPECT_EQ(ud::stepWheel(9, true), ud::kWheelPoint);
    EXPECT_EQ(ud::stepWheel(ud::kWheelPoint, false), 9);
    EXPECT_EQ(ud::wheelText(ud::kWheelPoint), ".");
    EXPECT_EQ(ud::wheelText(7), "7");
    EXPECT_EQ(ud::joinWheels({3, ud::kWheelPoint, 7, 0}), "3.70");
}

}  // namespace

}  // namespace fen::games::breakout_wreck
