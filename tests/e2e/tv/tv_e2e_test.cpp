/*
 * Plays the pre-test, the game selection and the post-test through scripts, then checks the logs,
 * JSON dumps, store and screenshots they leave. The expected pre-test score is not written down
 * here: answers() reads the right options from the question bank, and the test looks up the
 * questions found in the dumps. That score must then appear both in the store and on the result
 * screen. In the first test tv_again.fen has to run second, on the data that pretest_to_tv.fen
 * left.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

// The pre-test, the post-test, the game selection and the tutorial list in the real
// program. Scripts of one test share its data folder.
namespace fen::test {
namespace {

namespace fs = std::filesystem;
using test::readText;

class TvEndToEnd : public test::ProgramTest {
  protected:
    TvEndToEnd() : ProgramTest("fennora-tv-") {}

    // The message streamed after an ASSERT_EQ on run() is built once run() has returned, so it
    // shows that run's standard error.
    int run(const std::string& name) {
        const int status = runScript(name);
        errors = stderrText;
        return status;
    }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    std::string errors;
};

// Question text -> right option, straight from the bank file.
std::map<std::string, int> answers(const char* bank) {
    std::map<std::string, int> out;
    tinyxml2::XMLDocument doc;
    // An ASSERT cannot be used in a function that returns a value. A bank that cannot be opened
    // gives an empty map, which the caller's size check stops.
    EXPECT_EQ(doc.LoadFile((std::string(FENNORA_TEST_RESOURCE_DIR) + "/" + bank).c_str()),
              tinyxml2::XML_SUCCESS);
    const auto* root = doc.FirstChildElement();
    // If two questions share a text, the later answer replaces the earlier one. A question without
    // ans reads as 0, so it never counts as having option 1 right.
    for (const auto* q = root ? root->FirstChildElement("question") : nullptr; q;
         q = q->NextSiblingElement())
        out[q->Attribute("text")] = q->IntAttribute("ans");
    return out;
}

TEST_F(TvEndToEnd, ThePreTestThroughTheScreenStoresItsScoreAndOpensTheGameSelection) {
    ASSERT_EQ(run("pretest_to_tv.fen"), 0) << errors;
    EXPECT_EQ(lines("pretest.log", "scene").back(), "scene TVScreen");
    const auto scenes = lines("pretest.log", "scene");
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()),
              (std::vector<std::string>{"scene MainRoom", "scene PreTest", "scene TVScreen"}));
    EXPECT_EQ(lines("pretest.log", "analytics"),
              (std::vector<std::string>{"analytics ENTER_PRETEST", "analytics PRETEST_COMPLETE"}));
    // The dump is JSON, where a line break is written as a backslash and an n, hence the doubled
    // backslashes. The text after this opening is not checked.
    EXPECT_NE(readText(dir / "instruction.json")
                  .find("\"text\": \"PRETEST\\n\\nGive this pre test to get you warmed up"),
              std::string::npos);

    // Each question shown was a different one of the bank; the top option was chosen every
    // time, so the score is the number of questions whose right option is the top one.
    const auto bank = answers("TestData/Questions_Division.xml");
    // The map holds distinct texts, so repeated questions in the bank count once towards the 45.
    ASSERT_GE(bank.size(), 45u);
    std::vector<std::string> shown;
    int expected = 0;
    for (int i = 1; i <= 10; ++i) {
        const std::string dump = readText(dir / ("q" + std::to_string(i) + ".json"));
        std::string question;
        // Each text in the dump is tried, and one that is also a key of the bank is taken as the
        // question. The match is exact, so the dump must show the text just as the bank has it.
        const std::regex text("\"text\": \"([^\"]+)\"");
        for (auto it = std::sregex_iterator(dump.begin(), dump.end(), text);
             it != std::sregex_iterator(); ++it)
            if (bank.count((*it)[1])) question = (*it)[1];
        ASSERT_FALSE(question.empty()) << "question " << i;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), question), 0) << question;
        shown.push_back(question);
        // The comparison adds 1 or 0: if three of the ten questions have option 1 as the right
        // one, expected is 3 and the result must read 3/10.
        expected += bank.at(question) == 1;
    }
    const std::string store = readText(dir / "store.json");
    EXPECT_NE(store.find("\"u1_preT_scoreee_4\": " + std::to_string(expected)), std::string::npos)
        << store;
    EXPECT_NE(readText(dir / "result.json")
                  .find("\"text\": \"You got " + std::to_string(expected) +
                        "/10\\n\\nEnough of warming up\\nLets play some games !!!\""),
              std::string::npos);

    // Slot 1 open, slots 2 and 3 and the post-test locked.
    const std::string tv = readText(dir / "tv.json");
    EXPECT_EQ(count(tv, "\"picture\": \"Room_Assets/Tv_Assets/New/icon_lock.png\""), 3) << tv;
    EXPECT_EQ(count(tv, "\"picture\": \"Room_Assets/Tv_Assets/tv_offstatestar.png\""), 3);
    // Only part of a file name is searched for, so a picture of any medal with this in its name
    // fails the check.
    EXPECT_EQ(count(tv, "tv_medal_"), 0);
    for (const char* title : {"Title_Game_5.png", "Title_Game_2.png", "Title_Game_7.png"})
        EXPECT_NE(tv.find(title), std::string::npos) << title;

    // The checks that follow read again.log, so the first run's lines in pretest.log do not mix
    // with them.
    ASSERT_EQ(run("tv_again.fen"), 0) << errors;
    EXPECT_EQ(lines("again.log", "analytics"),
              (std::vector<std::string>{"analytics ENTER_GAME_SELECTION",
                                        "analytics TUTORIAL_BTN_CLICKED"}));
    // The full list is compared: exactly one video may have been started.
    EXPECT_EQ(lines("again.log", "video"), std::vector<std::string>{"video dec_div_2"});
    const auto again = lines("again.log", "scene");
    EXPECT_EQ(std::vector<std::string>(again.end() - 4, again.end()),
              (std::vector<std::string>{"scene TVScreen", "scene TuitScreen", "scene TVScreen",
                                        "scene MainRoom"}));
    for (const char* shot :
         {"pretest_question.png", "pretest_result.png", "tv_locked.png", "tutorials.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

TEST_F(TvEndToEnd, ThreeGoldsOpenThePostTestWhichKeepsItsAttempt) {
    ASSERT_EQ(run("posttest_gold.fen"), 0) << errors;
    EXPECT_NE(
        readText(dir / "post_instruction.json").find("\"text\": \"POST TEST\\n\\nCongratulations"),
        std::string::npos);
    const std::string store = readText(dir / "post_store.json");
    EXPECT_NE(store.find("\"u1_attemtsss_4\": 1"), std::string::npos) << store;
    // The string stops after the colon, so the score must be stored but may have any value. The
    // final 1 in the key is the attempt number, matching the count of 1 checked above.
    EXPECT_NE(store.find("\"u1_postT_scoreee_4_1\": "), std::string::npos) << store;
    EXPECT_NE(store.find("\"u1_preTestDone_4\": true"), std::string::npos) << store;
    const auto scenes = lines("post.log", "scene");
    // The post-test is played in the scene called PreTest as well, and leads back to the TVScreen
    // it was opened from.
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()),
              (std::vector<std::string>{"scene TVScreen", "scene PreTest", "scene TVScreen"}));
}

}  // namespace

}  // namespace fen::test
