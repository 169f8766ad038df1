// Zurira Zurazad at its busiest moment (BENCHMARKS.md): the ship has just reached checkpoint 4
// and the boost question comes in: the option buttons spring back, the two question boxes fly
// to the glowing checkpoint 5, the glow, both ships' animations and the alien's course all
// run at once. The first four questions are answered right at once; the timed frames follow,
// inside the 0.2 s spring of the buttons.
#include <string>

#include "games/rescue_mission/space_rescue_ingame.h"
#include "scene_bench.h"

namespace {

using fen::games::rescue_mission::SpaceRescue_InGame;

SpaceRescue_InGame* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<SpaceRescue_InGame*>(frame) : nullptr;
}

bool atMoment(int) {
    SpaceRescue_InGame* g = game();
    if (!g || !g->isAsking()) return false;
    if (g->questionIndex() == 4) return true;
    g->optionClicked(g->question().correctSlot);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    fen::bench::SceneRun run = fen::bench::startGameBench(argc, argv);
    run.name =
        "Zurira Zurazad (`SpaceRescue_InGame`), the boost question coming in, both ships flying";
    run.scene = [] { return fen::sceneWith<SpaceRescue_InGame>(); };
    run.atMoment = atMoment;
    // Every timed frame stays inside the buttons' 12-frame spring.
    fen::bench::measureMoment(run, 12);
    return 0;
}
