// The real program when the world is not kind: a second copy on the same data folder, a disk
// that fills up, a screenshot that cannot be written, no display, and art that is missing.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "program_runner.h"

namespace fen::test {
namespace {

size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class Robustness : public ProgramTest {
  protected:
    Robustness() : ProgramTest("fennora-robust-") {}

    std::vector<std::string> conversing() const {
        auto args = baseArgs();
        args.insert(args.end(), {"--script", "-"});
        return args;
    }
    fs::path script(const std::string& name, const std::string& text) const {
        const fs::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }
};

// An environment variable taken away for one test and put back after it.
class Unset {
  public:
    explicit Unset(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        ::unsetenv(name);
    }
    ~Unset() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

constexpr const char* kCreate = "B-C_Login Art/Login_create.png";
constexpr const char* kOk = "B-C_Login Art/logins_ok_normal.png";

// Each copy once kept its own view of the store and the last to write won: a profile made in
// one was silently lost. Now the second says so and leaves without touching the store.
TEST_F(Robustness, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheStoreAlone) {
    ProgramRunner first(dir, conversing());
    first.send("wait 9");
    first.send("store -");
    EXPECT_EQ(first.readUntilDot(), "{}\n");

    fs::create_directories(dir / "second");
    auto args = baseArgs();
    args.insert(args.end(), {"--script", script("second.fen", "set noOfusers_4 5\n").string()});
    {
        ProgramRunner second(dir / "second", args);
        EXPECT_EQ(second.finish(), 3);
        EXPECT_NE(second.errors().find("another copy of Fennora is already using the data folder"),
                  std::string::npos)
            << second.errors();
    }
    first.send("store -");
    EXPECT_EQ(first.readUntilDot(), "{}\n");
    first.send("quit");
    EXPECT_EQ(first.finish(), 0);

    // Once the first has ended, a copy starts as usual.
    ProgramRunner again(dir / "second", args);
    EXPECT_EQ(again.finish(), 0) << again.errors();
}

// A disk that fills up while a profile is made: the store keeps it in memory, one line in the
// log says so, the player is told on the screen, and a script is never told it was saved.
TEST_F(Robustness, AFullDiskIsToldOnceToTheLogAndToThePlayerAndNeverPassesForSaved) {
    auto* old = ::signal(SIGXFSZ, SIG_IGN);  // inherited: the program sees failed writes
    ProgramRunner p(dir, conversing());
    ::signal(SIGXFSZ, old);
    p.send("wait 9");
    p.send(std::string("press \"") + kCreate + "\"");
    p.send("frames 1");
    p.send("type Mia");
    p.send("set filler 1");
    p.send("store -");
    p.readUntilDot();
    // From here on no file may grow past the journal's size: the journal cannot take another
    // commit (the disk is full), while the run's own error file still has room for its lines.
    const auto journal = fs::file_size(dir / "data" / "fennora.store-wal");
    ASSERT_GT(journal, 1000u);
    rlimit full{journal, RLIM_INFINITY};
    ASSERT_EQ(::prlimit(p.pid(), RLIMIT_FSIZE, &full, nullptr), 0);
    p.send(std::string("press \"") + kOk + "\"");
    p.send("frames 2");
    p.send("dump -");
    const std::string dump = p.readUntilDot();
    p.send("store -");
    const std::string store = p.readUntilDot();
    p.send("expect-store userName_1_4 \"Mia\"");
    EXPECT_EQ(p.finish(), 1);

    EXPECT_NE(dump.find("Progress cannot be saved: the computer's disk is full"), std::string::npos)
        << dump;
    EXPECT_NE(store.find("\"userName_1_4\": \"Mia\""), std::string::npos) << store;
    EXPECT_NE(store.find("\"(not saved)\": ["), std::string::npos) << store;
    const std::string err = p.errors();
    EXPECT_EQ(countOf(err, "STORE: cannot save"), 1u) << err;
    EXPECT_NE(err.find("userName_1_4 holds \"Mia\" but it is not saved"), std::string::npos) << err;
}

// The screenshot writer once reported success on a full disk and left half a PNG.
TEST_F(Robustness, AScreenshotThatCannotBeWrittenFailsTheScript) {
    ProgramRunner p(dir, conversing());
    p.send("frames 1");
    p.send("shot /dev/full");
    p.send("shot never.png");
    EXPECT_EQ(p.finish(), 1);
    EXPECT_NE(p.errors().find("cannot write the screenshot"), std::string::npos) << p.errors();
    EXPECT_FALSE(fs::exists(dir / "never.png"));
}

// Window mode with no display once ran for good, unseen and silent.
TEST_F(Robustness, WindowModeWithoutADisplayExitsTwoAndNamesHeadless) {
    Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    ProgramRunner p(dir, baseArgs());
    std::atomic<bool> ended{false};
    const pid_t pid = p.pid();
    std::thread watchdog([&] {
        for (int i = 0; i < 300 && !ended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!ended) ::kill(pid, SIGKILL);
    });
    const int status = p.finish();
    ended = true;
    watchdog.join();
    EXPECT_EQ(status, 2);
    EXPECT_NE(p.errors().find("--headless"), std::string::npos) << p.errors();
}

// With no art at all every picture is a placeholder: the dump marks each one, the host log
// names it, `expect` refuses it, and the run fails the test even though no check asked.
TEST_F(Robustness, MissingArtIsMarkedLoggedAndFailsTheRun) {
    fs::create_directories(dir / "no-art");
    auto args = conversing();
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--resources") args[i + 1] = (dir / "no-art").string();
    testing::TestPartResultArray failures;
    std::string dump, log;
    int status = 0;
    {
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ProgramRunner p(dir, args);
        p.send("wait 9");
        p.send("dump -");
        dump = p.readUntilDot();
        p.send("log -");
        log = p.readUntilDot();
        p.send(std::string("expect \"") + kCreate + "\"");
        status = p.finish();
    }
    EXPECT_EQ(status, 1);
    ASSERT_GE(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("a picture did not load"),
              std::string::npos);
    EXPECT_NE(dump.find("\"picture\": \"B-C_Login Art/Login_create.png\", \"missing\": true"),
              std::string::npos)
        << dump.substr(0, 2000);
    EXPECT_NE(log.find("missing B-C_Login Art/Login_create.png\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace fen::test
