#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fen {
class Scene;
}

// Scenes that live in folders the core must not depend on (the games, the result
// screen) register a factory here at start-up; the core opens them by name. A name
// nobody registered yet opens nothing, so the caller stays on its scene.
namespace routes {

using Factory = std::function<std::shared_ptr<fen::Scene>()>;

void add(const std::string& name, Factory factory);
bool has(const std::string& name);
// Replaces the running scene without a transition; false when the name is unknown.
bool replaceWith(const std::string& name);
std::shared_ptr<fen::Scene> make(const std::string& name);
void clear();

}  // namespace routes
