/*
 * Makes the shop's questions and checks typed answers. makeQuestion() turns random draws into two
 * operands, their tag texts, the question text and the answer; BALANCE and the plain BILL go on to
 * makeBalance() and makeBill(), which take plain numbers and draw nothing. Operands are brought to
 * the places they are shown with before the sum is done, so tags and answer agree. isRight() reads
 * the typed text with readTyped() and compares it with that answer.
 */
#include "games/super_store/ss_question.h"

#include <cctype>
#include <utility>

namespace fen::games::super_store::ss {

namespace {

using games::Decimal;

// r must not give negative values, or % would give a negative result.
int randomBelow(const RandomSource& r, int n) {
    return static_cast<int>(r() % n);
}

// "The integer part of (random / 2^31 * scale)", counted in whole units: 0 .. scale - 1.
// Divided in floating point it could round up to a whole unit and show 1.000 as a fraction.
int fractionUnits(const RandomSource& r, int scale) {
    // The product is widened first because it can pass 32 bits: with scale 1000, a draw of 2^31 -
    // 1 comes down to 999 and 2^30 to 500.
    return static_cast<int>((static_cast<long long>(r()) * scale) >> 31);
}

int pow10(int places) {
    int p = 1;
    for (int i = 0; i < places; ++i) p *= 10;
    return p;
}

std::string fixed(const Decimal& value, int places) {
    return value.toFixed(places);
}

void finish(SSQuestion& q, int answerPlaces) {
    q.correct = fixed(q.answer, answerPlaces);
}

}  // namespace

int classPlaces(int mode, int formatClass) {
    // For a bill, classes 2 and 3 both mean two places, so a random class gives one place about a
    // third of the time.
    if (mode == kModeBill) return formatClass == 1 ? 1 : 2;
    switch (formatClass) {
        case 1:
            return 3;
        case 2:
            return 2;
        default:
            return 1;
    }
}

// Only the whole parts are swapped; the units stay where they were. Class 1 with 3, 100, 7, 200
// gives 7.100 - 3.200 = 3.900, and 5, 250, 5, 900 gives 5.250 - 4.900 = 0.350. Both units must be
// below the scale.
SSQuestion makeBalance(int formatClass, int whole1, int units1, int whole2, int units2) {
    // The amount paid always has the larger whole part, so the change is never negative.
    if (whole2 > whole1)
        std::swap(whole1, whole2);
    else if (whole2 == whole1)
        whole2 -= 1;
    SSQuestion q;
    q.mode = kModeBalance;
    q.formatClass = formatClass;
    const int places = classPlaces(kModeBalance, formatClass);
    const int scale = pow10(places);
    q.first = Decimal::fromUnits(static_cast<long long>(whole1) * scale + units1, places);
    q.second = Decimal::fromUnits(static_cast<long long>(whole2) * scale + units2, places);
    q.tag1 = fixed(q.first, places);
    q.tag2 = fixed(q.second, places);
    q.question = q.tag1 + " - " + q.tag2;
    q.answer = q.first - q.second;
    finish(q, places);
    return q;
}

// With class 1, 425 and 3 the tag reads 4.3 and the answer is 12.9; multiplying before rounding
// would give 12.75, which does not match the tags.
SSQuestion makeBill(int formatClass, int priceHundredths, int quantity) {
    SSQuestion q;
    q.mode = kModeBill;
    q.formatClass = formatClass;
    const int places = classPlaces(kModeBill, formatClass);
    // The price counts as it is shown: a class-1 price of 4.25 shows and counts as 4.3.
    q.first = Decimal::fromUnits(priceHundredths, 2).withPlaces(places);
    q.second = Decimal(quantity);
    q.tag1 = fixed(q.first, places);
    // "%.d" of a float is no quantity; the quantity is a whole number and printed as one.
    q.tag2 = std::to_string(quantity);
    q.question = q.tag1 + " * " + q.tag2;
    q.answer = q.first * q.second;
    finish(q, places);
    return q;
}

SSQuestion makeQuestion(int mode, int difficulty, const RandomSource& r) {
    switch (mode) {
        case kModeTotal: {
            SSQuestion q;
            q.mode = kModeTotal;
            q.formatClass = 2;
            Decimal values[2];
            // Each value is 1.00 to 49.99, so the total is at most 99.98.
            for (Decimal& v : values) {
                const int whole = randomBelow(r, 49) + 1;
                v = Decimal::fromUnits(whole * 100 + fractionUnits(r, 100), 2);
            }
            q.first = values[0];
            q.second = values[1];
            q.tag1 = fixed(q.first, 2);
            q.tag2 = fixed(q.second, 2);
            q.question = q.tag1 + " + " + q.tag2;
            q.answer = q.first + q.second;
            finish(q, 2);
            return q;
        }
        case kModeBill: {
            if (difficulty == 0) {
                const int whole = randomBelow(r, 9) + 1;
                const int hundredths = randomBelow(r, 90) + 1;
                const int quantity = randomBelow(r, 9) + 1;
                const int formatClass = randomBelow(r, 3) + 1;
                return makeBill(formatClass, whole * 100 + hundredths, quantity);
            }
            // Difficulties no group selects: two priced factors at one or two places. Their
            // exact product has more places than the answer shows, so the answer is the
            // product in the class format, as the display shows it.
            SSQuestion q;
            q.mode = kModeBill;
            q.formatClass = difficulty == 2 ? 2 : 1;
            const int places = classPlaces(kModeBill, q.formatClass);
            const int whole = randomBelow(r, 10) + 1;
            const int hundredths = randomBelow(r, 90) + 1;
            q.first = Decimal::fromUnits(whole * 100 + hundredths, 2).withPlaces(places);
            if (difficulty == 1) {
                const int whole2 = randomBelow(r, 10) + 1;
                const int hundredths2 = randomBelow(r, 90) + 1;
                q.second = Decimal::fromUnits(whole2 * 100 + hundredths2, 2).withPlaces(places);
            } else {
                q.second = Decimal(randomBelow(r, 10) + 1).withPlaces(places);
            }
            q.tag1 = fixed(q.first, places);
            q.tag2 = fixed(q.second, places);
            q.question = q.tag1 + " * " + q.tag2;
            // 1.2 * 2.3 = 2.76 is stored as 2.8, so 2.8 is what isRight() accepts.
            q.answer = (q.first * q.second).withPlaces(places);
            finish(q, places);
            return q;
        }
        case kModePrice: {
            SSQuestion q;
            q.mode = kModePrice;
            static constexpr int kPlaces[10] = {2, 3, 2, 3, 2, 3, 2, 3, 2, 3};
            q.divPlaces = kPlaces[randomBelow(r, 10)];
            // Works backwards from the unit price so that the division is exact: n 4 and each 250
            // at two places give 10.00 / 4 = 2.50.
            const int n = randomBelow(r, 8) + 1;
            const int each = randomBelow(r, 1011) + 100;
            q.first = Decimal::fromUnits(static_cast<long long>(each) * n, q.divPlaces);
            q.second = Decimal(n);
            q.tag1 = fixed(q.first, q.divPlaces);
            q.tag2 = std::to_string(n);
            q.question = q.tag1 + " / " + q.tag2;
            q.answer = Decimal::fromUnits(each, q.divPlaces);
            finish(q, q.divPlaces);
            return q;
        }
        default: {
            const int formatClass = randomBelow(r, 3) + 1;
            // Whole parts go up to 9, 98 or 998 with 3, 2 or 1 places, so an amount shows at most
            // four digits, such as 9.999 or 998.9. Entry 0 is not read, as formatClass starts at
            // 1.
            static constexpr int kLimits[4] = {0, 9, 98, 998};
            const int scale = pow10(classPlaces(kModeBalance, formatClass));
            const int whole1 = randomBelow(r, kLimits[formatClass]) + 1;
            const int units1 = fractionUnits(r, scale);
            const int whole2 = randomBelow(r, kLimits[formatClass]) + 1;
            const int units2 = fractionUnits(r, scale);
            return makeBalance(formatClass, whole1, units1, whole2, units2);
        }
    }
}

// Takes the leading number and stops at a second point or any other character, so 12.5.3 reads as
// 12.5; text that does not parse counts as 0.
Decimal readTyped(const std::string& typed) {
    std::string number;
    bool point = false;
    for (char ch : typed) {
        if (ch == '.') {
            if (point) break;
            point = true;
        } else if (!std::isdigit(static_cast<unsigned char>(ch))) {
            break;
        }
        number += ch;
    }
    const auto value = Decimal::parse(number);
    return value ? *value : Decimal(0);
}

// An empty entry is never right. Anything else is compared as a number, not with the text in
// correct.
bool isRight(const SSQuestion& question, const std::string& typed) {
    return !typed.empty() && readTyped(typed) == question.answer;
}

}  // namespace fen::games::super_store::ss
