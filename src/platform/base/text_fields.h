#pragma once

#include <string_view>
#include <vector>

namespace fen {

// The blank-separated words of one line of our plain-text description files (sheets,
// particle descriptions).
std::vector<std::string_view> splitFields(std::string_view line);

// The whole of `text` as a number; false (and `out` unspecified) on anything else.
bool parseFloat(std::string_view text, float& out);

}  // namespace fen
