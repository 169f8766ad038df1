/*
 * Checks a decimal number type that holds whole units and a count of places, so 3.5 is 35 units
 * with 1 place. The tests run tables of text through parsing, arithmetic, rounding, printf-style
 * formatting and division, and compare by value or by the text shown. Several rows are chosen
 * because binary floating point gets them wrong, and two tests run the float or printf version
 * alongside to show it.
 */
#include "games/decimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace fen::games {
namespace {

// A text that does not parse is reported as a failure, and the test goes on with a default Decimal
// instead of reading an empty optional. ASSERT_TRUE would not compile here, because it needs a
// function that returns void.
Decimal d(const char* text) {
    auto v = Decimal::parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Decimal());
}

}  // namespace

// Each row is a sum, difference or product that single or double precision gets wrong: a
// child typing the shown answer would be marked wrong (or a wrong one right).
TEST(DecimalTest, ArithmeticIsExactWhereFloatsAreNot) {
    struct Row {
        const char* a;
        char op;
        const char* b;
        const char* expected;
    } rows[] = {
        {"0.1", '+', "0.2", "0.3"},  {"0.7", '+', "0.1", "0.8"},    {"1.1", '*', "3", "3.3"},
        {"4.35", '*', "100", "435"}, {"1.2", '-', "1.0", "0.2"},    {"0.3", '-', "0.1", "0.2"},
        {"0.1", '*', "3", "0.3"},    {"9.95", '-', "9.9", "0.05"},  {"0.07", '*', "100", "7"},
        {"2.2", '+', "1.1", "3.3"},  {"1.15", '*', "0.1", "0.115"}, {"3.3", '-', "1.1", "2.2"},
    };
    for (const auto& r : rows) {
        const Decimal a = d(r.a), b = d(r.b);
        // An op that is neither '+' nor '-' is taken as a product, so a new operator in the table
        // needs a branch here and in both float versions below.
        const Decimal got = r.op == '+' ? a + b : (r.op == '-' ? a - b : a * b);
        EXPECT_EQ(got, d(r.expected)) << r.a << r.op << r.b << " gave " << got.toString();
        // The same check in floats, to show the row earns its place.
        const float fa = std::stof(r.a), fb = std::stof(r.b);
        const float fgot = r.op == '+' ? fa + fb : (r.op == '-' ? fa - fb : fa * fb);
        // The texts are parsed again as doubles instead of widening fa and fb, which would carry
        // the float rounding into the double result.
        const double dgot = r.op == '+' ? std::stod(r.a) + std::stod(r.b)
                                        : (r.op == '-' ? std::stod(r.a) - std::stod(r.b)
                                                       : std::stod(r.a) * std::stod(r.b));
        // One wrong precision is enough to keep a row. For 0.1 + 0.2 the double sum is
        // 0.30000000000000004, which differs from the parsed 0.3.
        EXPECT_TRUE(fgot != std::stof(r.expected) || dgot != std::stod(r.expected))
            << "floats get " << r.a << r.op << r.b << " right too";
    }
    // The sum has to start from a default Decimal equal to zero. Ten additions of a double 0.1 end
    // at 0.9999999999999999 instead of 1.
    Decimal tenth = d("0.1"), sum;
    for (int i = 0; i < 10; ++i) sum = sum + tenth;
    EXPECT_EQ(sum, Decimal(1));
}

TEST(DecimalTest, RoundsHalfAwayFromZeroWherePrintfRoundsTheBinaryValue) {
    struct Row {
        const char* value;
        int places;
        const char* shown;
    } rows[] = {
        {"1.005", 2, "1.01"}, {"2.675", 2, "2.68"}, {"0.125", 2, "0.13"}, {"0.25", 1, "0.3"},
        {"-0.25", 1, "-0.3"}, {"1.45", 1, "1.5"},   {"0.5", 0, "1"},      {"2.5", 0, "3"},
        {"-0.04", 1, "0.0"},  {"3", 2, "3.00"},     {"7.1", 3, "7.100"},
    };
    for (const auto& r : rows) {
        // The table also pins padding (7.1 at three places is 7.100) and the sign: -0.04 at one
        // place rounds to zero and shows 0.0 without a minus.
        EXPECT_EQ(d(r.value).toFixed(r.places), r.shown) << r.value;
    }
    char printed[16];
    // The double nearest to 1.005 lies slightly below it, so printf rounds down.
    std::snprintf(printed, sizeof printed, "%.2f", 1.005);
    EXPECT_STREQ(printed, "1.00");  // why the type exists
}

TEST(DecimalTest, ParsesWhatAChildTypes) {
    struct Row {
        const char* typed;
        bool ok;
        std::int64_t units;
        int places;
    } rows[] = {
        {"3.5", true, 35, 1},
        {".5", true, 5, 1},
        {"4.", true, 4, 0},
        {" 0.30 ", true, 30, 2},
        {"-2.25", true, -225, 2},
        {"007", true, 7, 0},
        {"", false, 0, 0},
        {".", false, 0, 0},
        {"1.2.3", false, 0, 0},
        {"1,5", false, 0, 0},
        {"abc", false, 0, 0},
        {"- 1", false, 0, 0},
        {"0.1234567891", false, 0, 0},
        {"1234567890123456789", false, 0, 0},
    };
    for (const auto& r : rows) {
        // Calls parse() directly, because d() would report a failure for the rows that are meant
        // to be refused.
        auto v = Decimal::parse(r.typed);
        // Stops the test on a mismatch, since the lines below read through v and must not do so
        // when it is empty.
        ASSERT_EQ(v.has_value(), r.ok) << '"' << r.typed << '"';
        if (!r.ok) continue;
        // Units are the typed digits without the point, trailing zeros included: " 0.30 " gives 30
        // units with 2 places, not 3 with 1.
        EXPECT_EQ(v->units(), r.units) << r.typed;
        EXPECT_EQ(v->places(), r.places) << r.typed;
    }
    // Typed and shown forms compare by value.
    EXPECT_EQ(d("0.30"), d(".3"));
    EXPECT_EQ(d("2.50"), d("2.5"));
    EXPECT_LT(d("2.49"), d("2.5"));
    // Both hold 3 units and differ only in places, so comparing units alone would call them equal.
    EXPECT_NE(d("0.03"), d("0.3"));
}

TEST(DecimalTest, FormatsWithTheGamesPrintfFormats) {
    const Decimal a = d("12.5"), b = d("0.25"), z = Decimal(0);
    EXPECT_EQ(format("%.2f + %.2f", {a, b}), "12.50 + 0.25");
    EXPECT_EQ(format("%.1f - %.1f", {a, b}), "12.5 - 0.3");
    EXPECT_EQ(format("%.3f", {b}), "0.250");
    // The half goes up to 13, where C printf would usually give 12 by rounding 12.5 to the even
    // digit.
    EXPECT_EQ(format("%.0f", {a}), "13");
    EXPECT_EQ(format("SCORE: %d", {Decimal(450)}), "SCORE: 450");
    // %d drops the fraction towards zero and does not round, so -7.9 gives -7 and not -8.
    EXPECT_EQ(format("%d", {d("-7.9")}), "-7");
    // As in C, a precision of zero prints no digits for the value zero; 4 on the next line still
    // prints.
    EXPECT_EQ(format("[%.d]", {z}), "[]");
    EXPECT_EQ(format("[%.d]", {Decimal(4)}), "[4]");
    EXPECT_EQ(format("%5.1f|%-6.2f|%06.2f|%+d", {b, b, d("-1.5"), Decimal(3)}),
              "  0.3|0.25  |-01.50|+3");
    EXPECT_EQ(format("100%% %d", {Decimal(2)}), "100% 2");
    EXPECT_EQ(format("%.2f and %.2f", {a}), "12.50 and %.2f");  // missing argument shows
    EXPECT_EQ(format("%s", {a}), "%s");
    EXPECT_EQ(a.toString(), "12.5");
    EXPECT_EQ(d("1.50").toString(), "1.50");
    EXPECT_EQ(d("1.50").trimmed().toString(), "1.5");
}

TEST(DecimalTest, DividesToAGivenNumberOfPlaces) {
    EXPECT_EQ(Decimal::divide(d("7.5"), Decimal(3), 2), d("2.5"));
    // Dividing these as doubles gives 2.9999999999999996.
    EXPECT_EQ(Decimal::divide(d("0.3"), d("0.1"), 0), Decimal(3));
    EXPECT_EQ(Decimal::divide(Decimal(1), Decimal(3), 3), d("0.333"));
    EXPECT_EQ(Decimal::divide(Decimal(2), Decimal(3), 2), d("0.67"));
    // 8.44 / 4 is 2.11, which fits in two places. A third has no finite decimal form, so even nine
    // places are not exact.
    EXPECT_TRUE(Decimal::dividesExactly(d("8.44"), Decimal(4), 2));
    EXPECT_FALSE(Decimal::dividesExactly(Decimal(1), Decimal(3), 9));
    // Dividing by zero gives 0, the same as a real zero quotient; dividesExactly() returning false
    // is what tells them apart.
    EXPECT_EQ(Decimal::divide(Decimal(5), Decimal(0), 2), Decimal(0));
    EXPECT_FALSE(Decimal::dividesExactly(Decimal(5), Decimal(0), 2));
}

TEST(DecimalTest, TakesFloatsAtTheirShownValue) {
    EXPECT_EQ(Decimal::fromDouble(2.35f, 2).toString(), "2.35");
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 2).toString(), "0.30");
    EXPECT_EQ(Decimal::fromDouble(-4.05f, 1).toString(), "-4.1");
    EXPECT_EQ(Decimal::fromDouble(123456.789, 2).toString(), "123456.79");
    EXPECT_EQ(Decimal::fromDouble(0.0, 2).toString(), "0.00");
    // Compared without a tolerance, so the conversion has to land on the very double that the
    // literal 123.45 denotes.
    EXPECT_EQ(Decimal::fromUnits(12345, 2).toDouble(), 123.45);
}

}  // namespace fen::games
