/*
 * Plays through an SDL_mixer device that create() opens and the destructor closes. The constructor
 * is private, so an instance exists only once the device is open. Preloading and playing an effect
 * share chunk(), which decodes a file on first use.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

// Declared here so that including this header does not pull in the SDL headers.
struct _Mix_Music;
struct Mix_Chunk;

namespace fen {

// SDL2_mixer: one music stream and a cache of decoded effect chunks.
class MixerAudioBackend final : public AudioBackend {
  public:
    // Nothing when no audio device can be opened.
    static std::unique_ptr<MixerAudioBackend> create();
    ~MixerAudioBackend() override;

    const char* name() const override { return "SDL_mixer"; }

    bool playMusic(const std::filesystem::path& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::filesystem::path& file) override;
    bool playEffect(const std::filesystem::path& file) override;
    void unloadEffect(const std::filesystem::path& file) override;
    void setEffectsVolume(float volume) override;
    size_t effectsHeld() const override { return chunks_.size(); }
    size_t effectBytes() const override;

  private:
    MixerAudioBackend() = default;
    Mix_Chunk* chunk(const std::filesystem::path& file);

    // Owned; null when no track is loaded.
    _Mix_Music* music_ = nullptr;
    // Owned chunks by file path. A failed load is not stored, so the next request tries the file
    // again.
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace fen
