// The test game on the shared frame, asking its first question: the first line of every
// game's benchmark (BENCHMARKS.md). Each game adds its own program on bench/scene_bench.h.
#include <cstdio>
#include <string>

#include "games/test_game/frame_test_game.h"
#include "platform/scene/node.h"
#include "scene_bench.h"

int main(int argc, char** argv) {
    fen::bench::SceneRun run;
    run.name = "test game (`FrameTestGame`), asking, meter running";
    std::string resources = FENNORA_BENCH_RESOURCE_DIR;
    fen::bench::parseOptions(argc, argv, run, resources);
    fen::bench::startHeadless(resources);
    run.scene = [] { return fen::sceneWith<fen::games::test_game::FrameTestGame>(); };
    int askingSince = 0;
    run.atMoment = [&](int frame) {
        auto* game = fen::games::GameFrame::running();
        if (!game || !game->isAsking()) return false;
        if (!askingSince) askingSince = frame;
        return frame - askingSince >= 30;  // half a second into the first question
    };
    fen::bench::printHeader();
    fen::bench::printRow(run, fen::bench::measureScene(run));
    return 0;
}
