/*
 * Adds the PreTest type to the scene routes, from which screens are opened.
 */
#include "assessment/assessment_scenes.h"

#include "assessment/pre_test.h"
#include "core/scene_routes.h"

namespace fen::assessment {

void registerScenes() {
    core::routes::add<PreTest>();
}

}  // namespace fen::assessment
