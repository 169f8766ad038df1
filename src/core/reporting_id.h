#pragma once

#include <functional>

// The id that score reports carry lives with the dashboard client, which builds on the
// core; the core only publishes it, through this sink the dashboard installs.
namespace fen::core::reporting {

void setUserIdSink(std::function<void(int)> sink);
void publishUserId(int id);
// The last id published (for tests and for a dashboard that attaches late).
int lastUserId();

}  // namespace fen::core::reporting
