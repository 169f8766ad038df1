#include "assessment/assessment_scenes.h"

#include "assessment/pre_test.h"
#include "core/scene_routes.h"
#include "platform/scene/node.h"

void registerAssessmentScenes() {
    routes::add("PreTest", [] { return PreTest::scene(); });
}
