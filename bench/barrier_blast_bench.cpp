// Zidevar Uvuva at its busiest moment (BENCHMARKS.md): nine rows standing (the wall one row
// short of its limit), a row plunging after two taps, and the five blasts of the row before
// it. Rows 4 to 9 are answered wrong by two taps (they plunge and stay), row 10 right (it
// blasts away), and row 11's right pair is tapped at once: the timed frames follow, inside
// the 15 frames of the plunge.
#include <string>

#include "games/barrier_blast/btw_ingame.h"
#include "platform/ui/menu_item_image.h"
#include "scene_bench.h"

namespace {

using fen::games::barrier_blast::BTW_Ingame;
namespace btw = fen::games::barrier_blast::btw;

BTW_Ingame* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<BTW_Ingame*>(frame) : nullptr;
}

// Two different bricks whose sum or product is (or is not) the target.
std::pair<int, int> pairOf(const btw::BTWRound& r, bool right) {
    const btw::BTWQuestion& q = r.question();
    for (int i = 0; i < btw::kOptions; ++i)
        for (int j = i + 1; j < btw::kOptions; ++j) {
            std::array<bool, btw::kOptions> chosen{};
            chosen[static_cast<size_t>(i)] = chosen[static_cast<size_t>(j)] = true;
            if (btw::isRight(r.mode(), chosen, q.options, q.target) == right) return {i, j};
        }
    return {0, 1};
}

bool atMoment(int) {
    BTW_Ingame* g = game();
    if (!g || !g->isAsking()) return false;
    const btw::BTWRound& r = g->round();
    if (r.phase() != btw::BTWPhase::Falling || r.selectedCount() > 0) return false;
    const auto [a, b] = pairOf(r, r.rowNumber() >= 10);
    // The hit areas' own taps, as a finger's would be.
    g->hitArea(a)->activate();
    g->hitArea(b)->activate();
    return r.rowNumber() == 11;
}

}  // namespace

int main(int argc, char** argv) {
    fen::bench::SceneRun run = fen::bench::startGameBench(argc, argv);
    run.name = "Zidevar Uvuva (`BTW_Ingame`), nine rows standing, a row plunging, five blasts";
    BTW_Ingame::setGameMode(0);
    run.scene = [] { return fen::sceneWith<BTW_Ingame>(); };
    run.atMoment = atMoment;
    // Every timed frame stays inside the plunge (224 points at 15 a frame).
    fen::bench::measureMoment(run, 14);
    return 0;
}
