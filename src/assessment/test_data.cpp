/*
 * Picks an option's text by number and returns a copy; the four texts are separate fields, hence
 * the switch.
 */
#include "assessment/test_data.h"

namespace fen::assessment {
std::string TestData::getOption(int n) const {
    switch (n) {
        case 1:
            return option1;
        case 2:
            return option2;
        case 3:
            return option3;
        case 4:
            return option4;
        default:
            return {};
    }
}

}  // namespace fen::assessment
