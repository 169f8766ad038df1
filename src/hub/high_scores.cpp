/*
 * Goes through the scores once per rank and picks one attempt each time; taken marks those already
 * listed.
 */
#include "hub/high_scores.h"

#include <algorithm>

namespace fen::hub::high_scores {

std::vector<int> pick(const std::vector<int>& scores, int rows) {
    const int n = static_cast<int>(scores.size());
    std::vector<int> chosen;
    std::vector<bool> taken(scores.size(), false);
    for (int rank = 0; rank < std::min(n, rows); ++rank) {
        int best = 0;
        int candidate = 0;
        for (int i = 1; i <= n; ++i) {
            // Scores 5, 9, 9 give 3, 2, 1: an equal score passes this test, so the later attempt
            // replaces the candidate.
            if (taken[i - 1] || scores[i - 1] < best) continue;
            candidate = i;
            best = scores[i - 1];
        }
        if (candidate == 0) break;
        taken[candidate - 1] = true;
        chosen.push_back(candidate);
    }
    return chosen;
}

}  // namespace fen::hub::high_scores
