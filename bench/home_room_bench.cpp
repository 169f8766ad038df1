// The home room (`MainRoom`) of a returning player, its glow wandering: the screen every child
// sees most, and the drawing goal of BENCHMARKS.md (≤ 3 ms, ≤ 1.1 of its replay, nothing
// allocated). Drawn in process on the off-screen software renderer, as headless runs do.
#include <cstdio>
#include <string>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "hub/hub_scenes.h"
#include "hub/main_room.h"
#include "platform/scene/node.h"
#include "platform/store/settings_store.h"
#include "scene_bench.h"

int main(int argc, char** argv) {
    fen::bench::SceneRun run;
    run.name = "home room (`MainRoom`), returning player, glow wandering";
    std::string resources = FENNORA_BENCH_RESOURCE_DIR;
    fen::bench::parseOptions(argc, argv, run, resources);
    fen::bench::startHeadless(resources);

    fen::SettingsStore store;
    store.openInMemory();
    fen::core::keys::useStore(&store);
    auto* gm = fen::core::GameManager::sharedGameManager();
    gm->reset();
    fen::core::routes::clear();
    fen::hub::registerScenes();
    gm->setUserId(3);
    gm->assignPlayerDresses();
    store.setBool("u3_helpOpened", true);  // the help screen was seen on an earlier visit

    run.scene = [] { return fen::sceneWith<fen::hub::MainRoom>(); };
    fen::bench::printHeader();
    fen::bench::printRow(run, fen::bench::measureScene(run));
    fen::core::keys::useStore(nullptr);
    return 0;
}
