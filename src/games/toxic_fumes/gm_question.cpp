/*
 * Builds decimal division and addition questions and holds the rules for typing, clearing and
 * judging their answers. Decimal values are worked out as whole units and only turned into text by
 * fixedText, so the right answer is exact and can be compared as a string. Each draw is a
 * statement of its own, which fixes the order in which the random source is used up.
 */
#include "games/toxic_fumes/gm_question.h"

namespace fen::games::toxic_fumes::gm {

namespace {

long power10(int n) {
    long p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::string padded(long value, int digits) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return s;
}

}  // namespace

std::string GMQuestion::questionText() const {
    return mode == kModeDivision ? first + "/" + second : first + second;
}

// Units must not be negative, since the quotient and the remainder are printed separately.
std::string fixedText(long units, int places, int wholeDigits) {
    const long scale = power10(places);
    std::string s = padded(units / scale, wholeDigits);
    if (places > 0) s += "." + padded(units % scale, places);
    return s;
}

GMQuestion divisionQuestion(int n, int d, int k) {
    GMQuestion q;
    q.mode = kModeDivision;
    q.dividend = n;
    q.divisor = d;
    q.places = k;
    const int decimals = 4 - k;
    q.first = fixedText(n, decimals);
    q.second = std::to_string(d);
    q.answerText = fixedText(n / d, decimals);
    return q;
}

GMQuestion drawDivision(const RandomSource& r) {
    const int d = static_cast<int>(r() % 8 + 2);
    int n = static_cast<int>(r() % 8050 + 1000);
    // Raised so that n / d leaves no remainder: 4018 with d = 4 becomes 4020. The draw ends at
    // 9049 and the raise adds at most 8, so n keeps four digits.
    if (n % d != 0) n += d - n % d;
    const int k = static_cast<int>(r() % 3 + 1);
    return divisionQuestion(n, d, k);
}

GMQuestion additionQuestion(int p, int i1, int f1, int i2, int f2) {
    GMQuestion q;
    q.mode = kModeAddition;
    q.integerDigits = p;
    const int decimals = 4 - p;
    const long b = power10(decimals);
    q.first = fixedText(i1 * b + f1, decimals, p);
    q.second = "+" + fixedText(i2 * b + f2, decimals, p);
    // A carry from the fractions runs into the whole part by itself: 1.700 + 2.500 is 1700 + 2500
    // = 4200, shown as 4.200.
    q.answerText = fixedText((i1 + i2) * b + f1 + f2, decimals, p);
    return q;
}

GMQuestion drawAddition(const RandomSource& r) {
    const int p = static_cast<int>(r() % 3 + 1);
    const long a = power10(p), b = power10(4 - p);
    const int i1 = static_cast<int>(r() % (a - 2) + 1);
    const int f1 = static_cast<int>(r() % b);
    // Holds i1 + i2 to 10^p - 2, so a carry still fits in p digits. With p = 1 and i1 = 8 the
    // modulus is 1, never zero.
    const int i2 = static_cast<int>(r() % (a - i1 - 1));
    const int f2 = static_cast<int>(r() % b);
    return additionQuestion(p, i1, f1, i2, f2);
}

GMQuestion drawQuestion(int mode, const RandomSource& r) {
    return mode == kModeAddition ? drawAddition(r) : drawDivision(r);
}

std::string typeCharacter(int mode, const std::string& typed, char c) {
    return mode == kModeAddition ? std::string(1, c) + typed : typed + c;
}

std::string clearCharacter(int mode, const std::string& typed) {
    if (typed.empty()) return typed;
    return mode == kModeAddition ? typed.substr(1) : typed.substr(0, typed.size() - 1);
}

bool readyToJudge(int mode, const std::string& typed, const std::string& answer) {
    return mode == kModeAddition ? typed.size() > 4 : typed.size() >= answer.size();
}

}  // namespace fen::games::toxic_fumes::gm
