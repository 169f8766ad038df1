#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/resource/files.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"
#include "platform/store/settings_store.h"

// A fresh store, game manager and director for each test, with the host's events caught
// and the screens the progress screens lead to standing in as empty named scenes.
struct ProgressFixture : ::testing::Test {
    fen::SettingsStore store;
    GameManager* gm = GameManager::sharedGameManager();
    std::vector<std::string> events;

    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        store.openInMemory();
        progress::useStore(&store);
        gm->reset();
        routes::clear();
        fen::Director::instance().reset();
        for (const char* name : {"MainRoom", "Menu", "TVScreen"}) standIn(name);
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            events.push_back(std::string(kind) + " " + std::string(arg));
        });
    }
    void TearDown() override {
        fen::setHostEventSink(nullptr);
        fen::Director::instance().reset();
        routes::clear();
        progress::useStore(nullptr);
    }

    static void standIn(const std::string& name) {
        routes::add(name, [name] {
            auto s = fen::Scene::create();
            s->setClassName(name);
            return s;
        });
    }
    static void run(std::shared_ptr<fen::Scene> scene) {
        fen::Director::instance().runWithScene(std::move(scene));
        frame();
    }
    static void frame() { fen::Director::instance().tick(1.0f / 60); }
    static void tap(fen::Vec2 p) {
        fen::Director::instance().touchBegan({1, p, p, p});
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
