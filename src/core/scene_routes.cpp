/*
 * Keeps a table from scene names to the factories that build them, and opens scenes through it.
 * replaceWith either builds the new scene first and then swaps it in, or, for names marked as
 * built after leaving, hands the factory to the director. A name without a factory is checked
 * against the game table, to tell a planned screen from a mistake.
 */
#include "core/scene_routes.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <set>

#include "core/game_table.h"
#include "platform/base/log.h"
#include "platform/director/director.h"

namespace fen::core::routes {

namespace {

// Created on first call, so registration does not depend on the order in which globals are
// initialised.
std::map<std::string, Factory>& table() {
    static std::map<std::string, Factory> t;
    return t;
}

std::set<std::string>& builtAfterLeaving() {
    static std::set<std::string> names;
    return names;
}

// Screens other than the games that the code opens before they exist; empty while every
// such screen is built. The games need no line here: the game table names them all.
const std::vector<std::string> kNotBuiltYet = {};

// Unknown names are a programmer's mistake (usually a typo): say so, loudly in debug.
void reportUnknown(const std::string& name) {
    if (isNotBuiltYet(name)) {
        log("ROUTES: [%s] not built yet", name.c_str());
        return;
    }
    log("ROUTES: [%s] not registered", name.c_str());
    assert(false && "routes: no screen is registered under this name (a typo?)");
}

}  // namespace

void add(const std::string& name, Factory factory) {
    // Registering a name again as an ordinary screen also drops its earlier built-after-leaving
    // mark.
    builtAfterLeaving().erase(name);
    table()[name] = std::move(factory);
}

void addPlaceholder(const std::string& name) {
    add(name, [name] {
        auto scene = Scene::create();
        scene->setClassName(name);
        return scene;
    });
}

bool has(const std::string& name) {
    return table().count(name) != 0;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& [name, factory] : table()) out.push_back(name);
    return out;
}

std::shared_ptr<Scene> make(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) {
        reportUnknown(name);
        return nullptr;
    }
    return it->second();
}

void addBuiltAfterLeaving(const std::string& name, Factory factory) {
    add(name, std::move(factory));
    // Must follow add(), which erases the mark.
    builtAfterLeaving().insert(name);
}

bool replaceWith(const std::string& name) {
    // The has() test keeps table()[name] from inserting an empty factory; an unregistered name
    // falls through to make(), which reports it.
    if (builtAfterLeaving().count(name) != 0 && has(name)) {
        Director::instance().replaceSceneWith(table()[name]);
        return true;
    }
    auto scene = make(name);
    if (!scene) return false;
    Director::instance().replaceScene(scene);
    return true;
}

void clear() {
    table().clear();
    builtAfterLeaving().clear();
}

std::vector<std::string> notBuiltYet() {
    std::vector<std::string> out = kNotBuiltYet;
    // The first row of the game table is skipped here and in isNotBuiltYet; the two must keep
    // agreeing on that.
    for (const GameRow& game : gameTable().subspan(1))
        if (!has(game.sceneClass)) out.push_back(game.sceneClass);
    return out;
}

bool isNotBuiltYet(const std::string& name) {
    if (std::find(kNotBuiltYet.begin(), kNotBuiltYet.end(), name) != kNotBuiltYet.end())
        return true;
    return !has(name) && std::any_of(gameTable().begin() + 1, gameTable().end(),
                                     [&](const GameRow& game) { return name == game.sceneClass; });
}

}  // namespace fen::core::routes
