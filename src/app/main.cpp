#include <cstdio>
#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/command_line.h"
#include "app/host.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "platform/base/log.h"
#include "platform/resource/files.h"

int main(int argc, char** argv) {
    using namespace fen::app;
#if defined(__GLIBC__)
    // Every picture's pixels are one large block (a full-screen one is 2.4 MB). Left to
    // itself, glibc raises its mmap threshold each time such a block is freed, after which
    // the next ones come from the heap and stay resident when a screen lets them go: leaving
    // the home room kept 64 MiB resident instead of 29. A fixed threshold hands every large
    // block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const CommandLine cl = parseCommandLine(argc, argv);
    if (!cl.ok()) {
        std::fprintf(stderr, "fennora: %s\n%s", cl.error.c_str(), usageText());
        return 2;
    }
    const HostOptions& options = cl.options;
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("fennora %s\n", FENNORA_VERSION);
        return 0;
    }

    // A script file is read and checked whole before the game starts.
    Script script;
    const bool fromStdin = options.script && *options.script == "-";
    if (options.script && !fromStdin) {
        const auto text = fen::Files::readFile(*options.script);
        if (!text) {
            std::fprintf(stderr, "fennora: cannot read script '%s'\n",
                         fen::escapeControls(*options.script).c_str());
            return 2;
        }
        script = parseScript(*text);
        if (!ScriptRunner::checkSyntax(script)) return 2;
    }

    Host host(options);
    std::string error;
    if (!host.start(error)) {
        std::fprintf(stderr, "fennora: %s\n", fen::escapeControls(error).c_str());
        return host.failureStatus();
    }
    if (!options.script) return host.runFrameLoop();
    ScriptRunner runner(host);
    return fromStdin ? runner.runStream(std::cin) : runner.run(script);
}
