// Zozav Ezozi at its two busiest moments (BENCHMARKS.md). Input is off while the goods pop
// and while the alien reacts, so those never overlap with keying: the busiest frames are the
// goods and their price tags growing in both containers with the alien's idle animation and
// the clock running, and the alien's happy dance after a right answer. Each is timed only
// inside its own window.
#include <cstdio>
#include <string>

#include "games/super_store/space_shop_ingame.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/scene/node.h"
#include "platform/ui/menu_item.h"
#include "scene_bench.h"

namespace {
namespace bench = fen::bench;

using fen::games::super_store::SpaceShop_Ingame;
namespace ss = fen::games::super_store::ss;

SpaceShop_Ingame* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<SpaceShop_Ingame*>(frame) : nullptr;
}

void press(int key) {
    static int id = 100;
    const fen::Vec2 c = game()->padKey(key)->worldBoundingBox().center();
    fen::Director::instance().touchBegan({++id, c, c, c});
    fen::Director::instance().touchEnded({id, c, c, c});
}

// Keys the first answer right (from its last character) and then waits for `stop`.
struct Driver {
    bool answered = false;
    bool operator()(bool (*stop)(const ss::SSRound&)) {
        SpaceShop_Ingame* g = game();
        if (!g) return false;
        if (!answered && g->isAsking()) {
            const std::string text = g->round().question().correct;
            for (auto it = text.rbegin(); it != text.rend(); ++it)
                press(*it == '.' ? SpaceShop_Ingame::kDotKey : *it - '0');
            press(SpaceShop_Ingame::kEnterKey);
            answered = true;
            return false;
        }
        return stop(g->round());
    }
};

void measure(bench::SceneRun run, const char* name, int window, bool (*stop)(const ss::SSRound&)) {
    run.name = name;
    run.scene = [] {
        SpaceShop_Ingame::SetGameMode(ss::kModeBalance);
        return fen::sceneWith<SpaceShop_Ingame>();
    };
    auto driver = std::make_shared<Driver>();
    run.atMoment = [driver, stop](int) { return (*driver)(stop); };
    bench::measureMoment(run, window);
}

}  // namespace

int main(int argc, char** argv) {
    const bench::SceneRun options = bench::startGameBench(argc, argv);
    // Question 2's goods one step into their pop: about 23 frames of growing are left.
    measure(
        options,
        "Zozav Ezozi (`SpaceShop_Ingame`), goods and tags popping in, alien idle, clock running",
        21, [](const ss::SSRound& r) {
            return r.questionNumber() == 2 && r.phase() == ss::SSPhase::Popping &&
                   r.popSteps() == 1;
        });
    // The first frame of the happy dance: 3 s (180 frames) of it are left.
    measure(options,
            "Zozav Ezozi (`SpaceShop_Ingame`), the alien's happy dance after a right answer", 175,
            [](const ss::SSRound& r) { return r.phase() == ss::SSPhase::Reacting; });
    return 0;
}
