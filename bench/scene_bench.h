#pragma once
// The harness every game's benchmark uses: run a scene headless to a given moment, check that
// a plain SDL replay of the moment's recorded draw calls draws our pixels, then time frames
// (update, and drawing on the off-screen software renderer), each against a replay of its
// own recorded calls, and report ours/replay. Figures are printed, never asserted.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/render_context.h"
#include "platform/scene/node.h"

struct SDL_Renderer;

namespace fen {
class Scene;
}

namespace fen::bench {

struct SceneRun {
    std::string name;                                    // the row's name in BENCHMARKS.md
    std::function<std::shared_ptr<fen::Scene>()> scene;  // made after the surface exists
    // Called after every frame until it answers true: the moment to measure. It may drive
    // the scene (tap, answer) as a player would.
    std::function<bool(int frame)> atMoment = [](int frame) { return frame >= 60; };
    int maxFramesToMoment = 3600;
    int frames = 120;  // frames timed in each repetition
    int reps = 7;
    std::string shot;  // when set, the moment's frame is written there as PNG
};

struct SceneFigures {
    bool reached = false;  // the moment came within maxFramesToMoment
    int momentFrame = 0;
    double updateMs = 0;  // one frame of callbacks and actions (director tick)
    double drawMs = 0;    // drawing one frame through the scene graph, presented
    double replayMs = 0;  // each timed frame's recorded calls sent by plain SDL, presented
    double ratio = 0;     // drawMs / replayMs, median of the per-repetition ratios
    double ratioLow = 0, ratioHigh = 0;
    double allocsPerFrame = 0;  // malloc-level allocations per timed frame (update and draw)
    int calls = 0;              // SDL calls in the recorded frame
    int copies = 0;             // of which texture copies
    int geometry = 0;           // of which triangle batches
    bool samePixels = false;    // the replay drew exactly the picture we drew
    // The renderer's prepared (turned, flipped, scaled) copies after the timed frames, and
    // how many were made per timed frame (a steady frame makes none).
    double preparedMiB = 0;
    int preparedCopies = 0;
    double preparedMadePerFrame = 0;
    double drawAllocsPerFrame = 0;  // of allocsPerFrame, those made while drawing
};

SceneFigures measureScene(const SceneRun& run);
// Sends recorded calls again with plain SDL, nothing of ours in between.
void replay(SDL_Renderer* renderer, const std::vector<fen::DrawCall>& calls);

// "| name | update | draw | replay | ours/replay | range | calls | copies | batches | allocs |"
void printHeader();
void printRow(const SceneRun& run, const SceneFigures& f);

// Options shared by the game benchmarks: --reps R, --frames N, --resources DIR, --shot FILE,
// --quick, --direct (no prepared copies: every copy drawn directly, as before they existed).
void parseOptions(int argc, char** argv, SceneRun& run, std::string& resources);
// Files root, off-screen 1024 x 600 surface made current; call before making scenes.
void startHeadless(const std::string& resources);

// A game's benchmark starts here: its options parsed (resources default to the build's), the
// headless surface made, the table's header printed. Every moment's run starts from the copy
// returned.
SceneRun startGameBench(int argc, char** argv);
// Measures one moment and prints its row. `window` is how many frames the moment lasts: the
// frames timed in each repetition are cut so that every timed frame stays inside it (0: uncut).
void measureMoment(SceneRun run, int window = 0);

// A moment reached by a fresh `Driver` playing `GameScene` as a player would; the driver asks
// `stop` of the round when it has set the moment up.
template <class GameScene, class Driver, class Round>
void measureDriven(SceneRun run, const char* name, int window, bool (*stop)(const Round&)) {
    run.name = name;
    run.scene = [] { return fen::sceneWith<GameScene>(); };
    auto driver = std::make_shared<Driver>();
    run.atMoment = [driver, stop](int frame) { return (*driver)(frame, stop); };
    measureMoment(std::move(run), window);
}

}  // namespace fen::bench
