#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_backend.h"

namespace fen {

class Files;

// One looping music track and sound effects, by resource path. Every request is
// reported to the host ("music PATH", "music-stop", "music-pause", "music-resume",
// "effect PATH", "music-volume V", "effects-volume V") whether or not a device plays it,
// so headless runs log the same lines.
class Audio {
  public:
    enum class Output { Device, Silent };

    explicit Audio(const Files& files);
    ~Audio();

    // Reads the shared resource folder.
    static Audio& shared();

    // Device falls back to silence when no audio device can be opened.
    void start(Output output);
    void shutdown();
    const char* backendName() const { return backend_->name(); }
    const AudioBackend& backend() const { return *backend_; }
    // For tests: a backend of the caller's choosing.
    void useBackend(std::unique_ptr<AudioBackend> backend);

    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return !music_.empty() && !paused_; }
    bool isMusicPaused() const { return !music_.empty() && paused_; }
    // The track playing or paused; empty when none.
    const std::string& currentMusic() const { return music_; }

    void playEffect(std::string_view path);
    void preloadEffect(std::string_view path);
    void unloadEffect(std::string_view path);

    // 0..1; out-of-range values are clamped.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

  private:
    // The absolute path of a sound that exists; logs a missing one once.
    bool locate(std::string_view path, std::filesystem::path& file) const;

    const Files& files_;
    std::unique_ptr<AudioBackend> backend_;
    std::string music_;
    bool paused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace fen
