/*
 * Drives fen::Audio against real files in a temporary folder and checks two outputs: the player's
 * state and the host events that the fixture's sink collects in order. One scripted session is
 * replayed on the silent backend, on SDL_mixer with SDL's dummy driver, and after a device fails
 * to open, so the backends are held to one identical log. The remaining tests capture stderr and
 * check what is printed when a device or a sound is missing. Each test that opens a device sets
 * SDL_AUDIODRIVER before start().
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/resource/files.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// A short mono 16-bit tone, so the mixer has a real file to decode.
std::string toneWav() {
    const std::uint32_t rate = 22050, samples = 2205;
    std::string out;
    // Both helpers emit the low byte first, as WAV requires, whatever the byte order of the host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 2205 samples take 4410 bytes, so 4446 is
    // written for a file of 4454.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    // The sine goes through int16_t first because converting a negative double straight to an
    // unsigned type is undefined. At 22050 Hz the tone is about 439 Hz and lasts 0.1 s.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.125))));
    return out;
}

class AudioTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folders.
        root_ = fs::path(testing::TempDir()) / ("audio_test_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Sounds");
        // Each temporary stream closes at the end of its statement, so the bytes are on disk
        // before a test opens the file.
        std::ofstream(root_ / "Sounds" / "tune.wav", std::ios::binary) << toneWav();
        std::ofstream(root_ / "Sounds" / "click.wav", std::ios::binary) << toneWav();
        // This file exists but holds no usable sound, so it gets past the lookup and fails only
        // when it is loaded.
        std::ofstream(root_ / "Sounds" / "broken.wav", std::ios::binary)
            << "RIFF but nothing after";
        files_.setRoot(root_);
        // An event without an argument is stored as the bare kind, with no trailing space; the
        // expected lists rely on that.
        fen::setHostEventSink([this](std::string_view kind, std::string_view argument) {
            events_.push_back(argument.empty() ? std::string(kind)
                                               : std::string(kind) + " " + std::string(argument));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        fen::setHostEventSink(nullptr);
        fs::remove_all(root_);
    }

    // The same calls and the same host log, whichever backend plays them.
    void playSession(fen::Audio& audio) {
        audio.playMusic("Sounds/tune.wav");
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_TRUE(audio.isMusicPaused());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.preloadEffect("Sounds/click.wav");
        audio.playEffect("Sounds/click.wav");
        audio.playEffect("Sounds/click.wav");
        audio.setMusicVolume(0.25f);
        // The request is above the range: 3.0 is stored, and reported to the host, as 1.0.
        audio.setEffectsVolume(3.0f);
        audio.stopMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_EQ(audio.currentMusic(), "");
        EXPECT_EQ(audio.musicVolume(), 0.25f);
        EXPECT_EQ(audio.effectsVolume(), 1.0f);
        const std::vector<std::string> expected = {"music Sounds/tune.wav",
                                                   "music-pause",
                                                   "music-resume",
                                                   "effect Sounds/click.wav",
                                                   "effect Sounds/click.wav",
                                                   "music-volume 0.25",
                                                   "effects-volume 1.00",
                                                   "music-stop"};
        // The whole log since SetUp is compared, so a test must call this before causing other
        // events. The preload adds no entry, while both plays of the same effect do.
        EXPECT_EQ(events_, expected);
    }

    fs::path root_;
    fen::Files files_;
    std::vector<std::string> events_;
};

TEST_F(AudioTest, SilentOutputStillReportsEveryRequest) {
    fen::Audio audio(files_);
    audio.start(fen::Audio::Output::Silent);
    EXPECT_STREQ(audio.backendName(), "silent");
    playSession(audio);
}

TEST_F(AudioTest, MixerPlaysOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fen::Audio audio(files_);
    audio.start(fen::Audio::Output::Device);
    // This has to stop the test: after a fallback to silence the session below would pass as well,
    // without having touched the mixer.
    ASSERT_STREQ(audio.backendName(), "SDL_mixer");
    playSession(audio);

    testing::internal::CaptureStderr();
    audio.playMusic("Sounds/broken.wav");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("AUDIO: [Sounds/broken.wav] cannot be played"), std::string::npos) << err;
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.shutdown();
}

TEST_F(AudioTest, NoDeviceFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    fen::Audio audio(files_);
    testing::internal::CaptureStderr();
    audio.start(fen::Audio::Output::Device);
    testing::internal::GetCapturedStderr();
    // The environment belongs to the whole process, so the bogus driver is replaced before later
    // tests can inherit it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_STREQ(audio.backendName(), "silent");
    playSession(audio);
}

// ALSA on a machine without a sound card prints a dozen lines of its own before ours; only
// our one line is left (where a card exists nothing is printed at all).
TEST_F(AudioTest, ALSAWithoutASoundCardLeavesOnlyOurOneLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:97", 1);  // a card no machine has
    fen::Audio audio(files_);
    testing::internal::CaptureStderr();
    audio.start(fen::Audio::Output::Device);
    const std::string err = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio.shutdown();
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(AudioTest, MissingOrEscapingSoundIsLoggedOnceAndStillReported) {
    fen::Audio audio(files_);
    testing::internal::CaptureStderr();
    audio.playEffect("Sounds/missing_in_audio_test.mp3");
    audio.playEffect("Sounds/missing_in_audio_test.mp3");
    audio.playMusic("../audio_test_outside.wav");
    const std::string err = testing::internal::GetCapturedStderr();

    // Three requests give two lines, because the repeated effect is logged once. The path that
    // climbs out of the root is worded like a missing file, and start() was never called.
    EXPECT_EQ(err,
              "AUDIO: [Sounds/missing_in_audio_test.mp3] not found\n"
              "AUDIO: [../audio_test_outside.wav] not found\n");
    EXPECT_FALSE(audio.isMusicPlaying());
    const std::vector<std::string> expected = {"effect Sounds/missing_in_audio_test.mp3",
                                               "effect Sounds/missing_in_audio_test.mp3",
                                               "music ../audio_test_outside.wav"};
    EXPECT_EQ(events_, expected);
}

}  // namespace
}  // namespace fen
