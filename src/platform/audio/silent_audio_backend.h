/*
 * Stands in for a sound device by doing nothing and reporting success.
 */
#pragma once

#include "platform/audio/audio_backend.h"

namespace fen {

// For headless runs, tests and machines without an audio device: accepts everything.
class SilentAudioBackend final : public AudioBackend {
  public:
    const char* name() const override { return "silent"; }

    // Returning false would make Audio log the file as unplayable and forget the track, so true
    // keeps its music state the same as with a working device.
    bool playMusic(const std::filesystem::path&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}

    bool preloadEffect(const std::filesystem::path&) override { return true; }
    bool playEffect(const std::filesystem::path&) override { return true; }
    void unloadEffect(const std::filesystem::path&) override {}
    void setEffectsVolume(float) override {}
};

}  // namespace fen
