#pragma once

#include <vector>

// Which recorded attempts the game menu's high-score page lists, best first.
namespace fen::hub::high_scores {

inline constexpr int kRows = 3;

// scores[n - 1] is the score of attempt n. Rank by rank, the highest score not yet listed
// wins and, among equal scores, the later attempt. A rank with no attempt of score 0 or
// more left ends the list, so it never shows a row twice or a row of an earlier rank.
// Returns attempt numbers (1-based).
std::vector<int> pick(const std::vector<int>& scores, int rows = kRows);

}  // namespace fen::hub::high_scores
