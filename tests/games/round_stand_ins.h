#pragma once
// What a game's round meets outside itself, stood in for in scene tests: the result screen
// (a counted empty scene), the pause screen (pauses the clock, as the real one does, and
// goes on RESUME) and the host log (collected as lines).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_routes.h"
#include "games/game_frame.h"
#include "platform/base/log.h"
#include "platform/director/director.h"

namespace fen::test {

struct FakeOverlay : fen::Node {
    FakeOverlay() { fen::Director::instance().pause(); }
    void resume() {
        fen::Director::instance().resume();
        removeFromParent();
    }
};

struct RoundStandIns {
    std::vector<std::string> events;
    int resultScreens = 0;
    std::vector<std::shared_ptr<FakeOverlay>> overlays;

    // After core::routes::clear(): adds the result screen's route and the overlay and log hooks.
    void installStandIns() {
        core::routes::add("ResultScreen", [this] {
            ++resultScreens;
            auto s = fen::Scene::create();
            s->setClassName("ResultScreen");
            return s;
        });
        fen::games::setPauseOverlayMaker([this] {
            auto o = fen::Node::make<FakeOverlay>();
            overlays.push_back(o);
            return o;
        });
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            events.push_back(std::string(kind) + (arg.empty() ? "" : " ") + std::string(arg));
        });
    }
    void removeStandIns() {
        fen::setHostEventSink(nullptr);
        fen::games::setPauseOverlayMaker(nullptr);
    }
};

}  // namespace fen::test
