#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace fen::app {

// A node as the automation sees it.
struct SeenNode {
    const Node* node = nullptr;
    NodeInfo info;
    Rect box;                    // axis-aligned screen rectangle in design points
    bool visibleInTree = false;  // this node and every ancestor visible
};

// Reads the scene graph for `dump`, `press` and `expect`.
class SceneTree {
  public:
    // Every node under `root` (itself included) in draw order: children below z 0, the
    // node, then the others; the last one is drawn on top.
    static std::vector<SeenNode> walk(const Node& root);

    // The tree as JSON: every node carries every key, `enabled` true for nodes that
    // cannot be disabled, `visible` the node's own flag.
    static std::string toJson(const Node& root);
};

}  // namespace fen::app
