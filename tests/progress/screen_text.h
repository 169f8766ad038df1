#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/director/director.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "screen_driver.h"

// Reads what the running scene shows the way a child would: the visible labels, found by
// where their centres land on the screen.
namespace fen::test::screen_text {

struct Shown {
    std::string text;
    fen::Vec2 centre;  // screen design points
    fen::Color3 colour;
};

inline std::vector<Shown> labels() {
    std::vector<Shown> out;
    test::walk(test::running(), [&](fen::Node& n) {
        auto* label = dynamic_cast<fen::Label*>(&n);
        if (!label || !label->isVisibleInTree()) return;
        out.push_back({label->getString(), label->worldBoundingBox().center(), label->color()});
    });
    return out;
}

// Texts of the labels centred on the screen row `y`, left to right.
inline std::vector<std::string> row(float y) {
    std::vector<Shown> found;
    for (auto& s : labels())
        if (std::abs(s.centre.y - y) < 1) found.push_back(s);
    std::sort(found.begin(), found.end(),
              [](const Shown& a, const Shown& b) { return a.centre.x < b.centre.x; });
    std::vector<std::string> texts;
    for (auto& s : found) texts.push_back(s.text);
    return texts;
}

inline bool shows(const std::string& text) {
    for (auto& s : labels())
        if (s.text == text) return true;
    return false;
}

}  // namespace fen::test::screen_text
