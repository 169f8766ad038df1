/*
 * Starts the real program as a child process, with its input and output on pipes and its standard
 * error in a file, and gives each test a scratch folder to run it in. A test either converses,
 * sending lines and reading blocks back up to a lone dot, or hands a whole script to runScript.
 * Both ways end in finish(), which drains the output, reaps the child and turns reports of missing
 * pictures into test failures. errors() rereads the file on each call, so it is complete only
 * after finish().
 */
#include "program_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace fen::test {

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

ProgramRunner::ProgramRunner(const fs::path& dir, std::vector<std::string> args) : dir_(dir) {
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
        // If the child kept this write end of its own input, it would not see end of file when
        // finish() closes toChild_.
        close(in[1]);
        close(out[0]);
        // stderr.txt is already open by now, so a relative dir is resolved before the working
        // folder changes.
        if (chdir(dir.c_str()) != 0) _exit(127);
        std::vector<char*> cargs;
        // These pointers lead into argv's strings, which must stay alive and unchanged until
        // execv.
        for (auto& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        execv(cargs[0], cargs.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this end, the read loop in finish() would never reach end of file.
    close(out[1]);
    toChild_ = fdopen(in[1], "w");
    fromChild_ = fdopen(out[0], "r");
}

ProgramRunner::~ProgramRunner() {
    // finish() sets pid_ to -1, so a child already waited for is not finished twice.
    if (pid_ > 0) finish();
}

void ProgramRunner::send(const std::string& line) {
    std::fputs((line + "\n").c_str(), toChild_);
    // Without the flush the line could sit in the buffer while the test waits in readUntilDot()
    // for its answer.
    std::fflush(toChild_);
}

std::string ProgramRunner::readUntilDot() {
    std::string block;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, fromChild_)) {
        if (std::string(buf) == ".\n") return block;
        block += buf;
    }
    // The marker tells a caller that the child's output ended before the dot came.
    return block + "(end of output)";
}

int ProgramRunner::finish() {
    // The order matters: closing the input lets a child that reads commands see their end, and
    // reading everything before waitpid keeps it from blocking on a full pipe.
    if (toChild_) std::fclose(toChild_);
    toChild_ = nullptr;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fromChild_)) > 0) out_.append(buf, n);
    std::fclose(fromChild_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Art that did not load would otherwise pass every check that matches picture names.
    if (!allowMissing_)
        for (const auto& line : missingPictureLines(errors()))
            ADD_FAILURE() << "a picture did not load: " << line;
    // A child ended by a signal gives 128 plus its number, so SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> missingPictureLines(const std::string& errors) {
    std::vector<std::string> out;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);)
        for (const char* tag : {"TEXTURE: [", "FRAME: [", "SHEET: ["})
            if (line.rfind(tag, 0) == 0) out.push_back(line);
    return out;
}

std::string ProgramRunner::errors() const {
    return readText(dir_ / "stderr.txt");
}

void ProgramTest::SetUp() {
    dir = fs::path(::testing::TempDir()) /
          (prefix_ + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // A parameterized test has a slash in its name, which makes a nested folder.
    fs::create_directories(dir);
}

void ProgramTest::TearDown() {
    if (!HasFailure()) fs::remove_all(dir);
}

std::vector<std::string> ProgramTest::baseArgs() const {
    return {"--seed",      "1",
            "--data-dir",  (dir / "data").string(),
            "--resources", FENNORA_TEST_RESOURCE_DIR};
}

int ProgramTest::runScript(const std::string& name, std::vector<std::string> extra) {
    auto args = baseArgs();
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("--script");
    args.push_back(name == "-" ? name : std::string(FENNORA_E2E_SCRIPTS) + "/" + name);
    ProgramRunner p(dir, args);
    // Must come before finish(), which does the picture check.
    if (allowMissingPictures) p.allowMissingPictures();
    const int status = p.finish();
    stdoutText = p.output();
    stderrText = p.errors();
    return status;
}

std::vector<std::string> ProgramTest::lines(const std::string& log, const std::string& kind) const {
    std::vector<std::string> out;
    std::istringstream in(readText(dir / log));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kind, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace fen::test
