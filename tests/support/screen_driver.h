#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/director/director.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item.h"

// Drives the running scene the way the automation host does: find a visible, enabled
// button by its picture and tap its centre, then let the frame apply any scene change.
namespace fen::test {

inline void walk(fen::Node& node, const std::function<void(fen::Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children()) walk(*child, visit);
}

inline fen::Node& running() {
    return *fen::Director::instance().runningScene();
}

inline std::string runningClass() {
    auto* scene = fen::Director::instance().runningScene();
    return scene ? scene->className() : std::string();
}

inline void frame() {
    fen::Director::instance().tick(1.0f / 60);
}

inline void tap(fen::Vec2 p) {
    fen::Director::instance().touchBegan({1, p, p, p});
    frame();
    fen::Director::instance().touchEnded({1, p, p, p});
    frame();
}

// Buttons showing `picture`, or captioned with it, that a finger could press now (as the
// host's `press` finds them).
inline std::vector<fen::MenuItem*> buttons(const std::string& picture) {
    std::vector<fen::MenuItem*> found;
    walk(running(), [&](fen::Node& n) {
        auto* item = dynamic_cast<fen::MenuItem*>(&n);
        if (!item || !item->isVisibleInTree()) return;
        fen::NodeInfo info;
        item->inspect(info);
        if ((info.picture == picture || (!info.text.empty() && info.text == picture)) &&
            info.enabled)
            found.push_back(item);
    });
    return found;
}

// False when no such button is there to press.
inline bool press(const std::string& picture) {
    auto found = buttons(picture);
    if (found.empty()) return false;
    tap(found.back()->worldBoundingBox().center());
    return true;
}

inline bool showsPicture(const std::string& picture) {
    bool seen = false;
    walk(running(), [&](fen::Node& n) {
        fen::NodeInfo info;
        n.inspect(info);
        if (n.isVisibleInTree() && info.picture == picture) seen = true;
    });
    return seen;
}

inline bool showsText(const std::string& text) {
    bool seen = false;
    walk(running(), [&](fen::Node& n) {
        auto* label = dynamic_cast<fen::Label*>(&n);
        if (label && label->isVisibleInTree() && label->getString() == text) seen = true;
    });
    return seen;
}

inline fen::Label* labelShowing(const std::string& text) {
    fen::Label* found = nullptr;
    walk(running(), [&](fen::Node& n) {
        auto* label = dynamic_cast<fen::Label*>(&n);
        if (label && label->isVisibleInTree() && label->getString() == text) found = label;
    });
    return found;
}

// The visible button centred at `where`, or null.
inline fen::MenuItem* buttonAt(fen::Vec2 where) {
    fen::MenuItem* found = nullptr;
    walk(running(), [&](fen::Node& n) {
        auto* item = dynamic_cast<fen::MenuItem*>(&n);
        if (!item || !item->isVisibleInTree()) return;
        const fen::Vec2 c = item->worldBoundingBox().center();
        if (std::abs(c.x - where.x) < 1 && std::abs(c.y - where.y) < 1) found = item;
    });
    return found;
}

// The text of the visible label on the button centred at `where` ("" when none).
inline std::string labelOnButtonAt(fen::Vec2 where) {
    std::string text;
    walk(running(), [&](fen::Node& n) {
        auto* label = dynamic_cast<fen::Label*>(&n);
        auto* button = dynamic_cast<fen::MenuItem*>(n.parent());
        if (!label || !button || !label->isVisibleInTree()) return;
        const fen::Vec2 c = button->worldBoundingBox().center();
        if (std::abs(c.x - where.x) < 1 && std::abs(c.y - where.y) < 1) text = label->getString();
    });
    return text;
}

}  // namespace fen::test
