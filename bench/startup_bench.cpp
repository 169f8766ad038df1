// Start-up and memory of the real program, each measured in fresh processes:
//  - start-up: from static initialisation (just before main) to the first frame drawn on the
//  off-screen surface
//    (store, resources, surface and audio set up, launch handler run, one frame ticked);
//  - the whole headless program to its first screenshot, as another program sees it;
//  - peak resident memory (ru_maxrss) of a headless run through the whole splash.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/host.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Used in the --first-frame child, which is a new process and so gets its own value. What the
// system does to load the program before static initialisation is not included.
const Clock::time_point kProcessStart = Clock::now();

struct Child {
    // Stays -1 unless the child exited by itself, so a child ended by a signal also fails the
    // callers' check for 0.
    int status = -1;
    double wallMs = 0;
    long maxRssKb = 0;
    std::string out;
};

// Runs a program to its end and collects its standard output. The first argument must be a path to
// the executable, since execv does not search PATH.
Child spawn(const std::vector<std::string>& args) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) std::abort();
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        if (std::FILE* devnull = std::fopen("/dev/null", "w")) dup2(fileno(devnull), 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Leaves without running exit handlers or flushing stdio buffers copied from the parent.
        // The 127 reaches the caller as a failed status.
        _exit(127);
    }
    // The parent's copy of the write end must be closed, or the read loop would never see the end
    // of the output.
    close(pipeFd[1]);
    Child c;
    char buf[512];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) c.out.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    struct rusage usage {};
    int status = 0;
    // Waits only after reading everything, because a child facing a full pipe could not finish.
    // wait4 reports the usage of this child alone, so earlier runs do not affect its peak.
    wait4(pid, &status, 0, &usage);
    c.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    c.maxRssKb = usage.ru_maxrss;
    return c;
}

// In a child of its own: start the host and draw the first frame, then print the time.
int firstFrameChild(const char* dataDir) {
    fen::app::HostOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = dataDir;
    fen::app::Host host(options);
    std::string error;
    if (!host.start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    host.advanceFrames(1);
    host.drawFrame();
    // Read before printing and before the host is torn down, so neither is part of the figure.
    const double ms =
        std::chrono::duration<double, std::milli>(Clock::now() - kProcessStart).count();
    std::printf("%.3f\n", ms);
    return 0;
}

struct Summary {
    double p50, p90, min;
};
// Needs at least one value. With 15 runs, p50 is v[7] and p90 is v[13]; an even count takes the
// upper of the two middle values.
Summary summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 9 / 10)], v.front()};
}

}  // namespace

int main(int argc, char** argv) {
    // This program starts itself with this option, so the measured child leaves here and never
    // reaches the loop.
    if (argc == 3 && std::string(argv[1]) == "--first-frame") return firstFrameChild(argv[2]);
    // Text that is not a number reads as 0 and is raised to one run, which keeps the lists
    // non-empty for summarise().
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    const fs::path work = fs::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    // One data directory for all children, so later runs meet whatever earlier ones stored there.
    const std::string data = (work / "data").string();
    {
        // The temporary streams close at the end of their statements, so both scripts are complete
        // before a child opens them.
        std::ofstream(work / "first.fen") << "shot " << (work / "first.png").string() << "\n";
        std::ofstream(work / "splash.fen") << "wait 9\n";
    }
    const std::string self = fs::canonical("/proc/self/exe").string();

    std::vector<double> inProcess, wholeProgram, splashWall;
    long peakKb = 0;
    for (int i = 0; i < runs; ++i) {
        Child c = spawn({self, "--first-frame", data});
        if (c.status != 0) {
            std::fprintf(stderr, "first-frame child failed\n");
            return 1;
        }
        inProcess.push_back(std::atof(c.out.c_str()));
        Child whole = spawn({FENNORA_EXE, "--seed", "1", "--data-dir", data, "--script",
                             (work / "first.fen").string()});
        if (whole.status != 0) return 1;
        wholeProgram.push_back(whole.wallMs);
        Child splash = spawn({FENNORA_EXE, "--seed", "1", "--data-dir", data, "--script",
                              (work / "splash.fen").string()});
        if (splash.status != 0) return 1;
        splashWall.push_back(splash.wallMs);
        // The largest peak of all splash runs, not an average; the other children do not count
        // towards it.
        peakKb = std::max(peakKb, splash.maxRssKb);
    }
    fs::remove_all(work);

    const Summary a = summarise(inProcess), b = summarise(wholeProgram), c = summarise(splashWall);
    std::printf("startup_bench: %d fresh processes each\n", runs);
    std::printf(
        "  process start to first drawn frame     p50 %7.1f ms  p90 %7.1f ms  min %7.1f ms\n",
        a.p50, a.p90, a.min);
    std::printf(
        "  exec to exit, first screenshot written  p50 %7.1f ms  p90 %7.1f ms  min %7.1f ms\n",
        b.p50, b.p90, b.min);
    std::printf(
        "  headless run through the splash (9 s)   p50 %7.1f ms  p90 %7.1f ms  min %7.1f ms\n",
        c.p50, c.p90, c.min);
    // ru_maxrss is in kilobytes on Linux, so one division by 1024 gives MiB.
    std::printf("  peak resident memory through the splash %7.1f MiB\n", peakKb / 1024.0);
    return 0;
}
