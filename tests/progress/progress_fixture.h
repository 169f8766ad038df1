/*
 * Gives the progress tests a known starting state and short helpers to run a scene, step frames,
 * tap and look up host events. SetUp connects the store to core::keys and clears the game manager,
 * routes and Director, which outlive a single test; TearDown disconnects them again. A derived
 * fixture that overrides either method has to call the base version, or state leaks between tests.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/scene/node.h"
#include "platform/store/settings_store.h"

namespace fen::progress {

// A fresh store, game manager and director for each test, with the host's events caught
// and the screens the progress screens lead to standing in as empty named scenes.
// With FENNORA_TEST_SHOTS=DIR set, `shot(NAME)` writes what the screen shows to DIR/NAME.png.
struct ProgressFixture : ::testing::Test {
    // core::keys holds a plain pointer to this member, so TearDown clears that pointer before the
    // fixture is destroyed.
    fen::SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> events;
    std::unique_ptr<fen::Surface> surface;

    void SetUp() override {
        if (const char* dir = std::getenv("FENNORA_TEST_SHOTS"); dir && *dir) {
            SDL_Init(0);
            surface = fen::Surface::createOffscreen(1024, 600);
            // When no surface could be made the tests still run, and shot does nothing.
            if (surface) surface->makeCurrent();
        }
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        store.openInMemory();
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        // Has to come after routes::clear, which would remove the placeholders again.
        for (const char* name : {"MainRoom", "Menu", "TVScreen"}) standIn(name);
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            // Kind and argument are joined by a space, as in "effect Sounds/menu_button.mp3". The
            // views are copied because they need not outlive the call.
            events.push_back(std::string(kind) + " " + std::string(arg));
        });
    }
    void TearDown() override {
        // The sink captures this, so it goes first, before the resets below could raise an event.
        fen::setHostEventSink(nullptr);
        fen::Director::instance().reset();
        core::routes::clear();
        core::keys::useStore(nullptr);
        if (surface) {
            // Textures belong to the surface's context and must be released while it still exists.
            fen::TextureCache::shared().removeAll();
            surface.reset();
        }
    }

    void shot(const std::string& name) {
        if (!surface) return;
        fen::Director::instance().draw(surface->context());
        // getenv cannot return null here: the surface exists only if the variable was set.
        surface->savePNG(std::string(std::getenv("FENNORA_TEST_SHOTS")) + "/" + name + ".png");
    }

    static void standIn(const std::string& name) { core::routes::addPlaceholder(name); }
    static void run(std::shared_ptr<fen::Scene> scene) {
        fen::Director::instance().runWithScene(std::move(scene));
        frame();
    }
    static void frame() { fen::Director::instance().tick(1.0f / 60); }
    static void tap(fen::Vec2 p) {
        fen::Director::instance().touchBegan({1, p, p, p});
        // A frame between press and release, and one after it, lets the screen react to each
        // before the test looks at it.
        frame();
        fen::Director::instance().touchEnded({1, p, p, p});
        frame();
    }
    static std::string running() {
        auto* scene = fen::Director::instance().runningScene();
        return scene ? scene->className() : std::string();
    }
    bool sawEvent(const std::string& e) const {
        for (const auto& x : events)
            if (x == e) return true;
        return false;
    }
};

}  // namespace fen::progress
