// Doded Eroza at its busiest: eleven spinning robots, the bin in flight over the window and
// ten grown gas clouds under the smoke (BENCHMARKS.md).
#include <string>

#include "games/toxic_fumes/garbage_menace.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"
#include "scene_bench.h"

namespace {

using fen::games::toxic_fumes::GarbageMenace;
namespace gm = fen::games::toxic_fumes::gm;

GarbageMenace* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<GarbageMenace*>(frame) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    fen::bench::SceneRun run = fen::bench::startGameBench(argc, argv);
    run.name = "Doded Eroza (`GarbageMenace`): 11 spinning robots, bin in flight, 10 gas clouds";
    GarbageMenace::SetGameMode(gm::kModeDivision);
    run.scene = [] { return fen::sceneWith<GarbageMenace>(); };
    // The gas gathers with nobody answering; the meter is held down so the round goes on
    // until ten clouds have grown and the bin comes in over the window.
    run.maxFramesToMoment = 60 * 150;
    run.atMoment = [](int) {
        GarbageMenace* g = game();
        if (!g || !g->isAsking()) return false;
        g->roundForTests().setMeter(0);
        const gm::GMRound& r = g->round();
        if (g->cloudNodes() < gm::kMaxClouds || !r.binFlying()) return false;
        const fen::Vec2 bin = r.binPosition();
        return r.clouds().front().age > 20 && bin.x > 150 && bin.x < 900 && bin.y > 150 &&
               bin.y < 560;
    };
    // The bin enters the window in the lower half and leaves over the top about 60 frames
    // later; the timed frames stay inside that flight.
    fen::bench::measureMoment(run, 56);
    return 0;
}
