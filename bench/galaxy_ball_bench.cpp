// Vivadi Roze at its busiest (BENCHMARKS.md): a wrong answer's pitch from the swing on, when
// the alien plays its hit animation, the ball flies and scales (to the batter, then out of
// the park), the boy holds his follow-through and the time meter's fill is drawn over him.
// The meter stands still then (a choice stops it); it never fills while the ball flies.
#include <memory>
#include <string>

#include "games/galaxy_ball/alien_baseball_ingame.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/ui/menu_item_image.h"
#include "scene_bench.h"

namespace {

using fen::games::galaxy_ball::AlienBaseball_Ingame;
namespace ab = fen::games::galaxy_ball::ab;

AlienBaseball_Ingame* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<AlienBaseball_Ingame*>(frame) : nullptr;
}

// Lets the meter fill for a second, then taps a wrong option with a finger; the moment is
// the first frame of the swing.
struct Driver {
    int askedAt = -1;
    bool tapped = false;
    bool operator()(int frame) {
        AlienBaseball_Ingame* g = game();
        if (!g) return false;
        if (!tapped) {
            if (!g->isAsking()) return false;
            if (askedAt < 0) askedAt = frame;
            if (frame - askedAt < 60) return false;
            const int wrong = g->round().question().correctIndex % ab::kOptionCount + 1;
            const fen::Vec2 c = g->optionButton(wrong)->worldBoundingBox().center();
            fen::Director::instance().touchBegan({77, c, c, c});
            fen::Director::instance().touchEnded({77, c, c, c});
            tapped = true;
            return false;
        }
        return g->round().alienMove() == ab::AlienMove::Hit;
    }
};

}  // namespace

int main(int argc, char** argv) {
    fen::bench::SceneRun run = fen::bench::startGameBench(argc, argv);
    run.name = "Vivadi Roze (`AlienBaseball_Ingame`), ball in flight, batter swinging, meter shown";
    run.scene = [] { return fen::sceneWith<AlienBaseball_Ingame>(); };
    auto driver = std::make_shared<Driver>();
    run.atMoment = [driver](int frame) { return (*driver)(frame); };
    // From the swing to the home run: 18 frames to the batter and 48 out of the park.
    fen::bench::measureMoment(run,
                              ab::kFlightFrames - ab::kSwingAfterThrow + ab::kOutFlightFrames - 1);
    return 0;
}
