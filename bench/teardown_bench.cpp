// Tearing down N nodes that each hold a callback, an action and a touch handler: the scene
// change of a busy game screen. Every node unregisters itself from the scheduler, the action
// manager and the touch dispatcher; each of those must cost the node's own entries, not every
// entry of the program, or leaving a screen grows with the square of its nodes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/action/actions.h"
#include "platform/director/director.h"
#include "platform/scene/node.h"

namespace {

struct Figures {
    double buildMs = 0, tickMs = 0, teardownMs = 0;
};

Figures measure(int n) {
    using fen::bench::Clock;
    using fen::bench::msSince;
    fen::Director& director = fen::Director::instance();
    director.reset();
    auto scene = fen::Scene::create();
    director.runWithScene(scene);
    director.tick(1.0f / 60);
    Figures f;
    auto t0 = Clock::now();
    auto root = fen::Node::make<fen::Layer>();
    for (int i = 0; i < n; ++i) {
        auto node = fen::Node::make<fen::Layer>();
        fen::Layer* raw = node.get();
        node->schedule(
            "pulse", [raw](float) { raw->setOpacity(raw->opacity() ^ 1); }, 0.5f);
        node->runAction(fen::RepeatForever::create(fen::RotateBy::create(1.0f, 90.0f)));
        node->setTouchEnabled(true);
        root->addChild(node);
    }
    scene->addChild(root);
    f.buildMs = msSince(t0);
    t0 = Clock::now();
    director.tick(1.0f / 60);
    f.tickMs = msSince(t0);
    t0 = Clock::now();
    root->removeFromParent();
    root.reset();
    f.teardownMs = msSince(t0);
    director.reset();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    int reps = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--reps") reps = std::max(1, std::atoi(argv[i + 1]));
    std::printf(
        "| nodes | build ms | one frame ms | tear-down ms | tear-down µs a node |\n"
        "|---:|---:|---:|---:|---:|\n");
    for (int n : {1000, 2000, 4000, 8000, 16000}) {
        std::vector<Figures> runs;
        for (int r = 0; r < reps; ++r) runs.push_back(measure(n));
        auto median = [&](double Figures::*field) {
            std::vector<double> v;
            for (const auto& f : runs) v.push_back(f.*field);
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double down = median(&Figures::teardownMs);
        std::printf("| %d | %.2f | %.2f | %.2f | %.3f |\n", n, median(&Figures::buildMs),
                    median(&Figures::tickMs), down, 1000.0 * down / n);
    }
    return 0;
}
