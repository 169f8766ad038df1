/*
 * Converts between UTF-8 and code points, and shortens text at character boundaries. Decoding goes
 * through decodeOne(), the one place that validates; decode() skips what it rejects, so length()
 * and prefix() count only well-formed characters. popBack() and fitBytes() work on the bytes
 * directly and only tell continuation bytes from others.
 */
#include "platform/base/utf8.h"

namespace fen::utf8 {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one sequence at `i`; returns its length, or 0 when it is malformed
// (overlong forms, surrogates and values past U+10FFFF count as malformed).
size_t decodeOne(std::string_view s, size_t i, char32_t& cp) {
    const auto c0 = static_cast<unsigned char>(s[i]);
    size_t len;
    // The smallest value that needs this length. Bytes C0 80 decode to 0, which is below 0x80, so
    // they are rejected as overlong.
    char32_t min;
    if (c0 < 0x80) {
        cp = c0;
        return 1;
    } else if ((c0 & 0xE0) == 0xC0) {
        len = 2, cp = c0 & 0x1F, min = 0x80;
    } else if ((c0 & 0xF0) == 0xE0) {
        len = 3, cp = c0 & 0x0F, min = 0x800;
    } else if ((c0 & 0xF8) == 0xF0) {
        len = 4, cp = c0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (!continuation(c)) return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

size_t sequenceLength(std::string_view text, size_t i) {
    char32_t cp = 0;
    // An index past the end gives 0, the same answer as a malformed sequence.
    return i < text.size() ? decodeOne(text, i, cp) : 0;
}

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t n = decodeOne(text, i, cp);
        if (n == 0) {
            // Skips one byte only, so a good character right after a stray lead byte is still
            // found.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For U+20AC the three bytes come out as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string encode(const std::vector<char32_t>& cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) append(out, cp);
    return out;
}

size_t length(std::string_view text) {
    return decode(text).size();
}

bool popBack(std::string& text) {
    if (text.empty()) return false;
    size_t i = text.size() - 1;
    while (i > 0 && continuation(static_cast<unsigned char>(text[i])) && text.size() - i < 4) --i;
    // The backward search stops after four bytes, the longest sequence, so a run of stray
    // continuation bytes is not removed all at once.
    text.resize(i);
    return true;
}

std::string prefix(std::string_view text, size_t count) {
    // The round trip drops malformed bytes even when the text is already short enough.
    auto cps = decode(text);
    if (cps.size() > count) cps.resize(count);
    return encode(cps);
}

size_t fitBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    // text[n] is the first byte left out; if it is a continuation byte, the cut would split a
    // character, so it moves back. With "a" followed by C3 A9 and a limit of 2, the result is 1.
    size_t n = maxBytes;
    while (n > 0 && continuation(static_cast<unsigned char>(text[n]))) --n;
    return n;
}

}  // namespace fen::utf8
