// Dazodiva Ruror at its two busiest moments (BENCHMARKS.md), in the portrait frame. The beam is
// gone when the blast begins, so the busiest frames come in two kinds: the beam flying at an
// alien in the zone that carries a health box (its sum and the pulsing box riding on it, the
// red brackets pulsing) while the warning glow pulses; and that alien's blast with the freed
// box beside it, the glow still pulsing. Each is timed only inside its own window.
#include <cstdio>
#include <string>

#include "games/intruder_alert/di_ingame_scene.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/scene/node.h"
#include "platform/ui/menu_item_image.h"
#include "scene_bench.h"

namespace {

using fen::games::intruder_alert::DI_InGameScene;
namespace di = fen::games::intruder_alert::di;

DI_InGameScene* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<DI_InGameScene*>(frame) : nullptr;
}

// A finger on the button of slot `slot`, where the portrait frame shows it.
void tapSlot(int slot) {
    const fen::Vec2 p = game()->answerButton(slot)->worldBoundingBox().center();
    fen::Director& d = fen::Director::instance();
    static int id = 100;
    d.touchBegan({++id, p, p, p});
    d.touchEnded({id, p, p, p});
}

// Misses the first alien (so the health drains and the glow pulses), blasts the second and
// fires the right answer at the third, the box alien, inside the zone; `stop` says when to
// measure.
struct Driver {
    bool operator()(int, bool (*stop)(const di::DIRound&)) {
        DI_InGameScene* g = game();
        if (!g) return false;
        const di::DIRound& round = g->round();
        const int q = round.questionCount();
        if (q == 3 && round.isAnswered() + round.beamVisible() + round.alienBlasting() +
                          round.fallingIconVisible())
            return stop(round);
        if (!g->isAsking()) return false;
        const int right = round.question().correctIndex;
        if (q == 1)
            tapSlot((right + 1) % 4);
        else if (round.alienPosition().y <= 540)
            tapSlot(right);
        return false;
    }
};

void measure(const fen::bench::SceneRun& run, const char* name, int window,
             bool (*stop)(const di::DIRound&)) {
    fen::bench::measureDriven<DI_InGameScene, Driver>(run, name, window, stop);
}

}  // namespace

int main(int argc, char** argv) {
    const fen::bench::SceneRun options = fen::bench::startGameBench(argc, argv);
    // Two frames into the beam's half second: 27 frames of flight are left.
    measure(options,
            "Dazodiva Ruror (`DI_InGameScene`), beam at a box alien in the zone, sum, pulsing box, "
            "red brackets, glow",
            27,
            [](const di::DIRound& r) { return r.beamVisible() && r.beamFrame() == "ring_5.png"; });
    // The first frame of the blast: 42 frames of bursting are left.
    measure(options, "Dazodiva Ruror (`DI_InGameScene`), blast with the freed box, glow", 42,
            [](const di::DIRound& r) { return r.alienBlasting(); });
    return 0;
}
