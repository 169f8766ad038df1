#pragma once
// What the automatic players of the game tests share: the running mini-game as the
// program's `state -` reports it (docs/host.md), and a test that talks to the real program
// over standard input.
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace fen::test {

struct StateTarget {
    std::string caption, meaning;
    float x = 0, y = 0, w = 0, h = 0;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
};

struct GameStateJson {
    bool running = false;  // the game of `gameClass` runs
    std::string phase, question, expected;
    int score = 0, records = 0;
    std::vector<StateTarget> targets;

    // The first target whose meaning begins with `prefix`, or null.
    const StateTarget* find(const std::string& prefix) const {
        for (const StateTarget& t : targets)
            if (t.meaning.rfind(prefix, 0) == 0) return &t;
        return nullptr;
    }
};

inline std::string jsonField(const std::string& json, const std::string& key) {
    const std::regex re("\"" + key + "\": (\"([^\"]*)\"|(-?[0-9]+))");
    std::smatch m;
    if (!std::regex_search(json, m, re)) return "";
    return m[2].matched ? m[2].str() : m[3].str();
}

inline GameStateJson parseGameState(const std::string& json, const std::string& gameClass) {
    GameStateJson s;
    if (json.rfind("null", 0) == 0) return s;
    s.running = jsonField(json, "class") == gameClass;
    s.phase = jsonField(json, "phase");
    s.question = jsonField(json, "question");
    s.expected = jsonField(json, "expected");
    s.score = std::stoi("0" + jsonField(json, "score"));
    s.records = std::stoi("0" + jsonField(json, "records"));
    const std::regex target(
        "\\{\"caption\": \"([^\"]*)\", \"picture\": \"[^\"]*\", \"box\": \\[([-0-9.]+), "
        "([-0-9.]+), ([-0-9.]+), "
        "([-0-9.]+)\\], \"meaning\": \"([^\"]*)\"\\}");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), target);
         it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        s.targets.push_back(
            {m[1], m[6], std::stof(m[2]), std::stof(m[3]), std::stof(m[4]), std::stof(m[5])});
    }
    return s;
}

// A test with the real program on a pipe (`--script -`), playing game `gameClass`.
class GamePlayerTest : public ProgramTest {
  protected:
    GamePlayerTest(std::string folderPrefix, std::string gameClass)
        : ProgramTest(std::move(folderPrefix)), gameClass_(std::move(gameClass)) {}

    std::unique_ptr<ProgramRunner> p;

    GameStateJson state() {
        p->send("state -");
        return parseGameState(p->readUntilDot(), gameClass_);
    }
    void frames(int n) { p->send("frames " + std::to_string(n)); }
    // A finger on the middle of the target, in window points.
    void tap(const StateTarget& t) {
        std::ostringstream at;
        at << "tap " << t.cx() << " " << t.cy();
        p->send(at.str());
    }
    std::string dump() {
        p->send("dump -");
        return p->readUntilDot();
    }
    std::string store() {
        p->send("store -");
        return p->readUntilDot();
    }
    // Some node of the tree has this text or picture.
    static bool shows(const std::string& tree, const std::string& text) {
        return tree.find("\"text\": \"" + text + "\"") != std::string::npos ||
               tree.find("\"picture\": \"" + text + "\"") != std::string::npos;
    }
    // With FENNORA_TEST_SHOTS=DIR the players leave their pictures there for a look.
    void shot(const std::string& name) {
        if (const char* shots = std::getenv("FENNORA_TEST_SHOTS"))
            p->send("shot " + std::string(shots) + "/" + name);
    }
    // Who comes to the TV: a live child of `group` who took the pre-test and has a medal of
    // each game of `medals`, and which bar of the game menu (1 at the top) holds the game.
    struct FromTheTv {
        int seed = 1;
        int group = 1;
        int slot = 1;
        std::vector<std::string> medals = {};
        std::string name = "Leo";
        int character = 1;  // 1 the boy, 2 the girl
        bool groupOnCommandLine = true;
    };
    // Starts the program on a pipe with the child's profile in the store, then from the
    // profile list through LOAD, the room, the TV, the game's bar, the story, the
    // instructions and PLAY into the game.
    void startFromTheTv(const FromTheTv& tv) {
        auto args = baseArgs();
        args[1] = std::to_string(tv.seed);
        if (tv.groupOnCommandLine) {
            args.push_back("--group");
            args.push_back(std::to_string(tv.group));
        }
        args.push_back("--script");
        args.push_back("-");
        p = std::make_unique<ProgramRunner>(dir, args);
        const std::string g = std::to_string(tv.group);
        std::vector<std::string> lines = {"set noOfusers_" + g + " 1",
                                          "set userName_1_" + g + " \"" + tv.name + "\"",
                                          "set userLive_1_" + g + " true",
                                          "set u1_selected_char " + std::to_string(tv.character),
                                          "set u1_char_select 1",
                                          "set u1_helpOpened true",
                                          "set u1_pretesttty_" + g + " true"};
        for (const std::string& game : tv.medals)
            lines.push_back("set u1_medal_" + g + "_" + game + " 1");
        // The bars of the game menu stand 74 points apart, the first at y 386.
        const std::string bar = "tap 509 " + std::to_string(386 - 74 * (tv.slot - 1));
        for (const std::string& line :
             {std::string("wait 9"), std::string("press \"B-C_Login Art/Login_user_holder.png\""),
              std::string("frames 1"), std::string("press \"B-C_Login Art/Login_load.png\""),
              std::string("frames 2"), std::string("tap 625 347"), std::string("frames 2"), bar,
              std::string("frames 3"), std::string("press OK"), std::string("frames 3"),
              std::string("press PLAY"), std::string("frames 2"), std::string("press PLAY"),
              std::string("frames 3")})
            lines.push_back(line);
        for (const std::string& line : lines) p->send(line);
    }
    // From the result screen through NEXT to the performance screen.
    void next() {
        p->send("frames 2");
        p->send("press NEXT");
        p->send("frames 3");
    }
    // The round has ended: two frames on, the result screen shows `words`; its picture is left
    // as `resultShot`. Returns the screen's tree for what a game checks beside.
    std::string resultShowing(const std::string& words, const std::string& resultShot) {
        frames(2);
        const std::string result = dump();
        EXPECT_NE(result.find("\"class\": \"ResultScreen\""), std::string::npos)
            << result.substr(0, 400);
        EXPECT_TRUE(shows(result, words)) << result.substr(0, 2000);
        shot(resultShot);
        return result;
    }
    // NEXT from the result screen to the report card, its picture left as `cardShot`; returns
    // the store as it then stands.
    std::string reportCard(const std::string& cardShot) {
        next();
        shot(cardShot);
        EXPECT_NE(dump().find("\"class\": \"PerformanceScreen\""), std::string::npos);
        return store();
    }

  private:
    std::string gameClass_;
};

}  // namespace fen::test
