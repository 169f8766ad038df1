#include "scene_bench.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/render/prepared_copies.h"
#include "platform/render/surface.h"
#include "platform/resource/files.h"
#include "platform/scene/node.h"

namespace fen::bench {

namespace {

std::unique_ptr<fen::Surface>& surface() {
    static std::unique_ptr<fen::Surface> s;
    return s;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

std::vector<uint32_t> pixels(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_RenderFlush(r);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    return out;
}

}  // namespace

namespace {
// Set by the options, applied when the surface is made.
struct OutputOptions {
    int width = 1024, height = 600;
    bool direct = false;
    bool stretchEach = false;
    bool triangles = false;
};
OutputOptions& output() {
    static OutputOptions o;
    return o;
}
}  // namespace

void startHeadless(const std::string& resources) {
    SDL_Init(0);
    fen::Files::shared().setRoot(resources);
    surface() = fen::Surface::createOffscreen(output().width, output().height);
    surface()->makeCurrent();
    if (output().direct) surface()->context().setPreparedCopies(false);
    if (output().stretchEach) surface()->context().setDesignFrame(false);
    if (output().triangles) surface()->context().setRotatedCopies(false);
}

void replay(SDL_Renderer* r, const std::vector<fen::DrawCall>& calls) {
    fen::replayDrawCalls(r, calls);
}

SceneFigures measureScene(const SceneRun& run) {
    SceneFigures f;
    fen::Surface& out = *surface();
    fen::RenderContext& ctx = out.context();
    fen::Director& director = fen::Director::instance();
    const float dt = 1.0f / 60.0f;
    // Every run of a moment draws the same questions and places the same things, as a
    // --seed run of the program does: the generator seeded, the clock fixed and moved on
    // only by the frames.
    fen::srand48(1);
    fen::Clock::fix(1704067200.0);
    director.reset();
    director.runWithScene(run.scene());
    for (int frame = 1; frame <= run.maxFramesToMoment; ++frame) {
        director.tick(dt);
        fen::Clock::advance(dt);
        if (run.atMoment(frame)) {
            f.reached = true;
            f.momentFrame = frame;
            break;
        }
    }
    if (!f.reached) return f;
    // Untimed frames of the moment drawn, so textures, label renders and prepared copies
    // (scaled ones wait until their size has held) exist.
    for (uint32_t i = 0; i <= fen::PreparedCopies::kHoldFrames; ++i) {
        director.draw(ctx);
        out.present();
    }

    std::vector<fen::DrawCall> calls;
    ctx.setRecording(&calls);
    director.draw(ctx);
    ctx.setRecording(nullptr);
    const auto ours = pixels(out.renderer());
    if (!run.shot.empty()) out.savePNG(run.shot);
    out.present();
    replay(out.renderer(), calls);
    f.samePixels = pixels(out.renderer()) == ours;
    out.present();
    f.calls = static_cast<int>(calls.size());
    for (const auto& c : calls) {
        using Op = fen::DrawCall::Op;
        if (c.op == Op::Copy || c.op == Op::CopyEx || c.op == Op::CopyExF) ++f.copies;
        if (c.op == Op::Geometry) ++f.geometry;
    }

    // Every timed frame is compared with a replay of its own calls: the frame is drawn by
    // us (timed), drawn again with recording (not timed), and the recording replayed (timed).
    // A scene that changes while it is timed (gas growing, a bin flying off) would otherwise
    // be set against a replay of the moment's first frame, and the ratio would measure the
    // change, not us.
    const fen::PreparedCopies* prepared = ctx.preparedCopies();
    const long made0 = prepared ? prepared->made() : 0;
    long drawing = 0;  // allocations while drawing, of all the timed frames
    std::vector<double> update, draw, replayed, ratios, allocs;
    for (int rep = 0; rep < run.reps; ++rep) {
        double u = 0, d = 0, r = 0;
        long counted = 0;
        for (int i = 0; i < run.frames; ++i) {
            const long a0 = allocations();
            auto t0 = Clock::now();
            director.tick(dt);
            u += msSince(t0);
            fen::Clock::advance(dt);
            const long a1 = allocations();
            t0 = Clock::now();
            director.draw(ctx);
            out.present();
            d += msSince(t0);
            counted += allocations() - a0;
            drawing += allocations() - a1;
            calls.clear();
            ctx.setRecording(&calls);
            director.draw(ctx);
            ctx.setRecording(nullptr);
            out.present();
            t0 = Clock::now();
            replay(out.renderer(), calls);
            out.present();
            r += msSince(t0);
        }
        allocs.push_back(static_cast<double>(counted) / run.frames);
        update.push_back(u / run.frames);
        draw.push_back(d / run.frames);
        replayed.push_back(r / run.frames);
        ratios.push_back(r > 0 ? d / r : 0);
    }
    f.updateMs = median(update);
    f.drawMs = median(draw);
    f.replayMs = median(replayed);
    f.ratio = median(ratios);
    f.ratioLow = *std::min_element(ratios.begin(), ratios.end());
    f.ratioHigh = *std::max_element(ratios.begin(), ratios.end());
    f.allocsPerFrame = median(allocs);
    f.drawAllocsPerFrame = static_cast<double>(drawing) / (run.reps * run.frames);
    if (prepared) {
        f.preparedMiB = static_cast<double>(prepared->bytes()) / (1 << 20);
        f.preparedCopies = prepared->count();
        f.preparedMadePerFrame =
            static_cast<double>(prepared->made() - made0) / (run.reps * run.frames);
    }
    director.reset();
    return f;
}

SceneRun startGameBench(int argc, char** argv) {
    SceneRun options;
    std::string resources = FENNORA_BENCH_RESOURCE_DIR;
    parseOptions(argc, argv, options, resources);
    startHeadless(resources);
    printHeader();
    return options;
}

void measureMoment(SceneRun run, int window) {
    if (window > 0) run.frames = std::max(1, std::min(run.frames, window / run.reps));
    printRow(run, measureScene(run));
}

void printHeader() {
    std::printf(
        "| scene at its moment | update ms | draw ms | replay ms | ours/replay | range | "
        "SDL calls | copies | batches | allocations/frame | replay same pixels |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n");
}

void printRow(const SceneRun& run, const SceneFigures& f) {
    if (!f.reached) {
        std::printf("| %s | moment not reached in %d frames | | | | | | | | | |\n",
                    run.name.c_str(), run.maxFramesToMoment);
        return;
    }
    std::printf("| %s | %.4f | %.3f | %.3f | %.2f | %.2f–%.2f | %d | %d | %d | %.1f | %s |\n",
                run.name.c_str(), f.updateMs, f.drawMs, f.replayMs, f.ratio, f.ratioLow,
                f.ratioHigh, f.calls, f.copies, f.geometry, f.allocsPerFrame,
                f.samePixels ? "yes" : "NO");
    std::fprintf(stderr,
                 "  prepared copies: %d, %.2f MiB, %.2f made a timed frame; %.1f allocations a "
                 "frame while drawing\n",
                 f.preparedCopies, f.preparedMiB, f.preparedMadePerFrame, f.drawAllocsPerFrame);
}

void parseOptions(int argc, char** argv, SceneRun& run, std::string& resources) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--reps")
            run.reps = std::max(1, std::atoi(next().c_str()));
        else if (a == "--frames")
            run.frames = std::max(1, std::atoi(next().c_str()));
        else if (a == "--resources")
            resources = next();
        else if (a == "--shot")
            run.shot = next();
        else if (a == "--quick")
            run.reps = 2, run.frames = 30;
        else if (a == "--direct")
            output().direct = true;
        else if (a == "--output")  // WxH: the design stretched to another size, as in a window
            std::sscanf(next().c_str(), "%dx%d", &output().width, &output().height);
        else if (a == "--stretch-each")  // every picture stretched to the output, no design frame
            output().stretchEach = true;
        else if (a == "--triangles")  // rotated quads as triangles, not turned copies
            output().triangles = true;
        else if (a == "--linear")  // filtered scaling, as the windowed host asks for
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
}

}  // namespace fen::bench
