#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assessment/test_data.h"

// The XML question banks of the pre-test and the post-test, one per operation group.
namespace fen::assessment {

// The bank file of a group (1-4), relative to the resource folder; empty for another group.
const char* bankPath(int group);

// Every usable question of a bank's bytes, in file order. The list starts at the root's
// first "question" element and takes every later sibling element, whatever its name. A
// question without "text", or whose "ans" is not 1-4, is left out with one log line; a
// missing option reads as empty. A document that does not parse gives no questions and one
// log line. `name` only labels the log lines.
std::vector<TestData> parseBank(std::string_view bytes, std::string_view name);

// Reads and parses the bank at `path` in the resource folder; a missing file gives no
// questions and one log line.
std::vector<TestData> loadBank(const std::string& path);

}  // namespace fen::assessment
