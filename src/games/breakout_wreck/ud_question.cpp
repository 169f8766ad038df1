#include "games/breakout_wreck/ud_question.h"

#include <cassert>
#include <cstdio>

namespace ud {

namespace {

// Whole number n / 10^places written with exactly `places` decimals, as "%.*f" would print
// the exact value.
std::string fixedText(std::int64_t n, int places) {
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    char buf[32];
    if (places == 0)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
    else
        std::snprintf(buf, sizeof buf, "%lld.%0*lld", static_cast<long long>(n / scale), places,
                      static_cast<long long>(n % scale));
    return buf;
}

int placesOf(int dec) { return dec == 100 ? 2 : 1; }

}  // namespace

std::string UDQuestion::correctText() const {
    // "%.2f" of the answer; the answer has at most two decimals, so this is exact.
    if (mode == kModeDivision) return fixedText(dec == 100 ? q : q * 10, 2);
    return fixedText(static_cast<std::int64_t>(dividendWhole + divisorWhole) * 100, 2);
}

std::int64_t UDQuestion::answerNum() const {
    return mode == kModeDivision ? q : dividendWhole + divisorWhole;
}

std::int64_t UDQuestion::answerDen() const { return mode == kModeDivision ? dec : 1; }

UDQuestion makeDivision(int q, int dec, int divisor) {
    assert(q >= 0 && q <= 110 && (dec == 10 || dec == 100) && divisor >= 1 && divisor <= 9 &&
           "division questions are q 0..110, dec 10 or 100, divisor 1..9");
    UDQuestion question;
    question.mode = kModeDivision;
    question.q = q;
    question.dec = dec;
    question.divisorWhole = divisor;
    // The floats the screen's formats are applied to, computed as the game always has.
    question.answer = static_cast<float>(q) / static_cast<float>(dec);
    question.dividend = static_cast<float>(q * divisor) / static_cast<float>(dec);
    question.divisor = static_cast<float>(divisor);
    // Formatted from the whole numbers: the same text "%.1f"/"%.2f" gives, without rounding.
    question.str = fixedText(q * divisor, placesOf(dec));
    question.str2 = fixedText(divisor, 0);
    return question;
}

UDQuestion makeSum(int a, int b) {
    UDQuestion question;
    question.mode = kModeSum;
    question.dividendWhole = a;
    question.divisorWhole = b;
    question.dividend = static_cast<float>(a);
    question.divisor = static_cast<float>(b);
    question.answer = static_cast<float>(a + b);
    question.str = " " + fixedText(a * 10, 1);
    question.str2 = " " + fixedText(b * 10, 1);
    return question;
}

UDQuestion createQuestion(int mode, const RandomSource& r) {
    if (mode == kModeDivision) {
        const int q = static_cast<int>(r() % 111);
        const int dec = r() % 2 == 0 ? 10 : 100;
        const int divisor = static_cast<int>(r() % 9 + 1);
        return makeDivision(q, dec, divisor);
    }
    const int a = static_cast<int>(r() % 9 + 1);
    const int b = static_cast<int>(r() % 9 + 1);
    return makeSum(a, b);
}

std::string dividendCell(const UDQuestion& question, int i) {
    if (i < 0 || i >= static_cast<int>(question.str.size())) return "";
    return question.str.substr(static_cast<size_t>(i), 1);
}

std::string wheelText(int value) { return value == kWheelPoint ? "." : std::to_string(value); }

int stepWheel(int value, bool up) {
    if (up) return value >= kWheelPoint ? 0 : value + 1;
    return value <= 0 ? kWheelPoint : value - 1;
}

std::string joinWheels(const std::array<int, kWheelCount>& values) {
    std::string text;
    for (int v : values) text += wheelText(v);
    return text;
}

ReadNumber readNumber(const std::string& text) {
    // Digits, then at most one point and more digits; the conversion stops at anything else.
    ReadNumber n;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            n.num = n.num * 10 + (c - '0');
            if (afterPoint) ++n.places;
        } else {
            break;
        }
        // Four wheels can never come near the limit; longer texts stop before it would overflow.
        if (n.num > 100000000000000LL) break;
    }
    return n;
}

bool isRightAnswer(const UDQuestion& question, const std::string& given) {
    const ReadNumber n = readNumber(given);
    std::int64_t scale = 1;
    for (int i = 0; i < n.places; ++i) scale *= 10;
    // num / scale == answerNum / answerDen, cross-multiplied.
    return n.num * question.answerDen() == question.answerNum() * scale;
}

}  // namespace ud
