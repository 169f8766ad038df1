#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace fen::games {

// An exact decimal number: a whole count of units and how many places they are scaled by
// (units 125 at 2 places is 1.25). Questions, answers and what a child typed are held this
// way, so 0.1 + 0.2 is 0.3 and a right answer is never marked wrong by binary rounding.
// Values keep their places (1.50 shows as "1.50"); comparison is by value (1.50 == 1.5).
class Decimal {
  public:
    static constexpr int kMaxPlaces = 9;

    constexpr Decimal() = default;
    // A whole number.
    constexpr Decimal(std::int64_t whole) : units_(whole) {}  // NOLINT: a count is a decimal
    static Decimal fromUnits(std::int64_t units, int places);
    // The nearest value with `places` places (half away from zero): for values a game
    // computed in floating point and must show and judge as they are shown.
    static Decimal fromDouble(double value, int places);
    // What a child typed or the question bank wrote: optional sign, digits, at most one
    // point ("3.5", ".5", "4.", "-0.25"), blanks around it ignored. Anything else, more
    // than kMaxPlaces places or a value too large is no number.
    static std::optional<Decimal> parse(std::string_view text);

    std::int64_t units() const { return units_; }
    int places() const { return places_; }
    bool isWhole() const;
    double toDouble() const;
    // Rounded (half away from zero) or padded with zeros to `places` places.
    Decimal withPlaces(int places) const;
    // Trailing zeros after the point dropped: 1.50 -> 1.5, 2.0 -> 2.
    Decimal trimmed() const;

    // With its own places ("1.50", "-0.5", "3").
    std::string toString() const;
    // Like printf's "%.Nf" but exact, rounding half away from zero ("%.1f" of 0.25 is "0.3").
    std::string toFixed(int places) const;

    Decimal operator-() const { return fromUnits(-units_, places_); }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // The quotient rounded to `places` places; divisor zero gives zero (callers never divide
    // by zero, and a question must not crash the game).
    static Decimal divide(const Decimal& a, const Decimal& b, int places);
    // True when a / b has at most `places` places, i.e. `divide` is exact.
    static bool dividesExactly(const Decimal& a, const Decimal& b, int places);

    friend int compare(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend bool operator!=(const Decimal& a, const Decimal& b) { return compare(a, b) != 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return compare(a, b) < 0; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return compare(a, b) <= 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return compare(a, b) > 0; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return compare(a, b) >= 0; }

  private:
    std::int64_t units_ = 0;
    int places_ = 0;
};

// printf-style formatting with decimals as the arguments, for the texts a game shows and
// records ("%.2f + %.2f", "SCORE: %d", "%.d"). Understands %[-+ 0#][width][.prec] with the
// conversions f, F, d, i and %%; d and i print the whole part (towards zero), and "%.d" of
// zero prints nothing, as printf does. A missing argument or an unknown conversion is
// printed as written.
std::string format(std::string_view fmt, std::initializer_list<Decimal> args);

}  // namespace fen::games
