// The local dashboard service on its own, for trying the dashboard screens by hand:
//   dashboard_test_service PORT [PATH=BODY ...]
// answers each PATH (e.g. dashboard/studentlogin.php) with BODY and prints every request
// line it receives. Stops on end of input.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "test_service.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PORT [PATH=BODY ...]\n", argv[0]);
        return 2;
    }
    fen::test::TestService service;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) continue;
        service.setDefault(arg.substr(0, eq),
                           fen::test::TestService::Answer::reply(arg.substr(eq + 1)));
    }
    if (!service.start(std::atoi(argv[1]))) {
        std::fprintf(stderr, "cannot listen on port %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", service.baseUrl().c_str());
    std::fflush(stdout);
    std::atomic<bool> running{true};
    std::thread printer([&service, &running] {
        size_t shown = 0;
        while (running) {
            service.waitForRequests(shown + 1, std::chrono::milliseconds(200));
            const auto lines = service.requestLines();
            for (; shown < lines.size(); ++shown) std::printf("%s\n", lines[shown].c_str());
            std::fflush(stdout);
        }
    });
    for (std::string line; std::getline(std::cin, line);) {
    }
    running = false;
    printer.join();
    return 0;
}
