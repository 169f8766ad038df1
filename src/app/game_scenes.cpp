#include "app/game_scenes.h"

#include "assessment/assessment_scenes.h"
#include "dashboard/dashboard_scenes.h"
#include "hub/hub_scenes.h"
#include "profiles/profile_scenes.h"
#include "progress/progress_scenes.h"

namespace fen::app {

void registerGameScenes() {
    // One line per folder with screens; the games come from their list.
    profiles::registerScenes();
    hub::registerScenes();
    progress::registerScenes();
    assessment::registerScenes();
    dashboard::registerScenes();
    registerGameFolders();
}

}  // namespace fen::app
