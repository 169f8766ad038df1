#include "core/scene_routes.h"

#include <map>

#include "platform/scene/director.h"
#include "platform/scene/node.h"

namespace routes {

namespace {
std::map<std::string, Factory>& table() {
    static std::map<std::string, Factory> t;
    return t;
}
}  // namespace

void add(const std::string& name, Factory factory) { table()[name] = std::move(factory); }

bool has(const std::string& name) { return table().count(name) != 0; }

std::shared_ptr<fen::Scene> make(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
}

bool replaceWith(const std::string& name) {
    auto scene = make(name);
    if (!scene) return false;
    fen::Director::instance().replaceScene(scene);
    return true;
}

void clear() { table().clear(); }

}  // namespace routes
