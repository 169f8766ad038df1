#pragma once

// Makes the test screen reachable by name ("PreTest") from the other folders.
void registerAssessmentScenes();
