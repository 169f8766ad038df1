#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/game_manager.h"
#include "core/launch_options.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "dashboard/dashboard_scenes.h"
#include "dashboard/user_info.h"
#include "platform/director/director.h"
#include "platform/net/http_client.h"
#include "platform/store/settings_store.h"
#include "test_service.h"

namespace fen::dashboard {

// Dashboard mode against a local service: a store in memory, the game manager reset, the
// shared client with short time-outs, and frames that deliver the service's answers.
struct DashboardFixture : ::testing::Test {
    fen::SettingsStore store;
    fen::test::TestService service;
    core::GameManager* gm = core::GameManager::sharedGameManager();

    void SetUp() override {
        store.openInMemory();
        core::keys::useStore(&store);
        ASSERT_TRUE(service.start());
        fen::core::LaunchOptions::shared().dashboardOverride = service.baseUrl();
        fen::HttpClient::shared().setOptions(
            {std::chrono::milliseconds(1000), std::chrono::milliseconds(1500)});
        gm->reset();
        UserInfo::GetInstance()->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        registerScenes();
    }
    void TearDown() override {
        fen::Director::instance().reset();
        core::routes::clear();
        // Whatever is still on its way belongs to this test; its answers are dropped.
        UserInfo::GetInstance()->reset();
        waitFor([] { return fen::HttpClient::shared().pending() == 0; }, std::chrono::seconds(5));
        fen::core::LaunchOptions::shared().dashboardOverride.clear();
        gm->reset();
        core::keys::useStore(nullptr);
    }

    static void frame() { fen::Director::instance().tick(1.0f / 60); }

    // Runs frames (letting the service answer between them) until `done` or the limit.
    static bool waitFor(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            fen::HttpClient::shared().waitForResponse(std::chrono::milliseconds(10));
            frame();
        }
        return true;
    }
    // Runs frames until nothing is on its way.
    static bool settle() {
        return waitFor([] { return fen::HttpClient::shared().pending() == 0; });
    }
};

}  // namespace fen::dashboard
