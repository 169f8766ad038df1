// Ririzuro Zozaz at its two busiest moments (BENCHMARKS.md). The round never scans during a
// red fade (input is off then), so the busiest frames come in two kinds: the scanner sweeping
// while the last answer's green lamps fade and the progress lamp blinks, and a red fade with
// the panel shaking and the health draining. Each is timed only inside its own window.
#include <cstdio>
#include <string>

#include "games/breakout_wreck/ud_ingame_scene.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/scene/node.h"
#include "scene_bench.h"

namespace {

using fen::games::breakout_wreck::UDIngameScene;
namespace ud = fen::games::breakout_wreck::ud;

constexpr fen::Vec2 kScanner{262, 266};

UDIngameScene* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<UDIngameScene*>(frame) : nullptr;
}

// Steps every wheel to `text` at once, as swipes of a finger would.
void dial(const std::string& text) {
    fen::Director& d = fen::Director::instance();
    int id = 100;
    for (int w = 0; w < ud::kWheelCount; ++w) {
        const int want = text[w] == '.' ? ud::kWheelPoint : text[w] - '0';
        const fen::Vec2 c = ud::kWheelCentres[w];
        while (game()->round().wheelValues()[w] != want) {
            const fen::Vec2 to{c.x, c.y + 20};
            d.touchBegan({++id, c, c, c});
            d.touchEnded({id, to, c, c});
        }
    }
}

void holdScanner() {
    fen::Director::instance().touchBegan({99, kScanner, kScanner, kScanner});
}

// Plays the first question right and dials the second wrong; `stop` says when to measure.
struct Driver {
    int step = 0;
    bool operator()(int, bool (*stop)(const ud::UDRound&)) {
        UDIngameScene* g = game();
        if (!g || (!g->isAsking() && step < 2)) return false;
        const ud::UDRound& round = g->round();
        if (step == 0) {
            dial(round.question().correctText().substr(0, 4));
            holdScanner();
            step = 1;
        } else if (step == 1 && round.totalQuestions() == 2) {
            fen::Director::instance().touchEnded({99, kScanner, kScanner, kScanner});
            dial("9999");
            holdScanner();
            step = 2;
        } else if (step == 2) {
            return stop(round);
        }
        return false;
    }
};

void measure(const fen::bench::SceneRun& run, const char* name, int window,
             bool (*stop)(const ud::UDRound&)) {
    fen::bench::measureDriven<UDIngameScene, Driver>(run, name, window, stop);
}

}  // namespace

int main(int argc, char** argv) {
    const fen::bench::SceneRun options = fen::bench::startGameBench(argc, argv);
    // Five frames into the scan of question 2: 70 frames of sweeping are left.
    measure(options,
            "Ririzuro Zozaz (`UDIngameScene`), scanner sweeping, green lamps fading, lamp blinking",
            70, [](const ud::UDRound& r) { return r.isScanning() && r.scanFrames() >= 5; });
    // The first frame of the red fade: 50 frames of shaking and draining are left.
    measure(options,
            "Ririzuro Zozaz (`UDIngameScene`), red fade: panel shaking, health draining, lamp lit",
            49,
            [](const ud::UDRound& r) { return r.resultOpacityRed() == 255 - ud::kRedFadeStep; });
    return 0;
}
