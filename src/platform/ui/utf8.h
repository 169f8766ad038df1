#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fen::utf8 {

// Code points of `text`; a malformed or truncated sequence is skipped, never half-kept.
std::vector<char32_t> decode(std::string_view text);
void append(std::string& out, char32_t cp);
std::string encode(const std::vector<char32_t>& cps);

// Characters as the player counts them: code points of the valid sequences.
size_t length(std::string_view text);
// Removes the last code point (all of its bytes); false when empty.
bool popBack(std::string& text);
// The first `count` code points, with malformed bytes dropped.
std::string prefix(std::string_view text, size_t count);

}  // namespace fen::utf8
