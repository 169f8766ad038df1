#pragma once

// Makes the character choice and the wardrobe reachable by name ("CharcterSelect",
// "CustomScreen") from the other folders.
void registerAvatarScenes();
