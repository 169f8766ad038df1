/*
 * Holds a fraction of two 64-bit integers and does the four basic operations on it without
 * rounding. Text goes in through parse(), the operators combine values, and toString() writes the
 * result for messages. Values are kept in lowest terms with a positive denominator, which lets
 * equality compare the parts directly. A denominator of 0 marks an invalid value; it arises from
 * division by zero or detected overflow and passes through further arithmetic, so a caller can
 * test valid() once at the end.
 */
#pragma once
// An exact rational number, so that checking a bank never depends on float rounding
// (0.1 + 0.2 must equal 0.3, and 1 / 3 must never equal any decimal).
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

namespace fen::test {

class ExactNumber {
  public:
    ExactNumber() = default;
    ExactNumber(std::int64_t numerator, std::int64_t denominator)
        : num_(numerator), den_(denominator) {
        normalise();
    }

    // Plain decimal notation only: digits, optionally a point and more digits ("0.25", "12",
    // "3.450").
    static std::optional<ExactNumber> parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        std::int64_t num = 0;
        std::int64_t den = 1;
        bool point = false;
        std::size_t digitsAfterPoint = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '.') {
                // Rejects a second point and a leading one such as ".5"; a trailing one such as
                // "5." is caught after the loop.
                if (point || i == 0) return std::nullopt;
                point = true;
                continue;
            }
            if (c < '0' || c > '9') return std::nullopt;
            // Checked before multiplying, so that ten times the number plus a digit still fits;
            // longer input is refused rather than wrapped.
            if (num > (INT64_MAX - 9) / 10 || (point && den > INT64_MAX / 10)) return std::nullopt;
            num = num * 10 + (c - '0');
            if (point) {
                den *= 10;
                ++digitsAfterPoint;
            }
        }
        if (point && digitsAfterPoint == 0) return std::nullopt;
        // "0.25" arrives as 25 over 100 and is reduced to 1/4, so "0.250" gives an equal value.
        return ExactNumber(num, den);
    }

    // How a right answer is written: no leading zero before a digit, no trailing zero after the
    // point.
    static bool isCanonical(std::string_view text) {
        if (!parse(text)) return false;
        if (text.size() > 1 && text[0] == '0' && text[1] != '.') return false;
        // Trailing zeros matter only after a point: "10" passes, "1.0" and "0.50" do not.
        return text.find('.') == std::string_view::npos || text.back() != '0';
    }

    bool valid() const { return den_ != 0; }

    friend ExactNumber operator+(ExactNumber a, ExactNumber b) {
        std::int64_t left = 0;
        std::int64_t right = 0;
        std::int64_t den = 0;
        std::int64_t num = 0;
        // Cross-multiplies with checked steps: 1/10 + 2/10 gives 10 + 20 over 100, reduced to
        // 3/10.
        if (!a.valid() || !b.valid() || __builtin_mul_overflow(a.num_, b.den_, &left) ||
            __builtin_mul_overflow(b.num_, a.den_, &right) ||
            __builtin_mul_overflow(a.den_, b.den_, &den) ||
            __builtin_add_overflow(left, right, &num))
            return invalid();
        return ExactNumber(num, den);
    }
    friend ExactNumber operator-(ExactNumber a, ExactNumber b) {
        if (!b.valid()) return invalid();
        return a + ExactNumber(-b.num_, b.den_);
    }
    friend ExactNumber operator*(ExactNumber a, ExactNumber b) {
        std::int64_t num = 0;
        std::int64_t den = 0;
        if (!a.valid() || !b.valid() || __builtin_mul_overflow(a.num_, b.num_, &num) ||
            __builtin_mul_overflow(a.den_, b.den_, &den))
            return invalid();
        return ExactNumber(num, den);
    }
    friend ExactNumber operator/(ExactNumber a, ExactNumber b) {
        if (!b.valid() || b.num_ == 0) return invalid();
        // Multiplies by the reciprocal; if that has a negative denominator, the constructor moves
        // the sign to the numerator.
        return a * ExactNumber(b.den_, b.num_);
    }
    friend bool operator==(const ExactNumber& a, const ExactNumber& b) {
        return a.num_ == b.num_ && a.den_ == b.den_;
    }

    // Decimal notation when the value has one ("0.025"), otherwise a fraction ("1/3").
    std::string toString() const {
        if (!valid()) return "invalid";
        std::int64_t rest = den_;
        int twos = 0;
        int fives = 0;
        while (rest % 2 == 0) rest /= 2, ++twos;
        while (rest % 5 == 0) rest /= 5, ++fives;
        // A decimal ends only if the reduced denominator has no prime factor besides 2 and 5, so
        // anything left over means a fraction.
        if (rest != 1) return std::to_string(num_) + "/" + std::to_string(den_);
        const int places = twos > fives ? twos : fives;
        std::int64_t scaled = num_ < 0 ? -num_ : num_;
        std::int64_t power = 1;
        for (int i = 0; i < places; ++i) power *= 10;
        // For 1/40 there are three twos and one five, so three places: 1 times 1000/40 gives 25.
        scaled *= power / den_;
        std::string digits = std::to_string(scaled);
        if (places > 0) {
            // Pads so that a digit stands before the point: "25" with three places becomes "0025",
            // then "0.025".
            if (digits.size() <= static_cast<std::size_t>(places))
                digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
            digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
        }
        return (num_ < 0 ? "-" : "") + digits;
    }

  private:
    static ExactNumber invalid() {
        ExactNumber n;
        n.den_ = 0;
        return n;
    }
    void normalise() {
        if (den_ == 0) return;
        if (den_ < 0) num_ = -num_, den_ = -den_;
        // For a numerator of 0 the divisor is the denominator itself, so every valid zero ends up
        // as 0/1.
        const std::int64_t g = std::gcd(num_, den_);
        if (g > 1) num_ /= g, den_ /= g;
    }

    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

}  // namespace fen::test
