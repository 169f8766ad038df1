#include "games/breakout_wreck/ud_question.h"

#include <cassert>

namespace fen::games::breakout_wreck::ud {

namespace {

int placesOf(int dec) {
    return dec == 100 ? 2 : 1;
}

}  // namespace

// "%.2f" of the answer, exactly.
std::string UDQuestion::correctText() const {
    return answerValue().toFixed(2);
}

games::Decimal UDQuestion::answerValue() const {
    if (mode == kModeDivision) return games::Decimal::fromUnits(q, placesOf(dec));
    return games::Decimal(dividendWhole + divisorWhole);
}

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
    question.str = games::Decimal::fromUnits(q * divisor, placesOf(dec)).toString();
    question.str2 = std::to_string(divisor);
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
    question.str = " " + games::Decimal(a).toFixed(1);
    question.str2 = " " + games::Decimal(b).toFixed(1);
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

std::string wheelText(int value) {
    return value == kWheelPoint ? "." : std::to_string(value);
}

int stepWheel(int value, bool up) {
    if (up) return value >= kWheelPoint ? 0 : value + 1;
    return value <= 0 ? kWheelPoint : value - 1;
}

std::string joinWheels(const std::array<int, kWheelCount>& values) {
    std::string text;
    for (int v : values) text += wheelText(v);
    return text;
}

games::Decimal readNumber(const std::string& text) {
    // Digits, then at most one point and more digits; the conversion stops at anything else.
    std::int64_t units = 0;
    int places = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            // Four wheels never come near the limits; a longer text stops reading before them.
            if (units > 100000000000000LL || places == games::Decimal::kMaxPlaces) break;
            units = units * 10 + (c - '0');
            if (afterPoint) ++places;
        } else {
            break;
        }
    }
    return games::Decimal::fromUnits(units, places);
}

bool isRightAnswer(const UDQuestion& question, const std::string& given) {
    // Compared by value, exactly: "3.70", "03.7" and "3.7." are all 3.7.
    return readNumber(given) == question.answerValue();
}

}  // namespace fen::games::breakout_wreck::ud
