#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace fen {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;  // 0..1
};

// What an emitter is made of, as our particle description file holds it (docs/formats.md):
// the game names an effect by a path and the look of the effect lives in the file.
struct ParticleDescription {
    std::string texture;  // resource path (the file writes it relative to its own folder)
    int totalParticles = 100;
    float emissionRate = 10;  // particles a second; 0 = totalParticles / life
    float duration = -1;      // seconds of emission; -1 forever
    float life = 1, lifeVar = 0;
    float startSize = 16, startSizeVar = 0;
    float endSize = -1;  // -1: keeps the start size
    ParticleColor startColor, startColorVar{0, 0, 0, 0};
    bool hasEndColor = false;  // false: keeps the start colour
    ParticleColor endColor, endColorVar{0, 0, 0, 0};
    Vec2 posVar;
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float angle = 90, angleVar = 0;
    bool autoRemoveOnFinish = false;
};

struct ParticleDescriptionError {
    int line = 0;
    std::string what;
};

// Parses a whole description; `folder` is the file's folder in the resource tree ("" or
// ending in '/'), which the texture path is relative to. On failure names the first bad line.
std::optional<ParticleDescription> parseParticleDescription(
    std::string_view text, std::string_view folder, ParticleDescriptionError* error = nullptr);

// Reads the description at a resource path. A missing or broken file is logged once
// ("PARTICLES: [path] ...") and gives nothing.
std::optional<ParticleDescription> loadParticleDescription(const std::string& path);

}  // namespace fen
