#pragma once

namespace fen::hub {
// The tutorial videos of each operation group: a title for the button and the name of the
// video the host plays. Group 1 offers two.
struct Tutorial {
    const char* title;
    const char* video;
};

// How many tutorials group `group` offers (0 outside 1-4).
int tutorialCount(int group);
// Tutorial n (1-based) of a group; null title and video outside the table.
Tutorial tutorial(int group, int n);

}  // namespace fen::hub
