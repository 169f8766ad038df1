#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Width and height from a PNG's header, or {0, 0} when it is not a PNG.
std::array<unsigned, 2> pngSize(const fs::path& p) {
    const std::string s = readText(p);
    if (s.size() < 24 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be = [&](size_t at) {
        unsigned v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
        return v;
    };
    return {be(16), be(20)};
}

// The real program as a child process in a folder of its own, talking over pipes.
class Program {
  public:
    Program(const fs::path& dir, std::vector<std::string> args) : dir_(dir) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        const std::string err = (dir / "stderr.txt").string();
        std::vector<std::string> argv = {FENNORA_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(e, 2);
            close(in[1]);
            close(out[0]);
            if (chdir(dir.c_str()) != 0) _exit(127);
            std::vector<char*> cargs;
            for (auto& a : argv) cargs.push_back(a.data());
            cargs.push_back(nullptr);
            execv(cargs[0], cargs.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild_ = fdopen(in[1], "w");
        fromChild_ = fdopen(out[0], "r");
    }
    ~Program() {
        if (pid_ > 0) finish();
    }

    void send(const std::string& line) {
        std::fputs((line + "\n").c_str(), toChild_);
        std::fflush(toChild_);
    }
    // Standard output up to a line holding only ".", without that line.
    std::string readUntilDot() {
        std::string block;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, fromChild_)) {
            if (std::string(buf) == ".\n") return block;
            block += buf;
        }
        return block + "(end of output)";
    }
    // Closes standard input, reads what is left of the output, and waits for the exit status.
    int finish() {
        if (toChild_) std::fclose(toChild_);
        toChild_ = nullptr;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, fromChild_)) > 0) out_.append(buf, n);
        std::fclose(fromChild_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    const std::string& output() const { return out_; }
    std::string errors() const { return readText(dir_ / "stderr.txt"); }

  private:
    fs::path dir_;
    pid_t pid_ = -1;
    FILE* toChild_ = nullptr;
    FILE* fromChild_ = nullptr;
    std::string out_;
};

class EndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("fennora-e2e-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    std::vector<std::string> baseArgs() const {
        return {"--seed",      "1",
                "--data-dir",  (dir / "data").string(),
                "--resources", FENNORA_TEST_RESOURCE_DIR};
    }
    // Runs a script from scripts/ (or "-" for standard input); returns the exit status.
    int runScript(const std::string& name, std::vector<std::string> extra = {}) {
        auto args = baseArgs();
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back("--script");
        args.push_back(name == "-" ? name : std::string(FENNORA_E2E_SCRIPTS) + "/" + name);
        Program p(dir, args);
        const int status = p.finish();
        stdoutText = p.output();
        stderrText = p.errors();
        return status;
    }

    fs::path dir;
    std::string stdoutText, stderrText;
};

TEST_F(EndToEnd, NineSecondsReachTheProfileScreenWithOneDownloadAndOneButtonSound) {
    ASSERT_EQ(runScript("wait_nine.fen"), 0) << stderrText;
    const std::string dump = readText(dir / "nine.json");
    EXPECT_EQ(dump.rfind("{\"kind\": \"scene\", \"class\": \"ProfileSelect\"", 0), 0u) << dump;
    const std::string log = readText(dir / "nine.log");
    EXPECT_EQ(countOf(log, "download Addition\n"), 1u) << log;
    EXPECT_EQ(countOf(log, "effect Sounds/menu_button.mp3\n"), 1u) << log;
    EXPECT_EQ(pngSize(dir / "nine.png"), (std::array<unsigned, 2>{1024, 600}));
}

TEST_F(EndToEnd, TheSplashScreensFollowInOrderAndTheLogSaysSo) {
    ASSERT_EQ(runScript("splash_to_profiles.fen"), 0) << stderrText;
    for (const char* shot : {"splash1.png", "splash2.png", "splash3.png", "after.png"})
        EXPECT_EQ(pngSize(dir / shot), (std::array<unsigned, 2>{1024, 600})) << shot;
    // What the profile screen asks for as it opens is its own business.
    const std::string log = readText(dir / "after.log");
    const std::string splash =
        "scene Loading_1\ndownload Addition\nscene Loading_2\nscene Loading_3\n"
        "effect Sounds/menu_button.mp3\n";
    EXPECT_EQ(log.substr(0, splash.size()), splash) << log;
    EXPECT_NE(log.find("scene ProfileSelect\n", splash.size()), std::string::npos) << log;
}

TEST_F(EndToEnd, AFalseExpectationExitsOneNamingItsLine) {
    EXPECT_EQ(runScript("false_expectation.fen"), 1);
    EXPECT_NE(stderrText.find("line 4: expect   \"NoSuchPicture.png\""), std::string::npos)
        << stderrText;
    // What the screen showed instead.
    EXPECT_NE(stderrText.find("VorlaSplash.png"), std::string::npos) << stderrText;
    EXPECT_FALSE(fs::exists(dir / "never.png"));
}

TEST_F(EndToEnd, ASyntaxErrorExitsTwoBeforeAnythingRuns) {
    EXPECT_EQ(runScript("syntax_error.fen"), 2);
    EXPECT_NE(stderrText.find("line 3: tap 100"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("line 4: jump 3"), std::string::npos) << stderrText;
    EXPECT_FALSE(fs::exists(dir / "before.png"));
}

TEST_F(EndToEnd, StoreValuesAreWrittenFlushedAndKeptForTheNextRun) {
    ASSERT_EQ(runScript("store_roundtrip.fen"), 0) << stderrText;
    EXPECT_EQ(readText(dir / "store.json"),
              "{\n  \"name_1\": \"Ann \\\\ \\\"Lee\\\"\",\n  \"noOfusers_4\": 2,\n"
              "  \"soundOn\": true\n}\n");
    ASSERT_EQ(runScript("store_reopened.fen"), 0) << stderrText;
}

TEST_F(EndToEnd, TheBackgroundStopsTheClock) {
    ASSERT_EQ(runScript("background_freezes.fen"), 0) << stderrText;
    EXPECT_NE(readText(dir / "frozen.json").find("\"class\": \"Loading_1\""), std::string::npos);
    EXPECT_EQ(readText(dir / "frozen.log"),
              "scene Loading_1\ndownload Addition\nmusic-pause\nmusic-resume\n");
}

TEST_F(EndToEnd, PressAndTypeDriveTheRealProfileScreens) {
    ASSERT_EQ(runScript("press_and_type.fen"), 0) << stderrText;
    EXPECT_NE(readText(dir / "typed.json").find("\"class\": \"CreateUser_New\""),
              std::string::npos);
    EXPECT_EQ(pngSize(dir / "typed.png"), (std::array<unsigned, 2>{1024, 600}));
}

TEST_F(EndToEnd, TheGroupOnTheCommandLineChoosesWhoseProfilesAreShown) {
    ASSERT_EQ(runScript("group_two.fen", {"--group", "2"}), 0) << stderrText;
}

TEST_F(EndToEnd, TouchesWithoutButtonsAreHarmless) {
    EXPECT_EQ(runScript("touches.fen"), 0) << stderrText;
}

TEST_F(EndToEnd, AnotherProgramCanConverseOverStandardInput) {
    auto args = baseArgs();
    args.push_back("--script");
    args.push_back("-");
    Program p(dir, args);
    p.send("frames 1");
    p.send("dump -");
    const std::string first = p.readUntilDot();
    EXPECT_NE(first.find("\"class\": \"Loading_1\""), std::string::npos) << first;
    p.send("wait 9");
    p.send("log -");
    const std::string log = p.readUntilDot();
    EXPECT_NE(log.find("scene ProfileSelect\n"), std::string::npos) << log;
    p.send("store -");
    EXPECT_EQ(p.readUntilDot(), "{}\n");
    p.send("quit");
    EXPECT_EQ(p.finish(), 0);
}

TEST_F(EndToEnd, ASyntaxErrorOnStandardInputEndsTheConversation) {
    auto args = baseArgs();
    args.push_back("--script");
    args.push_back("-");
    Program p(dir, args);
    p.send("frames 1");
    p.send("fly away");
    p.send("dump -");
    EXPECT_EQ(p.finish(), 2);
    EXPECT_NE(p.errors().find("line 2: fly away"), std::string::npos) << p.errors();
    EXPECT_EQ(p.output(), "");
}

TEST_F(EndToEnd, BadUsageExitsTwoAndHelpAndVersionExitZero) {
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--group", "5"}, 2},
        {{"--frobnicate"}, 2},
        {{"--script", (dir / "missing.fen").string()}, 2},
        {{"--resources", (dir / "no-such-folder").string(), "--script", "-"}, 2},
        {{"--help"}, 0},
        {{"--version"}, 0},
    };
    for (const auto& c : cases) {
        Program p(dir, c.args);
        EXPECT_EQ(p.finish(), c.status) << c.args.front();
    }
}

}  // namespace
