#pragma once
// Where every game's scene test starts: the built resource folder, an offscreen renderer of
// its own, a fresh game manager, routes and director, and the round's stand-ins
// (round_stand_ins.h). A test seeds the game's random numbers, sets its mode and then calls
// launch(), which runs `Game` on the frame and keeps it as `game`.
//
// Between tests every picture is let go: frames and textures belong to the renderer that
// loaded them, and a next test drawing them on its own renderer would shoot black pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "games/game_frame.h"
#include "platform/audio/audio.h"
#include "platform/director/director.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "progress/report_card_data.h"
#include "round_stand_ins.h"

namespace fen::test {

template <class Game>
struct GameSceneTest : ::testing::Test, RoundStandIns {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    progress::ReportCardData* card = progress::ReportCardData::getInstance();
    std::unique_ptr<fen::Surface> surface;
    std::shared_ptr<Game> game;
    int touchId = 0;

    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        surface = fen::Surface::createOffscreen();
        surface->makeCurrent();
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        installStandIns();
    }
    void TearDown() override {
        game.reset();
        removeStandIns();
        fen::Director::instance().reset();
        core::routes::clear();
        fen::Audio::shared().stopMusic();
        fen::SpriteFrameCache::shared().removeAllSpriteFrames();
        fen::TextureCache::shared().removeAll();
        fen::setCurrentRenderer(nullptr);
        surface.reset();
    }

    // Runs the game as the menu's PLAY does, and lets its first frame pass.
    void launch() {
        fen::Director::instance().runWithScene(fen::sceneWith<Game>());
        tick();
        game = std::static_pointer_cast<Game>(games::GameFrame::running()->self());
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) fen::Director::instance().tick(1.0f / 60);
    }
    // How often the game told the host `line` ("effect Sounds/...", "music-stop").
    int count(const std::string& line) const {
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }
    // With FENNORA_TEST_SHOTS=DIR the test leaves its pictures there for a look.
    void shot(const std::string& name) {
        const char* dir = std::getenv("FENNORA_TEST_SHOTS");
        if (!dir) return;
        fen::Director::instance().draw(surface->context());
        surface->savePNG(std::string(dir) + "/" + name);
        surface->present();
    }
};

}  // namespace fen::test
