// Every sheet in the resource folder reads in our format, with its frames inside their textures;
// every particle description (also under a .plist path) reads, with its texture beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/render/particle_description.h"
#include "resource_index.h"
#include "sheet_check.h"

namespace fen::test {
namespace {

namespace fs = std::filesystem;
using fen::test::checkSheet;
using fen::test::filesBelow;
using fen::test::readRegistry;

const fs::path kResources = FENNORA_TEST_RESOURCE_DIR;
const fs::path kSources = FENNORA_SOURCE_DIR;

// A file that is empty or can't be opened gives an empty string, so plists counts it as a sheet
// and checkSheet then reports it.
std::string firstLine(const fs::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
}

// The .plist paths are sheets or particle descriptions, told apart by their first line.
std::set<std::string> plists(const std::set<std::string>& files, bool particles) {
    // Comparing the marker test with particles lets one loop serve both kinds: true keeps the
    // files with the marker, false keeps the others. A .plist with an unknown first line therefore
    // lands among the sheets, where its header is reported.
    std::set<std::string> out;
    for (const auto& f : files)
        if (f.size() > 6 && f.compare(f.size() - 6, 6, ".plist") == 0 &&
            (firstLine(kResources / f) == "fennora-particles 1") == particles)
            out.insert(f);
    return out;
}
std::set<std::string> sheetsIn(const std::set<std::string>& files) {
    return plists(files, false);
}

TEST(ParticleDescriptions, EachReadsAndItsTextureExists) {
    const auto descriptions = plists(filesBelow(kResources), true);
    // Naming one known description also keeps the test from passing on an empty set.
    ASSERT_TRUE(descriptions.count("GarbageMenace/SpinningPeas.plist"))
        << "the gas cloud is missing";
    for (const auto& path : descriptions) {
        std::ifstream in(kResources / path);
        // The extra parentheses around the first argument stop the line from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // The second argument is the folder with its slash, here "GarbageMenace/" for the path
        // above. With no slash, rfind gives npos, and npos + 1 wraps to 0, so the prefix is empty.
        fen::ParticleDescriptionError error;
        const auto d =
            fen::parseParticleDescription(text, path.substr(0, path.rfind('/') + 1), &error);
        ASSERT_TRUE(d) << path << " line " << error.line << ": " << error.what;
        EXPECT_TRUE(fs::exists(kResources / d->texture)) << path << ": " << d->texture;
    }
}

TEST(SheetFrames, EverySheetIsSoundAndFrameNamesAreUnique) {
    const auto sheets = sheetsIn(filesBelow(kResources));
    ASSERT_FALSE(sheets.empty()) << "no sheet in " << kResources;
    std::map<std::string, std::string> owner;  // the frame cache is one namespace
    for (const auto& sheet : sheets) {
        const auto report = checkSheet(kResources / sheet);
        for (const auto& p : report.problems) ADD_FAILURE() << sheet << ": " << p;
        for (const auto& f : report.frames) {
            // emplace leaves an existing entry alone, so on a clash the iterator still names the
            // sheet that claimed the frame first. A name repeated within one sheet fails too, with
            // that sheet printed twice.
            const auto [it, fresh] = owner.emplace(f.name, sheet);
            EXPECT_TRUE(fresh) << "frame " << f.name << " is in both " << it->second << " and "
                               << sheet;
        }
    }
}

TEST(SheetFrames, RegisteredFramesAreInTheirSheets) {
    const auto registry = readRegistry(kSources / "assets/art/registry");
    ASSERT_FALSE(registry.frames.empty());
    std::map<std::string, std::set<std::string>> frames;
    for (const auto& [sheet, name] : registry.frames) {
        // Each sheet is parsed once, when its first registered frame comes up. Its problems are
        // ignored here because the test above reports them; an unreadable sheet leaves an empty
        // set, so its registered frames fail below.
        if (frames.count(sheet) == 0) {
            auto& names = frames[sheet];
            for (const auto& f : checkSheet(kResources / sheet).frames) names.insert(f.name);
        }
        EXPECT_EQ(frames[sheet].count(name), 1u) << name << " is not in " << sheet;
    }
}

// The checker on a small hand-made sheet: a frame past the texture's edge and a missing texture.
TEST(SheetFrames, CheckerReportsFramesOutsideAndMissingTextures) {
    const fs::path dir = fs::temp_directory_path() / "fennora_sheet_fixture";
    fs::create_directories(dir);
    {
        // a PNG header is all the checker reads: 40 x 20 pixels
        const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                       'I',  'H', 'D', 'R', 0,    0,    0,    40,   0, 0, 0, 20};
        // The unnamed streams are destroyed at the end of their statements, which closes the files
        // before checkSheet opens them.
        std::ofstream(dir / "t.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png), sizeof png);
        // Frame b.png starts at 20 and is 21 wide, so it ends at 41, one past the 40-pixel edge,
        // while a.png ends at 20 and fits.
        std::ofstream(dir / "s.plist")
            << "fennora-sheet 1\ntexture t.png\nframe a.png 0 0 20 20\n"
               "frame b.png 20 0 21 20\ntexture gone.png\nframe c.png 0 0 1 1\n";
    }
    const auto report = checkSheet(dir / "s.plist");
    // Cleaned up before the assertions, since a failed ASSERT returns at once and would leave the
    // folder behind. The report holds its own strings and doesn't need the files.
    fs::remove_all(dir);
    // All three frames are listed, b.png despite its problem and c.png despite its missing
    // texture.
    ASSERT_EQ(report.frames.size(), 3u);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_NE(report.problems[0].find("b.png lies outside its 40x20"), std::string::npos)
        << report.problems[0];
    EXPECT_NE(report.problems[1].find("gone.png is missing"), std::string::npos)
        << report.problems[1];
}

}  // namespace
}  // namespace fen::test
