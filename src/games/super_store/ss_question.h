#pragma once

#include <functional>
#include <string>

#include "games/decimal.h"

// One shop sum of Zozav Ezozi: the two numbers on the price tags, the texts the screen and
// the report card show, and the exact answer. Every number is drawn in whole units and kept
// as a decimal, so the tags, the answer and the judging agree to the last digit.
namespace fen::games::super_store::ss {

// Question modes, by the caption of the answer display.
constexpr int kModeTotal = 0;    // addition, no group plays it
constexpr int kModeBalance = 1;  // subtraction: the change from the amount paid (group 2)
constexpr int kModeBill = 2;     // multiplication: price times quantity (group 3)
constexpr int kModePrice = 3;    // division, no group plays it

// The typed answer holds at most this many characters.
constexpr int kMaxTyped = 5;

using RandomSource = std::function<long()>;

struct SSQuestion {
    int mode = kModeBalance;
    int formatClass = 1;           // 1, 2 or 3: the number format
    int divPlaces = 2;             // places of a division question
    games::Decimal first, second;  // the numbers on tag 1 and tag 2, as shown
    std::string tag1, tag2;        // the tag texts
    std::string question;          // "%s - %s", "%s * %s", "%s + %s", "%s / %d"
    games::Decimal answer;         // exactly
    std::string correct;           // the answer in the mode's format
};

// Decimal places of the class format: in the bill, class 1 is "%.1f" and 2 and 3 "%.2f";
// elsewhere class 1 "%.3f", 2 "%.2f", 3 "%.1f".
int classPlaces(int mode, int formatClass);

// The next question of a mode (kModeBill at `difficulty`), drawn from r.
SSQuestion makeQuestion(int mode, int difficulty, const RandomSource& r);
// The subtraction question with these whole parts and fraction units, after the rule that
// makes the amount paid larger than the price; what makeQuestion draws for mode 1.
SSQuestion makeBalance(int formatClass, int whole1, int units1, int whole2, int units2);
// The bill (difficulty 0) of a price in hundredths (101..990) and a quantity 1..9.
SSQuestion makeBill(int formatClass, int priceHundredths, int quantity);

// What the typed text reads as, as far as a decimal conversion reads it: digits with at
// most one point ("7.25", ".5", "7.", "1.2.3" is 1.2); nothing readable is 0.
games::Decimal readTyped(const std::string& typed);
// Right when the typed text reads as exactly the answer: trailing zeros and a missing
// leading zero do not matter, a value that merely rounds to the answer is wrong.
bool isRight(const SSQuestion& question, const std::string& typed);

}  // namespace fen::games::super_store::ss
