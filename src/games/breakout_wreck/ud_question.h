#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "games/decimal.h"

// One question of Ririzuro Zozaz and the arithmetic behind it. The numbers are kept as
// whole numbers (q, dec, divisor) as well as the floats the screen formats, so that
// judging and the texts never depend on binary rounding.
namespace fen::games::breakout_wreck::ud {

// Question modes: 2 is the division round every group plays; 0, the sum of two whole
// numbers, is kept because the mode field may still be set to it.
constexpr int kModeDivision = 2;
constexpr int kModeSum = 0;

// Wheel value that shows the decimal point.
constexpr int kWheelPoint = 10;
constexpr int kWheelCount = 4;
constexpr int kDividendCells = 4;

using RandomSource = std::function<long()>;

struct UDQuestion {
    int mode = kModeDivision;
    // Division: answer = q / dec and dividend = q * divisor / dec, so it always divides out.
    // Sum: dividend and divisor are whole numbers 1..9 and answer their sum.
    int q = 0;
    int dec = 10;
    int divisorWhole = 1;
    int dividendWhole = 0;  // sum mode only

    float dividend = 0;
    float divisor = 0;
    float answer = 0;

    // What the screen shows ("25.9", "7") and what the report card records.
    std::string str;   // dividend text, at most four characters
    std::string str2;  // divisor text
    std::string questionText() const { return str + " / " + str2; }
    std::string correctText() const;

    // The answer exactly (q / dec, or the sum).
    games::Decimal answerValue() const;
};

// Draws the next question from r (three draws in division mode, two in sum mode).
UDQuestion createQuestion(int mode, const RandomSource& r);
// The division question for given q (0..110), dec (10 or 100) and divisor (1..9).
UDQuestion makeDivision(int q, int dec, int divisor);
UDQuestion makeSum(int a, int b);

// Character i (0-based) of the dividend text for cell i + 1; empty past its end.
std::string dividendCell(const UDQuestion& question, int i);

// "." for the point, else the digit.
std::string wheelText(int value);
// One step up (the point wraps to 0) or down (0 wraps to the point).
int stepWheel(int value, bool up);
std::string joinWheels(const std::array<int, kWheelCount>& values);

// The number a text reads as, as far as a decimal conversion reads it ("3.70" is 3.70,
// "3..7" is 3, "...." is 0), exactly.
games::Decimal readNumber(const std::string& text);

// Right when the text reads as exactly the question's answer.
bool isRightAnswer(const UDQuestion& question, const std::string& given);

}  // namespace fen::games::breakout_wreck::ud
