/*
 * Holds the tutorial table and answers lookups in it, with both functions resting on one range
 * check.
 */
#include "hub/tutorials.h"

namespace fen::hub {
namespace {
// Row 0 stays empty so a group number indexes its row directly; the empty third entry of group 1
// is never handed out.
constexpr Tutorial kTutorials[5][3] = {
    {},
    {{"Whole Number and Decimal", "dec_add_1"}, {"Decimal and Decimal", "dec_add_2"}, {}},
    {{"Whole Number from Decimal", "dec_sub_1"},
     {"Decimal from Whole Number", "dec_sub_2"},
     {"Decimal from Decimal", "dec_sub_3"}},
    {{"Decimal with Whole Number", "dec_mul_1"},
     {"Decimal with Power of 10", "dec_mul_2"},
     {"Decimal with Decimal", "dec_mul_3"}},
    {{"Decimal by Whole Number", "dec_div_1"},
     {"Decimal by Power of 10", "dec_div_2"},
     {"DIVISION", "dec_div_3"}},
};
}  // namespace

int tutorialCount(int group) {
    if (group < 1 || group > 4) return 0;
    return group == 1 ? 2 : 3;
}

Tutorial tutorial(int group, int n) {
    // This rejects a bad group too: its count is 0, so no n passes.
    if (n < 1 || n > tutorialCount(group)) return {nullptr, nullptr};
    return kTutorials[group][n - 1];
}

}  // namespace fen::hub
