#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fen::utf8 {

// The one UTF-8 module: the text field, the report card and the host's JSON all count and
// cut text here.

// Length in bytes of the valid sequence starting at text[i], or 0 for a malformed or
// truncated one (overlong forms, surrogates and values past U+10FFFF are malformed).
size_t sequenceLength(std::string_view text, size_t i);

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
// The largest byte count up to `maxBytes` that does not end inside a sequence.
size_t fitBytes(std::string_view text, size_t maxBytes);

}  // namespace fen::utf8
