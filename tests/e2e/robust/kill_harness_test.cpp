// The kill harness: the real program is killed (SIGKILL) at many moments of a profile's
// creation, a deletion, an outfit's confirmation and a test's result; the store is then
// reopened and must hold either the whole write or none of it: every listed profile is
// whole, no count points past what it counts, no attempt points at a missing score.
//
// A short run is part of `make test`; FENNORA_KILL_ROUNDS=N asks for N kills per operation
// (`make kill-test` runs 200). Each test prints its counts.
#include <gtest/gtest.h>
#include <signal.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/settings_store.h"
#include "program_runner.h"

namespace fen::test {
namespace {

using Clock = std::chrono::steady_clock;
using Store = fen::SettingsStore;

int rounds() {
    const char* asked = std::getenv("FENNORA_KILL_ROUNDS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : 12;
}

// What is wrong with the reopened store, one line per fault; empty when it is sound.
std::string faults(const Store& store) {
    std::ostringstream out;
    auto has = [&](const std::string& key) { return store.get(key).has_value(); };
    const std::regex count(R"(noOfusers_(\d+))"), live(R"(userLive_(\d+)_(\d+))"),
        name(R"(userName_(\d+)_(\d+))"), attempts(R"(game_(\d+)_(\d+)_attempts)"),
        postTests(R"(u(\d+)_attemtsss_(\d+))"), preDone(R"(u(\d+)_preTestDone_(\d+))"),
        outfit(R"(u(\d+)_cur_(boy|girl)_(top|bot|shoe))");
    store.forEach([&](const std::string& key, const Store::Value& value) {
        std::smatch m;
        const int* number = std::get_if<int>(&value);
        if (std::regex_match(key, m, count) && number) {
            for (int u = 1; u <= *number; ++u) {
                const std::string suffix = std::to_string(u) + "_" + m[1].str();
                const bool named = !store.getString("userName_" + suffix).empty();
                if (named != has("userLive_" + suffix))
                    out << "profile " << suffix
                        << (named ? " named but never listed" : " listed without a name") << "\n";
            }
        } else if (std::regex_match(key, m, live) || std::regex_match(key, m, name)) {
            if (std::stoi(m[1].str()) > store.getInteger("noOfusers_" + m[2].str()))
                out << key << " above the profile count\n";
        } else if (std::regex_match(key, m, attempts) && number) {
            const std::string game = "game_" + m[1].str() + "_" + m[2].str() + "_attempt_";
            for (int a = 1; a <= *number; ++a)
                if (!has(game + std::to_string(a) + "_score") ||
                    !has(game + std::to_string(a) + "_userId"))
                    out << key << " counts attempt " << a << " that has no score or user\n";
        } else if (std::regex_match(key, m, postTests) && number) {
            for (int a = 1; a <= *number; ++a)
                if (!has("u" + m[1].str() + "_postT_scoreee_" + m[2].str() + "_" +
                         std::to_string(a)))
                    out << key << " counts post-test " << a << " that has no score\n";
        } else if (std::regex_match(key, m, preDone) && store.getBool(key)) {
            // Either test marks it; the pre-test's own result comes in the same commit.
            if (!store.getBool("u" + m[1].str() + "_pretesttty_" + m[2].str()))
                out << key << " without the pre-test taken\n";
        } else if (std::regex_match(key, m, outfit) && m[3].str() == "top") {
            const std::string base = "u" + m[1].str() + "_cur_" + m[2].str() + "_";
            if (!has(base + "bot") || !has(base + "shoe")) out << base << "* is half an outfit\n";
        }
    });
    for (const char* part : {"bot", "shoe"})
        for (const char* who : {"boy", "girl"})
            for (int u = 1; u <= 20; ++u) {
                const std::string base = "u" + std::to_string(u) + "_cur_" + who + "_";
                if (has(base + part) && !has(base + "top")) out << base << "* is half an outfit\n";
            }
    return out.str();
}

struct Operation {
    const char* name;
    const char* script;   // an end-to-end script that leads to the write
    const char* trigger;  // its line that makes the write
    const char* written;  // a key the write adds or changes, and its value once made
    Store::Value value;
};

class KillHarness : public ProgramTest, public ::testing::WithParamInterface<Operation> {
  protected:
    KillHarness() : ProgramTest("fennora-kill-") {}

    // The script's lines up to the trigger, without its shots and dumps (only time here).
    std::vector<std::string> leadIn() const {
        std::ifstream in(std::string(FENNORA_E2E_SCRIPTS) + "/../" + GetParam().script);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line == GetParam().trigger) return lines;
            if (line.rfind("shot ", 0) == 0 || line.rfind("dump ", 0) == 0 ||
                line.rfind("store ", 0) == 0 || line.rfind("log ", 0) == 0)
                continue;
            lines.push_back(line);
        }
        ADD_FAILURE() << GetParam().script << " has no line " << GetParam().trigger;
        return {};
    }

    // One run to the trigger; the write starts and, after `delay` (none: it finishes), the
    // program is killed. Returns the time from the trigger to the write's end.
    Clock::duration run(const fs::path& folder, const std::vector<std::string>& lines,
                        std::optional<Clock::duration> delay) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        auto args = baseArgs();
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "--data-dir") args[i + 1] = (folder / "data").string();
        args.insert(args.end(), {"--script", "-"});
        ProgramRunner p(folder, args);
        for (const auto& line : lines) p.send(line);
        p.send("store -");
        const std::string before = p.readUntilDot();
        EXPECT_EQ(before.find("(end of output)"), std::string::npos) << p.errors();
        const auto start = Clock::now();
        p.send(GetParam().trigger);
        p.send("frames 3");
        if (delay) {
            std::this_thread::sleep_until(start + *delay);
            ::kill(p.pid(), SIGKILL);
            p.finish();
            return {};
        }
        p.send("store -");
        p.readUntilDot();
        const auto took = Clock::now() - start;
        p.send("quit");
        p.finish();
        return took;
    }
};

TEST_P(KillHarness, EveryKillLeavesTheWholeWriteOrNoneOfIt) {
    const Operation& op = GetParam();
    const auto lines = leadIn();
    ASSERT_FALSE(lines.empty());
    // Undisturbed once, to learn how long the write takes and what it leaves.
    const auto took = run(dir / "calm", lines, std::nullopt);
    {
        Store store;
        ASSERT_EQ(store.open(dir / "calm" / "data" / Store::kFileName), Store::OpenResult::Opened);
        ASSERT_EQ(store.get(op.written), op.value) << "the write did not happen undisturbed";
        ASSERT_EQ(faults(store), "");
    }
    const int n = rounds();
    int none = 0, whole = 0, torn = 0, damaged = 0;
    for (int i = 0; i < n; ++i) {
        // Kills spread from the trigger to the write's end, closest together early on,
        // where the commits are.
        const auto delay = took * i * i / (n * n);
        const fs::path folder = dir / ("kill-" + std::to_string(i));
        run(folder, lines, delay);
        Store store;
        if (store.open(folder / "data" / Store::kFileName) != Store::OpenResult::Opened) {
            ++damaged;
            ADD_FAILURE() << "the store did not reopen sound after a kill at " << i;
            continue;
        }
        const std::string wrong = faults(store);
        if (!wrong.empty()) {
            ++torn;
            ADD_FAILURE() << "a kill " << std::chrono::duration<double, std::micro>(delay).count()
                          << " us into " << op.name << " left:\n"
                          << wrong;
        } else if (store.get(op.written) == op.value) {
            ++whole;
        } else {
            ++none;
        }
        fs::remove_all(folder);
    }
    std::printf(
        "kill harness, %s: %d kills over %.1f ms: %d before the write, %d after it, "
        "%d torn, %d damaged stores\n",
        op.name, n, std::chrono::duration<double, std::milli>(took).count(), none, whole, torn,
        damaged);
    EXPECT_EQ(torn + damaged, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, KillHarness,
    ::testing::Values(
        Operation{"profile creation", "profiles/create_profile.fen",
                  "press \"B-C_Login Art/logins_ok_normal.png\"", "userLive_1_4", true},
        Operation{"profile deletion", "profiles/delete_middle.fen",
                  "press \"B-C_Login Art/Login_yes.png\"", "userLive_2_4", false},
        Operation{"outfit confirmation", "hub/new_girl_to_room.fen",
                  "press \"Room_Assets/Customization/Custom_confirm.png\"", "u1_cur_girl_top", 3},
        Operation{"pre-test result", "tv/pretest_to_tv.fen",
                  "press \"Room_Assets/Pretest/btn_Sub_normal.png\"", "u1_preTestDone_4", true},
        Operation{"post-test result", "tv/posttest_gold.fen",
                  "press \"Room_Assets/Pretest/btn_Sub_normal.png\"", "u1_attemtsss_4", 1}),
    [](const ::testing::TestParamInfo<Operation>& p) {
        std::string name;
        for (const char* c = p.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
}  // namespace fen::test
