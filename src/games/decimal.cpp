/*
 * Does exact decimal arithmetic on a 64-bit count of units and a number of places, so 25.9 is 259
 * units at one place. Operations bring their operands to a common scale in 128 bits, round half
 * away from zero where digits must be dropped, and narrow the result back to 64 bits. Text is read
 * by parse() and written by toString(), on which toFixed() and the 'f' conversions of format()
 * rest.
 */
#include "games/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace fen::games {

namespace {

// Wide enough for the product of any two 64-bit values; __extension__ keeps pedantic builds from
// warning about the non-standard type.
__extension__ typedef __int128 Wide;

// Indexed directly by a value's places, so kMaxPlaces must not exceed 18, the last entry and the
// largest power of ten that fits in 64 bits.
constexpr std::int64_t kPow10[] = {1,
                                   10,
                                   100,
                                   1000,
                                   10000,
                                   100000,
                                   1000000,
                                   10000000,
                                   100000000,
                                   1000000000,
                                   10000000000,
                                   100000000000,
                                   1000000000000,
                                   10000000000000,
                                   100000000000000,
                                   1000000000000000,
                                   10000000000000000,
                                   100000000000000000,
                                   1000000000000000000};

// Exact up to n = 38, beyond which 128 bits overflow; a negative n gives 1.
Wide pow10(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

int clampPlaces(int places) {
    return std::clamp(places, 0, Decimal::kMaxPlaces);
}

// Half away from zero, as a child (and a teacher) rounds.
Wide divideRounded(Wide n, Wide d) {
    // d must not be zero. Making it positive leaves the sign of the result entirely to n.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide q = n / d;
    const Wide r = n % d;
    const Wide twice = (r < 0 ? -r : r) * 2;
    // Division truncates toward zero, so the quotient is pushed one further out when the remainder
    // is at least half: 25 / 10 gives 2 rest 5, hence 3, and -25 / 10 gives -3. The sign is taken
    // from n because q may be 0, as in -7 / 10, which must become -1.
    if (twice >= d) return n < 0 ? q - 1 : q + 1;
    return q;
}

// Games hold small numbers; a value past 64 bits saturates rather than wrapping into a
// wrong answer.
std::int64_t narrow(Wide v) {
    if (v > std::numeric_limits<std::int64_t>::max())
        return std::numeric_limits<std::int64_t>::max();
    if (v < std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

// Exact, as it only appends zeros; places must be at least d.places(), otherwise the units would
// come back unscaled.
Wide scaledTo(const Decimal& d, int places) {
    return Wide(d.units()) * pow10(places - d.places());
}

}  // namespace

Decimal Decimal::fromUnits(std::int64_t units, int places) {
    Decimal d;
    // Surplus places are rounded away; a negative count is taken as zero with the units unchanged.
    if (places > kMaxPlaces) {
        d.units_ = narrow(divideRounded(units, pow10(places - kMaxPlaces)));
        d.places_ = kMaxPlaces;
        return d;
    }
    d.units_ = units;
    d.places_ = std::max(places, 0);
    return d;
}

Decimal Decimal::fromDouble(double value, int places) {
    places = clampPlaces(places);
    // Infinities and NaN have no digits to read back, so they become zero.
    if (!std::isfinite(value)) return fromUnits(0, places);
    // Fifteen significant digits give back the decimal that was turned into this double
    // (2.35f is 2.3499999046..., which must still show as 2.35).
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    // Read the mantissa digits and the exponent back exactly.
    std::string_view s(buf);
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const auto e = s.find('e');
    const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    Wide digits = 0;
    int count = 0;
    // Only digits are collected, which skips the decimal separator. The sign is put back at the
    // end, so both signs round alike.
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
        }
    // value = digits * 10^(exponent - (count - 1)); units at `places` places:
    const int shift = exponent - (count - 1) + places;
    Wide units = 0;
    if (shift >= 0) {
        // Fifteen digits times 10^20 still fit in 128 bits; a larger shift is far past 64 bits
        // anyway and saturates.
        if (shift > 20)
            return fromUnits(negative ? std::numeric_limits<std::int64_t>::min()
                                      : std::numeric_limits<std::int64_t>::max(),
                             places);
        units = digits * pow10(shift);
    } else if (-shift <= 36) {
        units = divideRounded(digits, pow10(-shift));
    }
    return fromUnits(narrow(negative ? -units : units), places);
}

// Accepts surrounding blanks, one sign and digits with at most one point, so ".5" and "5." both
// read. The places written are kept: "2.50" becomes 250 units at two places.
std::optional<Decimal> Decimal::parse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide units = 0;
    int places = 0;
    int digits = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        units = units * 10 + (c - '0');
        // Leading zeros count toward the 18 digits too. The cap keeps the value below 10^18, so
        // the narrowing at the end never saturates.
        if (++digits > 18) return std::nullopt;
        if (point && ++places > kMaxPlaces) return std::nullopt;
    }
    // Turns down empty text, a lone sign and a lone point.
    if (digits == 0) return std::nullopt;
    return fromUnits(narrow(negative ? -units : units), places);
}

bool Decimal::isWhole() const {
    return units_ % kPow10[places_] == 0;
}

double Decimal::toDouble() const {
    // Both powers and units up to 2^53 convert exactly, so for such values only the division
    // rounds.
    return static_cast<double>(units_) / static_cast<double>(kPow10[places_]);
}

Decimal Decimal::withPlaces(int places) const {
    places = clampPlaces(places);
    // Adding places keeps the value unless it saturates; dropping them rounds, so 2.345 at two
    // places is 2345 / 10, giving 235 units or 2.35.
    if (places >= places_) return fromUnits(narrow(scaledTo(*this, places)), places);
    return fromUnits(narrow(divideRounded(units_, pow10(places_ - places))), places);
}

Decimal Decimal::trimmed() const {
    Decimal d = *this;
    // Stops at zero places, so 2.50 becomes 2.5 while 300 keeps its zeros.
    while (d.places_ > 0 && d.units_ % 10 == 0) {
        d.units_ /= 10;
        --d.places_;
    }
    return d;
}

std::string Decimal::toString() const {
    // Widened before negating, because the smallest 64-bit value has no positive counterpart in 64
    // bits.
    const Wide magnitude = units_ < 0 ? -Wide(units_) : Wide(units_);
    const Wide scale = pow10(places_);
    const auto whole = static_cast<unsigned long long>(magnitude / scale);
    const auto frac = static_cast<unsigned long long>(magnitude % scale);
    char buf[48];
    // The sign comes from units_, since the whole part of -0.5 is 0 and would lose it. The
    // fraction is padded to places_ digits: 205 units at two places print as "2.05", not "2.5".
    if (places_ == 0)
        std::snprintf(buf, sizeof buf, "%s%llu", units_ < 0 ? "-" : "", whole);
    else
        std::snprintf(buf, sizeof buf, "%s%llu.%0*llu", units_ < 0 ? "-" : "", whole, places_,
                      frac);
    return buf;
}

std::string Decimal::toFixed(int places) const {
    // The sign is decided after rounding, so -0.04 at one place gives "0.0".
    return withPlaces(places).toString();
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // The finer scale of the two loses nothing: 2.5 + 0.25 is 250 + 25 = 275 units at two places.
    const int p = std::max(a.places(), b.places());
    return Decimal::fromUnits(narrow(scaledTo(a, p) + scaledTo(b, p)), p);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    const int p = std::max(a.places(), b.places());
    return Decimal::fromUnits(narrow(scaledTo(a, p) - scaledTo(b, p)), p);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Places add up: 2.5 * 0.25 is 25 * 25 = 625 units at three places, 0.625. Rounding happens
    // only past kMaxPlaces, and before narrowing, so a large raw product does not saturate too
    // early.
    const int p = a.places() + b.places();
    const Wide product = Wide(a.units()) * Wide(b.units());
    if (p <= Decimal::kMaxPlaces) return Decimal::fromUnits(narrow(product), p);
    return Decimal::fromUnits(narrow(divideRounded(product, pow10(p - Decimal::kMaxPlaces))),
                              Decimal::kMaxPlaces);
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int places) {
    places = clampPlaces(places);
    // A zero divisor yields zero, not an error; a caller who must tell the two apart has to check
    // b first.
    if (b.units() == 0) return fromUnits(0, places);
    // a/b = (ua / 10^pa) / (ub / 10^pb); in units of 10^-places:
    const Wide n = Wide(a.units()) * pow10(b.places() + places);
    const Wide d = Wide(b.units()) * pow10(a.places());
    return fromUnits(narrow(divideRounded(n, d)), places);
}

bool Decimal::dividesExactly(const Decimal& a, const Decimal& b, int places) {
    places = clampPlaces(places);
    if (b.units() == 0) return false;
    const Wide n = Wide(a.units()) * pow10(b.places() + places);
    const Wide d = Wide(b.units()) * pow10(a.places());
    // True when divide() at these places would need no rounding: 1 / 8 fails at two places (100 %
    // 8 = 4) and passes at three (1000 % 8 = 0).
    return n % d == 0;
}

int compare(const Decimal& a, const Decimal& b) {
    const int p = std::max(a.places(), b.places());
    // Compared without narrowing, so large values cannot saturate into a false tie; 3.70 and 3.7
    // both become 370 and are equal.
    const Wide x = scaledTo(a, p);
    const Wide y = scaledTo(b, p);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Handles the printf conversions f, F, d and i with flags, width and precision, taking one
// argument for each in order; surplus arguments are ignored.
std::string format(std::string_view fmt, std::initializer_list<Decimal> args) {
    std::string out;
    auto next = args.begin();
    size_t i = 0;
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        const size_t start = i++;
        if (i < fmt.size() && fmt[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        bool left = false, plus = false, space = false, zero = false, alt = false;
        // A leading 0 is taken here as a flag, so "%05.1f" yields zero padding and width 5.
        for (; i < fmt.size(); ++i) {
            const char f = fmt[i];
            if (f == '-')
                left = true;
            else if (f == '+')
                plus = true;
            else if (f == ' ')
                space = true;
            else if (f == '0')
                zero = true;
            else if (f == '#')
                alt = true;
            else
                break;
        }
        int width = 0;
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9')
            width = width * 10 + (fmt[i++] - '0');
        // -1 means no precision was written; a bare point means 0.
        int precision = -1;
        if (i < fmt.size() && fmt[i] == '.') {
            ++i;
            precision = 0;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9')
                precision = precision * 10 + (fmt[i++] - '0');
        }
        const char conv = i < fmt.size() ? fmt[i] : '\0';
        const bool known = conv == 'f' || conv == 'F' || conv == 'd' || conv == 'i';
        // The argument is not used up here, so "%s %d" with 5 gives "%s 5".
        if (!known || next == args.end()) {
            // Left as written, so a wrong format shows up on the screen instead of crashing.
            out.append(fmt.substr(start, i - start + (conv ? 1 : 0)));
            if (conv) ++i;
            continue;
        }
        ++i;
        const Decimal value = *next++;
        std::string body;
        bool negative = false;
        if (conv == 'f' || conv == 'F') {
            // Six places by default, as in printf, within the limit withPlaces() sets. Taking the
            // sign after rounding shows -0.04 under "%.1f" as "0.0", where printf would print
            // "-0.0".
            const Decimal shown = value.withPlaces(precision < 0 ? 6 : precision);
            negative = shown.units() < 0;
            body = (negative ? -shown : shown).toString();
            if (alt && shown.places() == 0) body += '.';
        } else {
            // Truncates toward zero: 2.9 shows as 2, and -0.5 as 0 without a minus.
            const std::int64_t whole = value.units() / kPow10[value.places()];
            negative = whole < 0;
            // Negated as unsigned, since negating the smallest 64-bit value as signed would
            // overflow.
            const auto magnitude = negative ? 0ULL - static_cast<unsigned long long>(whole)
                                            : static_cast<unsigned long long>(whole);
            body = (precision == 0 && magnitude == 0) ? std::string() : std::to_string(magnitude);
            if (precision > 0 && static_cast<int>(body.size()) < precision)
                body.insert(0, static_cast<size_t>(precision) - body.size(), '0');
            if (precision >= 0) zero = false;  // as printf: a precision turns off zero padding
        }
        std::string sign = negative ? "-" : (plus ? "+" : (space ? " " : ""));
        // Sign and body stay apart so that zeros go between them and spaces in front: -2.5 under
        // "%06.1f" has fill 2 and becomes "-002.5". Left alignment wins over zero padding.
        const int fill = width - static_cast<int>(sign.size() + body.size());
        if (fill > 0) {
            if (left)
                body.append(static_cast<size_t>(fill), ' ');
            else if (zero)
                body.insert(0, static_cast<size_t>(fill), '0');
            else
                sign.insert(0, static_cast<size_t>(fill), ' ');
        }
        out += sign;
        out += body;
    }
    return out;
}

}  // namespace fen::games
