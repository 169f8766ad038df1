#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>

#include "platform/base/log.h"

namespace fen {

namespace {
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// ALSA is SDL's to load; we only reach its error hook, through the library SDL loads too,
// so nothing here links against it and a system without it is fine.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa(bool quiet) {
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(quiet ? &ignoreAlsaError : nullptr);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::create() {
    // ALSA prints a dozen lines of its own when there is no sound card; our one line below
    // says it all, so its printing is off while the device is tried and stays off on failure.
    quietAlsa(true);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("AUDIO: no audio device (%s); sound is off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("AUDIO: cannot open the audio device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    quietAlsa(false);
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    Mix_HaltChannel(-1);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::playMusic(const std::filesystem::path& file, bool loop) {
    stopMusic();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) return false;
    Mix_ResumeMusic();  // a pause of the previous track must not hold the new one
    return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void MixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}
void MixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}
void MixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* MixerAudioBackend::chunk(const std::filesystem::path& file) {
    auto it = chunks_.find(file.string());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (loaded) chunks_.emplace(file.string(), loaded);
    return loaded;
}

bool MixerAudioBackend::preloadEffect(const std::filesystem::path& file) {
    return chunk(file) != nullptr;
}

bool MixerAudioBackend::playEffect(const std::filesystem::path& file) {
    Mix_Chunk* loaded = chunk(file);
    if (!loaded) return false;
    // Every channel busy is not a fault: the effect is just not heard.
    Mix_PlayChannel(-1, loaded, 0);
    return true;
}

void MixerAudioBackend::unloadEffect(const std::filesystem::path& file) {
    auto it = chunks_.find(file.string());
    if (it == chunks_.end()) return;
    Mix_FreeChunk(it->second);  // halts any channel still playing it
    chunks_.erase(it);
}

size_t MixerAudioBackend::effectBytes() const {
    size_t total = 0;
    for (const auto& entry : chunks_) total += entry.second->alen;
    return total;
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace fen
