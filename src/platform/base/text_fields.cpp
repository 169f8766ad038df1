/*
 * Splits lines into words and reads numbers strictly; the words are views into the caller's line
 * and last only as long as its text.
 */
#include "platform/base/text_fields.h"

#include <charconv>

namespace fen {

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // Trailing blanks end with j equal to i, so no empty word is added.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool parseFloat(std::string_view text, float& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Requiring the end of the text rejects "1.5x", which from_chars alone would accept as 1.5.
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace fen
