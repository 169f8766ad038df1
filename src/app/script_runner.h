#pragma once

#include <istream>
#include <string>

#include "app/script.h"

namespace fen::app {

class Host;

// Carries out automation scripts against the running host.
class ScriptRunner {
  public:
    enum Status { kEnded = 0, kFailed = 1, kSyntax = 2 };

    explicit ScriptRunner(Host& host) : host_(host) {}

    // Prints every syntax error of a parsed script; true when there were none.
    static bool checkSyntax(const Script& script);
    // A whole script whose syntax was checked.
    int run(const Script& script);
    // Commands as they arrive, each checked and run when its line is complete.
    int runStream(std::istream& in);

  private:
    enum class Step { Next, Quit, Fail };
    Step execute(const ScriptCommand& cmd);
    Step fail(const ScriptCommand& cmd, const std::string& what);
    bool writeOutput(const std::string& file, const std::string& content, std::string& error);
    Step press(const ScriptCommand& cmd);
    Step waitAnswers(const ScriptCommand& cmd);
    Step type(const ScriptCommand& cmd);
    Step expect(const ScriptCommand& cmd, bool wanted);
    Step expectStore(const ScriptCommand& cmd);
    void tap(Vec2 point);

    Host& host_;
};

}  // namespace fen::app
