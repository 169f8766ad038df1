#pragma once

#include <cstddef>
#include <filesystem>

namespace fen {

// What plays the sounds. Paths are absolute and known to exist; a false return means
// the file could not be decoded.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;

    virtual bool playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual bool preloadEffect(const std::filesystem::path& file) = 0;
    virtual bool playEffect(const std::filesystem::path& file) = 0;
    virtual void unloadEffect(const std::filesystem::path& file) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // Effects kept decoded, and their samples' bytes (what the memory report shows).
    virtual size_t effectsHeld() const { return 0; }
    virtual size_t effectBytes() const { return 0; }
};

}  // namespace fen
