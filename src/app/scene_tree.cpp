/*
 * Turns a node tree into either a flat list or nested JSON, reading the nodes without changing
 * them. Both forms recurse and share one child ordering, but they place a parent differently: the
 * list puts it between its negative-z children and the rest, while the JSON writes it first and
 * nests all its children inside.
 */
#include "app/scene_tree.h"

#include <algorithm>

#include "app/json_writer.h"

namespace fen::app {

namespace {

// `parentVisible` must cover all the ancestors, since only the node's own flag is added here.
SeenNode see(const Node& node, bool parentVisible) {
    SeenNode s;
    s.node = &node;
    node.inspect(s.info);
    s.box = node.worldBoundingBox();
    s.visibleInTree = parentVisible && node.isVisible();
    return s;
}

// Children in the order they are drawn: by z, then by the order they arrived, which a
// reorder renews even when the z stays the same.
std::vector<const Node*> drawOrder(const Node& node) {
    std::vector<const Node*> kids;
    for (const auto& c : node.children()) kids.push_back(c.get());
    // Equal z and equal arrival leave the order of children() untouched, because the sort is
    // stable.
    std::stable_sort(kids.begin(), kids.end(), [](const Node* a, const Node* b) {
        if (a->zOrder() != b->zOrder()) return a->zOrder() < b->zOrder();
        return a->orderOfArrival() < b->orderOfArrival();
    });
    return kids;
}

// Whole subtrees go before or after the node: children at z -1, 0 and 2 give -1, the node, 0, 2.
// Hidden nodes are listed too, marked by `visibleInTree`.
void walkInto(const Node& node, bool parentVisible, std::vector<SeenNode>& out) {
    const bool visible = parentVisible && node.isVisible();
    const auto kids = drawOrder(node);
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) walkInto(*kids[i], visible, out);
    out.push_back(see(node, parentVisible));
    for (; i < kids.size(); ++i) walkInto(*kids[i], visible, out);
}

// Writes no line break after the closing brace, so the caller can put a comma there.
void appendNode(std::string& out, const Node& node, int depth) {
    NodeInfo info;
    node.inspect(info);
    const Rect box = node.worldBoundingBox();
    const std::string pad(static_cast<size_t>(depth) * 2, ' ');
    out += pad + "{\"kind\": ";
    appendJsonString(out, info.kind);
    out += ", \"class\": ";
    appendJsonString(out, node.className());
    out += ", \"picture\": ";
    appendJsonString(out, info.picture);
    // Only a picture that did not load is marked, so a test sees missing art at once.
    if (info.missing) out += ", \"missing\": true";
    out += ", \"text\": ";
    appendJsonString(out, info.text);
    out += ", \"box\": [";
    const float v[4] = {box.x, box.y, box.width, box.height};
    for (int k = 0; k < 4; ++k) {
        if (k) out += ", ";
        appendJsonNumber(out, v[k]);
    }
    out += "], \"visible\": ";
    out += node.isVisible() ? "true" : "false";
    out += ", \"opacity\": " + std::to_string(node.opacity());
    out += ", \"z\": " + std::to_string(node.zOrder());
    out += ", \"enabled\": ";
    // A node without an enabled state reports true, whatever `info.enabled` holds.
    out += (!info.hasEnabled || info.enabled) ? "true" : "false";
    out += ", \"children\": [";
    const auto kids = drawOrder(node);
    // A leaf closes on its own line, with an empty children list.
    if (kids.empty()) {
        out += "]}";
        return;
    }
    out += "\n";
    for (size_t k = 0; k < kids.size(); ++k) {
        appendNode(out, *kids[k], depth + 1);
        out += k + 1 < kids.size() ? ",\n" : "\n";
    }
    out += pad + "]}";
}

}  // namespace

std::vector<SeenNode> SceneTree::walk(const Node& root) {
    std::vector<SeenNode> out;
    walkInto(root, true, out);
    return out;
}

std::string SceneTree::toJson(const Node& root) {
    std::string out;
    appendNode(out, root, 0);
    out += "\n";
    return out;
}

}  // namespace fen::app
