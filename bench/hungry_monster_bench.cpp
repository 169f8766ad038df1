// Zereze Darivur at its busiest (BENCHMARKS.md). A tap on the running monster stops it and
// throws the fish, and the meter stands still from the choice on, so the busy frames come in
// two kinds: the monster running at the girl with its run animation over the stopped meter,
// and the fish in flight, spinning along its arc, while the monster jumps to eat it. Each is
// timed only inside its own window.
#include <memory>
#include <string>

#include "games/hungry_monster/feed_monster_ingame.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/ui/menu_item.h"
#include "scene_bench.h"

namespace {

using fen::games::hungry_monster::FeedMonster_Ingame;
namespace fm = fen::games::hungry_monster::fm;

FeedMonster_Ingame* game() {
    auto* frame = fen::games::GameFrame::running();
    return frame ? static_cast<FeedMonster_Ingame*>(frame) : nullptr;
}

void tap(fen::Vec2 p, int id) {
    fen::Director& d = fen::Director::instance();
    d.touchBegan({id, p, p, p});
    d.touchEnded({id, p, p, p});
}

// Chooses the right fish, lets the monster run `runFrames`, then (when `feed`) taps it.
struct Driver {
    int runFrames = 0;
    bool feed = false;
    int ran = 0;
    int id = 100;
    bool operator()(int) {
        FeedMonster_Ingame* g = game();
        if (!g) return false;
        const fm::FMRound& round = g->round();
        switch (round.phase()) {
            case fm::FMPhase::Question:
                tap(g->option(round.question().correctRanOpt)->worldBoundingBox().center(), ++id);
                return false;
            case fm::FMPhase::Running:
                if (++ran < runFrames) return false;
                if (!feed) return true;
                tap(g->monster()->worldBoundingBox().center(), ++id);
                return false;
            case fm::FMPhase::Eating:
                return feed && round.fishVisible();
            default:
                return false;
        }
    }
};

void measure(fen::bench::SceneRun run, const char* name, int window, bool feed) {
    run.name = name;
    run.scene = [] { return fen::sceneWith<FeedMonster_Ingame>(); };
    auto driver = std::make_shared<Driver>();
    driver->runFrames = 20;
    driver->feed = feed;
    run.atMoment = [driver](int frame) { return (*driver)(frame); };
    fen::bench::measureMoment(run, window);
}

}  // namespace

int main(int argc, char** argv) {
    const fen::bench::SceneRun options = fen::bench::startGameBench(argc, argv);
    FeedMonster_Ingame::SetGameMode(fm::kModeDivision);
    // Twenty frames into the first run: about 570 frames are left before it reaches the girl.
    measure(options,
            "Zereze Darivur (`FeedMonster_Ingame`), monster running at the girl, run animation, "
            "meter shown",
            560, false);
    // The first frame of the fish's flight: 65 frames of arc and jump are left.
    measure(options,
            "Zereze Darivur (`FeedMonster_Ingame`), fish in flight, monster jumping to eat it, "
            "meter shown",
            64, true);
    return 0;
}
