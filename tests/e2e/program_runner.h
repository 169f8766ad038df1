#pragma once
// The real program run from the end-to-end tests: a child process in a scratch folder of the
// test's own, talking over pipes, and the fixture that makes that folder.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fen::test {

namespace fs = std::filesystem;

// The whole of a file, or "" when it cannot be read.
std::string readText(const fs::path& p);

// The program started in `dir` with `args`; its standard error goes to dir/stderr.txt.
class ProgramRunner {
  public:
    ProgramRunner(const fs::path& dir, std::vector<std::string> args);
    ~ProgramRunner();
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    void send(const std::string& line);
    // Standard output up to a line holding only ".", without that line.
    std::string readUntilDot();
    // Closes standard input, reads what is left of the output, and waits for the exit status.
    int finish();
    const std::string& output() const { return out_; }
    pid_t pid() const { return pid_; }
    std::string errors() const;
    // For the few runs that are about a missing picture; every other run fails on one.
    void allowMissingPictures() { allowMissing_ = true; }

  private:
    fs::path dir_;
    pid_t pid_ = -1;
    FILE* toChild_ = nullptr;
    FILE* fromChild_ = nullptr;
    std::string out_;
    bool allowMissing_ = false;
};

// The lines of a run's standard error that report a picture, frame or sheet that did not load.
std::vector<std::string> missingPictureLines(const std::string& errors);

// Each test gets a fresh folder of its own, kept only when the test failed so it can be looked at.
class ProgramTest : public ::testing::Test {
  protected:
    explicit ProgramTest(std::string folderPrefix) : prefix_(std::move(folderPrefix)) {}
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> baseArgs() const;
    // Runs a script from the test's script folder (or "-" for standard input) to its end;
    // returns the exit status and keeps what it printed in stdoutText and stderrText.
    int runScript(const std::string& name, std::vector<std::string> extra = {});
    // The lines of the host log `log` (in the test's folder) that begin with `kind`, in order.
    std::vector<std::string> lines(const std::string& log, const std::string& kind) const;
    // Lets runScript's runs draw placeholders without failing the test.
    bool allowMissingPictures = false;

    fs::path dir;
    std::string stdoutText, stderrText;

  private:
    std::string prefix_;
};

}  // namespace fen::test
