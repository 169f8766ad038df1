// Every sound in the resource folder must decode with SDL2_mixer, and the menu music must
// be long enough and loop without a step at its seam.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace fen::test {
namespace {

constexpr int kRate = 44100;

fs::path resource(const std::string& rel) {
    return fs::path(FENNORA_TEST_RESOURCE_DIR) / rel;
}

// Decoded samples of one file, de-interleaved into two channels.
struct Decoded {
    std::vector<int16_t> left, right;
    size_t frames() const { return left.size(); }
};

class SoundFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        // No format changes allowed: chunks then hold exactly this layout.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0)
            << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static bool decode(const fs::path& file, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) return false;
        const size_t frames = chunk->alen / 4;
        std::vector<int16_t> data(frames * 2);
        SDL_memcpy(data.data(), chunk->abuf, frames * 4);
        Mix_FreeChunk(chunk);
        out.left.resize(frames);
        out.right.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            out.left[i] = data[2 * i];
            out.right[i] = data[2 * i + 1];
        }
        return true;
    }
};

int peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(int{v}));
    return p;
}

struct NamedSound {
    std::string path;
    bool music;
};

// Every sound of every folder's table in assets/sounds/recipes (path, effect or music, recipe).
std::vector<NamedSound> namedSounds() {
    std::vector<NamedSound> out;
    const fs::path root = fs::path(FENNORA_SOURCE_DIR) / "assets/sounds/recipes";
    for (const auto& folder : fs::directory_iterator(root)) {
        std::ifstream table(folder.path() / "table.txt");
        std::string line;
        while (std::getline(table, line)) {
            std::istringstream fields(line.substr(0, line.find('#')));
            std::string path, kind;
            if (fields >> path >> kind) out.push_back({path, kind == "music"});
        }
    }
    return out;
}

const std::vector<NamedSound> kNamed = namedSounds();

TEST_F(SoundFiles, EveryFileInTheSoundFolderDecodesToAudibleSound) {
    const fs::path dir = resource("Sounds");
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        Decoded d;
        ASSERT_TRUE(decode(entry.path(), d)) << entry.path() << ": " << Mix_GetError();
        EXPECT_GT(d.frames(), kRate / 50u) << entry.path();
        // A tenth of full scale: real content, not a silent placeholder.
        EXPECT_GT(std::max(peak(d.left), peak(d.right)), 3276) << entry.path();
    }
    ASSERT_GE(kNamed.size(), 2u) << "the sound tables are missing";
    EXPECT_GE(files, static_cast<int>(kNamed.size()));
}

TEST_F(SoundFiles, NamedEffectsAreShortAndStartAndEndInSilence) {
    for (const NamedSound& s : kNamed) {
        if (s.music) continue;
        Decoded d;
        ASSERT_TRUE(decode(resource(s.path), d)) << s.path << ": " << Mix_GetError();
        EXPECT_LT(d.frames(), static_cast<size_t>(2 * kRate)) << s.path;
        // Anything louder than about 1% at either end is heard as a click.
        for (const auto* ch : {&d.left, &d.right}) {
            EXPECT_LT(std::abs(int{ch->front()}), 330) << s.path;
            EXPECT_LT(std::abs(int{ch->back()}), 330) << s.path;
        }
    }
}

TEST_F(SoundFiles, MusicLastsHalfAMinuteAndLoopsWithoutAStep) {
    for (const NamedSound& s : kNamed) {
        if (!s.music) continue;
        Mix_Music* music = Mix_LoadMUS(resource(s.path).c_str());
        ASSERT_NE(music, nullptr) << s.path << ": " << Mix_GetError();
        EXPECT_GE(Mix_MusicDuration(music), 30.0) << s.path;
        Mix_FreeMusic(music);

        Decoded d;
        ASSERT_TRUE(decode(resource(s.path), d)) << s.path << ": " << Mix_GetError();
        ASSERT_GE(d.frames(), static_cast<size_t>(30 * kRate)) << s.path;
        // Across the seam (last sample to first) the wave may move no more than it does
        // between neighbouring samples on either side of it, plus coding noise.
        for (const auto* ch : {&d.left, &d.right}) {
            const std::vector<int16_t>& x = *ch;
            const size_t n = x.size();
            int local = 0;
            for (size_t i = 1; i < 8; ++i) {
                local = std::max(local, std::abs(x[i] - x[i - 1]));
                local = std::max(local, std::abs(x[n - i] - x[n - i - 1]));
            }
            const int seam = std::abs(x[0] - x[n - 1]);
            EXPECT_LE(seam, 2 * local + 400)
                << s.path << ": seam step " << seam << ", nearby " << local;
        }
    }
}

}  // namespace
}  // namespace fen::test
