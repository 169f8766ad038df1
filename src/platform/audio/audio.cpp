/*
 * Turns sound requests by resource path into calls on one backend, which starts out silent and is
 * swapped by start() and shutdown(). Play, stop, pause and volume requests go to the host first,
 * before any file is looked up, so even a missing sound is recorded. The track name and pause flag
 * are kept here rather than asked of the backend, and they decide whether a pause or resume is
 * passed on.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/audio/mixer_audio_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/base/log.h"
#include "platform/resource/files.h"

namespace fen {

namespace {
float clampVolume(float volume) {
    // NaN would pass through std::clamp unchanged, since comparisons with it are false, so it
    // becomes silence here.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

std::string volumeText(float volume) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    return text;
}
}  // namespace

Audio::Audio(const Files& files)
    : files_(files), backend_(std::make_unique<SilentAudioBackend>()) {}

Audio::~Audio() = default;

Audio& Audio::shared() {
    static Audio audio(Files::shared());
    return audio;
}

void Audio::start(Output output) {
    std::unique_ptr<AudioBackend> backend;
    if (output == Output::Device) backend = MixerAudioBackend::create();
    // Covers both a request for silence and a device that could not be opened.
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    useBackend(std::move(backend));
}

void Audio::shutdown() {
    useBackend(std::make_unique<SilentAudioBackend>());
}

void Audio::useBackend(std::unique_ptr<AudioBackend> backend) {
    // Only one SDL_mixer device may be open, so the old backend goes first.
    backend_.reset();
    backend_ = std::move(backend);
    // The volumes outlive the backend and are handed to the new one; the music does not carry over
    // and must be started again.
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
    music_.clear();
    paused_ = false;
}

bool Audio::locate(std::string_view path, std::filesystem::path& file) const {
    if (files_.exists(path)) {
        file = *files_.fullPath(path);
        return true;
    }
    logOnce("AUDIO", path);
    return false;
}

void Audio::playMusic(std::string_view path, bool loop) {
    hostEvent("music", path);
    // The old track stops before the lookup, so a missing or undecodable file leaves silence and
    // an empty currentMusic(), not the previous track.
    backend_->stopMusic();
    music_.clear();
    paused_ = false;
    std::filesystem::path file;
    if (!locate(path, file)) return;
    if (!backend_->playMusic(file, loop)) {
        logOnce("AUDIO", path, "cannot be played");
        return;
    }
    // Set only once the backend has accepted the file, so isMusicPlaying() stays false after a
    // failure.
    music_ = path;
}

void Audio::stopMusic() {
    hostEvent("music-stop");
    backend_->stopMusic();
    music_.clear();
    paused_ = false;
}

void Audio::pauseMusic() {
    hostEvent("music-pause");
    if (music_.empty() || paused_) return;
    backend_->pauseMusic();
    paused_ = true;
}

void Audio::resumeMusic() {
    hostEvent("music-resume");
    if (music_.empty() || !paused_) return;
    backend_->resumeMusic();
    paused_ = false;
}

void Audio::playEffect(std::string_view path) {
    hostEvent("effect", path);
    std::filesystem::path file;
    if (!locate(path, file)) return;
    if (!backend_->playEffect(file)) logOnce("AUDIO", path, "cannot be played");
}

void Audio::preloadEffect(std::string_view path) {
    std::filesystem::path file;
    if (!locate(path, file)) return;
    if (!backend_->preloadEffect(file)) logOnce("AUDIO", path, "cannot be played");
}

void Audio::unloadEffect(std::string_view path) {
    // Does not go through locate(), so unloading an unknown path logs nothing.
    if (auto file = files_.fullPath(path)) backend_->unloadEffect(*file);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // The host sees the clamped value: a request for 1.7 is reported as 1.00.
    hostEvent("music-volume", volumeText(musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    hostEvent("effects-volume", volumeText(effectsVolume_));
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace fen
