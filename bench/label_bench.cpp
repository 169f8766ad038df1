// Labels: a cold label (font not yet open), a label whose text changes every frame, and
// 200 labels that do not change. Figures are printed, never asserted.
#include <SDL.h>

#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "platform/director/director.h"
#include "platform/render/surface.h"
#include "platform/resource/files.h"
#include "platform/text/font_cache.h"
#include "platform/text/label.h"

namespace {
using namespace fen;
using fen::bench::Clock;
using fen::bench::msSince;
}  // namespace

int main(int argc, char** argv) {
    SDL_Init(0);
    Files::shared().setRoot(argc > 1 ? argv[1] : FENNORA_BENCH_RESOURCE_DIR);
    auto surface = Surface::createOffscreen(1024, 600);
    surface->makeCurrent();
    RenderContext& ctx = surface->context();
    auto frame = [&](Node& root) {
        ctx.begin();
        root.visit(ctx, Affine{}, 255);
        ctx.end();
        surface->present();
    };

    std::printf("| label case | ms | renders | allocations |\n|---|---:|---:|---:|\n");
    {
        const int reps = 20;
        double total = 0;
        for (int i = 0; i < reps; ++i) {
            FontCache::shared().clear();
            const auto t0 = Clock::now();
            auto l = Label::create("SCORE: 1234", "fonts/BoysRGross.ttf", 32);
            total += msSince(t0);
        }
        std::printf("| cold label (font opened, text rendered) | %.3f | 1 | - |\n", total / reps);
        const auto t0 = Clock::now();
        for (int i = 0; i < reps; ++i)
            auto l = Label::create("SCORE: 1234", "fonts/BoysRGross.ttf", 32);
        std::printf("| new label, font already open | %.3f | 1 | - |\n", msSince(t0) / reps);
    }
    {
        auto root = Node::make<Node>();
        auto l = Label::create("0", "Arial", 28);
        l->setPosition(512, 300);
        root->addChild(l);
        const int frames = 300;
        char text[32];
        const int r0 = l->renderCount();
        const long a0 = fen::bench::allocations();
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            std::snprintf(text, sizeof text, "TIME: %d", f);
            l->setString(text);
            frame(*root);
        }
        std::printf("| text changes every frame (frame incl. draw) | %.3f | %.2f | %.1f |\n",
                    msSince(t0) / frames, static_cast<double>(l->renderCount() - r0) / frames,
                    static_cast<double>(fen::bench::allocations() - a0) / frames);
    }
    {
        auto root = Node::make<Node>();
        std::vector<Label*> labels;
        char text[32];
        for (int i = 0; i < 200; ++i) {
            std::snprintf(text, sizeof text, "%.2f + %.2f", i * 0.25, i * 0.5);
            auto l = Label::create(text, i % 2 ? "Arial" : "ARIAL BLACK", 18);
            l->setPosition(60.0f + static_cast<float>((i % 10) * 100),
                           20.0f + static_cast<float>((i / 10) * 29));
            labels.push_back(l.get());
            root->addChild(l);
        }
        frame(*root);
        auto renders = [&] {
            long n = 0;
            for (auto* l : labels) n += l->renderCount();
            return n;
        };
        const int frames = 200;
        const long r0 = renders();
        const long a0 = fen::bench::allocations();
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) frame(*root);
        std::printf("| 200 unchanged labels (frame) | %.3f | %.2f | %.1f |\n", msSince(t0) / frames,
                    static_cast<double>(renders() - r0) / frames,
                    static_cast<double>(fen::bench::allocations() - a0) / frames);
    }
    Director::instance().reset();
    return 0;
}
