#pragma once

// Makes the hub's screens reachable by name ("MainRoom") from the other folders.
void registerHubScenes();
