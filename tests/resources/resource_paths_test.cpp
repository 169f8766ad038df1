// Every resource that the code or the art registry names is in the built resource folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resource_index.h"

namespace fen::test {
namespace {

using fen::test::filesBelow;
using fen::test::readRegistry;
using fen::test::resourceLiterals;
using fen::test::resourceLiteralsBelow;

const std::filesystem::path kResources = FENNORA_TEST_RESOURCE_DIR;
const std::filesystem::path kSources = FENNORA_SOURCE_DIR;

TEST(ResourcePaths, EveryPathTheCodeNamesExists) {
    const auto existing = filesBelow(kResources);
    ASSERT_FALSE(existing.empty()) << "no resource folder at " << kResources;
    std::string missing;
    for (const auto& named : resourceLiteralsBelow(kSources / "src")) {
        // printf patterns are expanded in the art registry, checked below
        if (named.path.find('%') != std::string::npos) continue;
        if (existing.count(named.path) == 0)
            missing += "  " + named.path + "  (" + named.origin + ")\n";
    }
    EXPECT_TRUE(missing.empty()) << "named in the code but missing from " << kResources << ":\n"
                                 << missing;
}

TEST(ResourcePaths, EveryRegisteredPictureExists) {
    const auto existing = filesBelow(kResources);
    const auto registry = readRegistry(kSources / "assets/art/registry");
    ASSERT_GT(registry.files.size(), 100u) << "the art registry is missing or nearly empty";
    std::string missing;
    for (const auto& path : registry.files)
        if (existing.count(path) == 0) missing += "  " + path + "\n";
    EXPECT_TRUE(missing.empty()) << "registered but missing from " << kResources << ":\n"
                                 << missing;
}

// The scanner itself: literals in comments, joined fragments and system fonts are not names;
// patterns and upper-case extensions are kept.
// A newcomer's first build once wrote the emoji package into the source tree.
TEST(ResourcePaths, ThePipelineFetchesItsPackagesIntoTheBuildFolderNotTheSources) {
    EXPECT_FALSE(std::filesystem::exists(kSources / "assets" / "art" / "node_modules"));
    EXPECT_TRUE(std::filesystem::exists(kResources.parent_path() / "npm-packages" / "node_modules" /
                                        "@iconify-json" / "fluent-emoji-flat" / "icons.json"));
}

TEST(ResourcePaths, ScannerFindsLiteralsNotComments) {
    const std::string code =
        "// \"old/ignored.png\"\n"
        "auto a = \"Menu/menu_story_base.png\"; char q = '\"';\n"
        "/* \"Sounds/commented.mp3\" */ auto b = \"Sounds/menu_button.mp3\";\n"
        "auto c = \"GameTitles/Title_Game_%d.png\"; auto d = \"Arial\"; auto e = "
        "\"black_patch_small.PNG\";\n"
        "auto f = folder + \"/Custom_char.png\"; auto g = "
        "systemFile(\"LiberationSans-Regular.ttf\");\n";
    const auto found = resourceLiterals(code, "x.cpp");
    std::set<std::string> paths;
    for (const auto& f : found) paths.insert(f.path);
    EXPECT_EQ(paths,
              (std::set<std::string>{"Menu/menu_story_base.png", "Sounds/menu_button.mp3",
                                     "GameTitles/Title_Game_%d.png", "black_patch_small.PNG"}));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().origin, "x.cpp:2");
}

}  // namespace
}  // namespace fen::test
