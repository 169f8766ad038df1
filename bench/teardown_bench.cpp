// Tearing down N nodes that each hold a callback, an action and a touch handler: the scene
// change of a busy game screen. Every node unregisters itself from the scheduler, the action
// manager and the touch dispatcher; each of those must cost the node's own entries, not every
// entry of the program, or leaving a screen grows with the square of its nodes.
// Second table: N children of one parent removed one by one (forward, reverse, random order),
// as a game sheds bricks, clouds or effects; each removal must cost the child, not the list.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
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

// Milliseconds to remove n children of a running parent one by one in the given order
// (0 forward, 1 reverse, 2 random), after a drawn-order frame has settled them.
double removeOneByOne(int n, int order) {
    using fen::bench::Clock;
    using fen::bench::msSince;
    fen::Director& director = fen::Director::instance();
    director.reset();
    auto scene = fen::Scene::create();
    director.runWithScene(scene);
    auto parent = fen::Node::make<fen::Node>();
    scene->addChild(parent);
    std::vector<fen::NodePtr> kids;
    kids.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto kid = fen::Node::make<fen::Node>();
        parent->addChild(kid, i % 3);
        kids.push_back(kid);
    }
    director.tick(1.0f / 60);
    std::vector<size_t> sequence(static_cast<size_t>(n));
    std::iota(sequence.begin(), sequence.end(), size_t{0});
    if (order == 1) std::reverse(sequence.begin(), sequence.end());
    if (order == 2) std::shuffle(sequence.begin(), sequence.end(), std::mt19937(12345));
    const auto t0 = Clock::now();
    for (size_t i : sequence) kids[i]->removeFromParent();
    const double ms = msSince(t0);
    director.reset();
    return ms;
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
    std::printf(
        "\n| children removed one by one | forward ms | reverse ms | random ms | "
        "random µs a child |\n|---:|---:|---:|---:|---:|\n");
    for (int n : {1000, 2000, 4000, 8000, 16000}) {
        double ms[3];
        for (int order = 0; order < 3; ++order) {
            std::vector<double> v;
            for (int r = 0; r < reps; ++r) v.push_back(removeOneByOne(n, order));
            std::sort(v.begin(), v.end());
            ms[order] = v[v.size() / 2];
        }
        std::printf("| %d | %.2f | %.2f | %.2f | %.3f |\n", n, ms[0], ms[1], ms[2],
                    1000.0 * ms[2] / n);
    }
    return 0;
}
