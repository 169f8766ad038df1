#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

// Scenes are opened by their class name, so a folder can open a screen of a folder it must
// not depend on (the core opens the games and the result screen, the profiles open the
// room). Each folder registers its screens in its registerScenes(), which the host calls
// at start-up.
namespace fen::core::routes {

using Factory = std::function<std::shared_ptr<Scene>()>;

void add(const std::string& name, Factory factory);
// The usual case: the screen layer T (with T::kClassName and T::create()) as a scene.
template <class T>
void add() {
    add(T::kClassName, [] { return sceneWith<T>(); });
}
// A large screen that replaceWith builds only once the running one has left and let its
// pictures go (Director::replaceSceneWith), so the two never hold their pictures at once:
// for screens whose building reads nothing the leaving one still changes (the home room
// and the TV, which every way in opens as the caller's last step).
void addBuiltAfterLeaving(const std::string& name, Factory factory);
template <class T>
void addBuiltAfterLeaving() {
    addBuiltAfterLeaving(T::kClassName, [] { return sceneWith<T>(); });
}
// An empty scene that only carries `name`: a stand-in for tests of one folder.
void addPlaceholder(const std::string& name);

bool has(const std::string& name);
// Every registered name, in order.
std::vector<std::string> names();
// Replaces the running scene without a transition. A name nobody registered is a
// programmer's mistake: it logs "ROUTES: [name] not registered", fails in debug builds,
// and otherwise stays on the running scene (false). A name on the not-built-yet list only
// logs and stays.
bool replaceWith(const std::string& name);
// The scene registered under `name`; null (with the same log and debug failure) otherwise.
std::shared_ptr<Scene> make(const std::string& name);
void clear();

// Screens the code already opens but that no folder builds yet: every game of the game table
// whose scene is not registered, and the names listed in kNotBuiltYet (scene_routes.cpp),
// which a folder takes off as it builds one. The route test fails while a built screen is
// still listed, and for any name the code opens that is neither built nor planned.
std::vector<std::string> notBuiltYet();
bool isNotBuiltYet(const std::string& name);

}  // namespace fen::core::routes
