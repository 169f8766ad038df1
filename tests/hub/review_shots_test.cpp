// Pictures of the game menu's pages, the pause overlay, settings and credits for a person
// to look at; not a check. Run with
//   FENNORA_TEST_SHOTS=DIR menu_screens_test --gtest_also_run_disabled_tests
//   --gtest_filter='*Review*'
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "hub/hub_scenes.h"
#include "hub/menu.h"
#include "hub/pause_screen.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"

namespace fen::hub {
namespace {

// The director, the game manager, the routes and the texture cache are shared by the whole
// process, so SetUp and TearDown put them back around each test. The store and the surface belong
// to the fixture and are new for each one.
struct Review : ::testing::Test {
    fen::SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::unique_ptr<fen::Surface> surface;
    std::filesystem::path dir;

    void SetUp() override {
        // A failed ASSERT here skips the test body, but TearDown still runs, with surface possibly
        // null.
        ASSERT_EQ(SDL_Init(0), 0);
        const char* to = std::getenv("FENNORA_TEST_SHOTS");
        // Without the variable the pictures go to fennora-shots in the system's temporary
        // directory.
        dir = to ? to : std::filesystem::temp_directory_path() / "fennora-shots";
        std::filesystem::create_directories(dir);
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        surface = fen::Surface::createOffscreen(1024, 600);
        ASSERT_TRUE(surface);
        surface->makeCurrent();
        store.openInMemory();
        // The keys are given a plain pointer to the fixture's store, so TearDown must take it back
        // before the fixture is destroyed.
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        registerScenes();
    }
    void TearDown() override {
        // Scenes and cached textures go first, while the surface they were drawn on still exists.
        fen::Director::instance().reset();
        fen::TextureCache::shared().removeAll();
        core::routes::clear();
        core::keys::useStore(nullptr);
        surface.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) fen::Director::instance().tick(1.0f / 60);
    }
    // Draws the scene as it stands, without advancing time, so a change has to be followed by
    // frames() before its picture is taken.
    void shot(const std::string& name) {
        fen::Director::instance().draw(surface->context());
        surface->savePNG((dir / (name + ".png")).string());
    }
    void tap(fen::Vec2 p) {
        fen::Director::instance().touchBegan({1, p, p, p});
        frames(1);
        fen::Director::instance().touchEnded({1, p, p, p});
        frames(1);
    }
    std::shared_ptr<Menu> openMenu(int group, int game, bool exited) {
        // Group, game and the exited flag are set before the Menu is built, so it can read them
        // from its first moment. The cast below relies on sceneWith making the Menu the scene's
        // first child.
        gm->setGroupArr(group);
        gm->setGameID(game);
        gm->exitedFromGame = exited;
        fen::Director::instance().runWithScene(fen::sceneWith<Menu>());
        frames(2);
        return std::static_pointer_cast<Menu>(
            fen::Director::instance().runningScene()->children().front());
    }
};

TEST_F(Review, DISABLED_MenuPages) {
    store.setString("userName_1_2", "Ana");
    store.setString("userName_2_2", "Benjamin");
    // 70 comes twice and 10 last, so the high-score page gets a tie and attempts that are not in
    // order of score.
    for (int s : {40, 70, 70, 10}) core::keys::appendGameAttempt(2, 1, s, s == 70 ? 2 : 1);
    struct Shown {
        int group, game;
        const char* name;
    };
    // Each entry yields four pictures plus one for each instruction page. The handlers are called
    // directly, so no button positions are needed.
    for (Shown m : {Shown{2, 1, "landscape"}, Shown{1, 3, "portrait"}, Shown{3, 8, "portrait8"},
                    Shown{2, 6, "landscape6"}}) {
        auto menu = openMenu(m.group, m.game, false);
        shot(std::string("menu_story_") + m.name);
        menu->storyBtnClicked();
        frames(1);
        shot(std::string("menu_selection_") + m.name);
        menu->playBtnClicked();
        frames(1);
        for (int page = 1; page <= menu->instructPageCount(); ++page) {
            shot(std::string("menu_instructions_") + m.name + "_" + std::to_string(page));
            // Also called after the last page has been saved; the count ends the loop, not the
            // menu.
            menu->showImg_next();
            frames(1);
        }
        menu->backClicked();
        // No frame runs between the two clicks, so the page passed on the way is not drawn.
        menu->hsBtnClicked();
        frames(1);
        shot(std::string("menu_highscore_") + m.name);
        menu->backClicked();
        menu->exitBtnClicked();
        frames(1);
        shot(std::string("menu_quit_") + m.name);
    }
}

TEST_F(Review, DISABLED_PauseOverGames) {
    for (int game : {1, 3}) {
        // Must come first: the orientation and the background path below are read from the game
        // manager.
        gm->setGameID(game);
        auto scene = fen::Scene::create();
        auto layer = fen::Node::make<fen::Layer>();
        // The quarter turn takes a point (x, y) of the layer to (1024 - y, x) on the screen. The
        // portrait background at (300, 512) so lands on (512, 300), the same centre as the
        // landscape one.
        if (gm->isPortraitGame) {
            layer->setAnchorPoint({0, 0});
            layer->setPosition(1024, 0);
            layer->setRotation(-90);
        }
        auto bg = fen::Sprite::create(gm->getBgPath());
        bg->setPosition(gm->isPortraitGame ? fen::Vec2{300, 512} : fen::Vec2{512, 300});
        layer->addChild(bg);
        scene->addChild(layer);
        fen::Director::instance().runWithScene(scene);
        frames(2);
        PauseScreen::showOn(*layer);
        frames(2);
        shot(std::string("pause_") + (gm->isPortraitGame ? "portrait" : "landscape"));
        // Closes this pause before the next round puts another one up.
        PauseScreen::current()->resumeGame();
        frames(1);
    }
}

}  // namespace

}  // namespace fen::hub
