#pragma once

namespace fen::dashboard {
// Dashboard mode at start-up: hands the core the sinks for the account id and the score
// reports, registers the dashboard screens with the scene routes and, in dashboard mode,
// sends the score reports still waiting from an earlier run. The host calls it once.
void registerScenes();

}  // namespace fen::dashboard
