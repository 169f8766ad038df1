/*
 * Checks how fen::Files maps relative paths onto a root folder, using a real tree with one file
 * inside the root and one beside it. Reads must return the exact bytes, and a path that is refused
 * or names no file must give an empty optional.
 */
#include "platform/resource/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fen {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
  protected:
    void SetUp() override {
        base_ = fs::path(testing::TempDir()) / ("files_test_" + std::to_string(::getpid()));
        fs::create_directories(base_ / "res" / "Sounds");
        write(base_ / "outside.txt", "secret");
        // The explicit length keeps the zero byte, at which a plain C string would end; together
        // with 0xff it shows that reading is binary.
        write(base_ / "res" / "Sounds" / "a.bin", std::string("a\0b\xff", 4));
        files_.setRoot(base_ / "res");
    }
    void TearDown() override { fs::remove_all(base_); }

    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path base_;
    fen::Files files_;
};

TEST_F(FilesTest, ReadsWholeFilesByRelativePath) {
    EXPECT_EQ(files_.fullPath("Sounds/a.bin"), base_ / "res" / "Sounds" / "a.bin");
    EXPECT_TRUE(files_.exists("Sounds/a.bin"));
    EXPECT_EQ(files_.readAll("Sounds/a.bin"), std::string("a\0b\xff", 4));
    EXPECT_EQ(files_.readAll("./Sounds/a.bin"), std::string("a\0b\xff", 4));

    EXPECT_FALSE(files_.exists("Sounds/none.bin"));
    EXPECT_EQ(files_.readAll("Sounds/none.bin"), std::nullopt);
    EXPECT_FALSE(files_.exists("Sounds"));  // a folder is not a file
    EXPECT_EQ(files_.readAll("Sounds"), std::nullopt);
}

// Paths come from data files; none of these may reach outside the resource folder,
// even where a file is waiting there.
TEST_F(FilesTest, RefusesPathsThatLeaveTheFolder) {
    // Any ".." component is refused, even in "Sounds/..", which resolves to the root itself. The
    // last entry has a zero byte after 12 characters, where a C file call would stop and open the
    // real a.bin.
    const std::string refused[] = {
        "",
        "../outside.txt",
        "Sounds/../../outside.txt",
        "..",
        "Sounds/..",
        "/etc/passwd",
        (base_ / "outside.txt").string(),
        std::string("Sounds/a.bin\0x", 14),
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(fen::Files::isSafeRelative(path));
        EXPECT_EQ(files_.fullPath(path), std::nullopt);
        EXPECT_FALSE(files_.exists(path));
        EXPECT_EQ(files_.readAll(path), std::nullopt);
    }
    // Dots are refused only when ".." is a whole component. The check looks at the text alone,
    // since none of these files exist.
    for (const char* path : {"a.png", "Sounds/x.mp3", "..a/b", "a../b", "a/.../b", "a/./b"}) {
        EXPECT_TRUE(fen::Files::isSafeRelative(path)) << path;
    }
}

}  // namespace
}  // namespace fen
