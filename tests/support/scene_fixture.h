#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"

namespace fen::test {

// Where a scene test of any folder starts: the built resource folder, a store in memory for
// the persistent keys, a fresh game manager, no routes, a fresh director, and what the game
// tells the host collected as its log lines ("effect Sounds/menu_button.mp3", "music-stop").
// A test registers the routes it needs after SetUp.
struct SceneFixture : ::testing::Test {
    SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> events;

    void SetUp() override {
        Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        store.openInMemory();
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        Director::instance().reset();
        setHostEventSink([this](std::string_view kind, std::string_view arg) {
            events.push_back(arg.empty() ? std::string(kind)
                                         : std::string(kind) + " " + std::string(arg));
        });
    }
    void TearDown() override {
        setHostEventSink(nullptr);
        Director::instance().reset();
        core::routes::clear();
        core::keys::useStore(nullptr);
    }
};

}  // namespace fen::test
