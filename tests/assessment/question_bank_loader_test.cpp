/*
 * Checks how question banks in XML become lists of questions, from text in memory and from
 * resource files. Most tests feed a small fixture to the parser and compare the result field by
 * field with expected rows. The cases cover which elements count as questions, which are dropped
 * as unmarkable, and how unreadable input ends in an empty list. The last test loads the real bank
 * of each group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assessment/question_bank.h"
#include "platform/resource/files.h"

namespace fen::assessment {
namespace {

// A plain copy of what a question holds, so that expected questions can be written as brace lists.
struct Row {
    std::string text;
    std::string options[4];
    int ans;
};

std::vector<Row> rows(const std::vector<TestData>& questions) {
    std::vector<Row> out;
    for (const TestData& q : questions)
        out.push_back({q.getQuestion(),
                       {q.getOption1(), q.getOption2(), q.getOption3(), q.getOption4()},
                       q.getAnswer()});
    return out;
}

void expectRows(const std::vector<TestData>& got, const std::vector<Row>& want) {
    const auto have = rows(got);
    // Stops here on a size mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(have.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(have[i].text, want[i].text) << i;
        for (int o = 0; o < 4; ++o)
            EXPECT_EQ(have[i].options[o], want[i].options[o]) << i << "/" << o;
        EXPECT_EQ(have[i].ans, want[i].ans) << i;
    }
}

// The title and note come before the first question element and are skipped, while the later item
// element is taken. Unknown attributes such as extra do no harm.
TEST(QuestionBankLoader, StartsAtTheFirstQuestionAndTakesEveryLaterSiblingWhateverItsName) {
    const char* xml = R"(<?xml version="1.0"?>
<bank>
  <title text="not a question" ans="1"/>
  <note/>
  <question text="0.5 + 0.2 = ?" option1="0.7" option2="7" option3="0.07" option4="0.52" ans="1"/>
  <item text="1.5 + 1 = ?" option1="1.6" option2="2.5" option4="25" ans="2"/>
  <question text="2 + 0.3 = ?" option1="0.5" option2="5" option3="23" option4="2.3" ans="4" extra="x"/>
</bank>)";
    const auto questions = assessment::parseBank(xml, "fixture");
    expectRows(questions, {{"0.5 + 0.2 = ?", {"0.7", "7", "0.07", "0.52"}, 1},
                           // A missing option reads as empty.
                           {"1.5 + 1 = ?", {"1.6", "2.5", "", "25"}, 2},
                           {"2 + 0.3 = ?", {"0.5", "5", "23", "2.3"}, 4}});
    // A freshly loaded question has no option chosen, which is held as -1.
    for (const TestData& q : questions) EXPECT_EQ(q.getRadioOption(), -1);
}

// Each entry but the last lacks a text or has no usable answer from 1 to 4; such entries are
// dropped one by one without losing the rest of the bank.
TEST(QuestionBankLoader, LeavesOutQuestionsItCouldNotMark) {
    const char* xml = R"(<q>
  <question option1="1" option2="2" option3="3" option4="4" ans="1"/>
  <question text="no answer" option1="1" option2="2" option3="3" option4="4"/>
  <question text="zero" option1="1" option2="2" option3="3" option4="4" ans="0"/>
  <question text="five" option1="1" option2="2" option3="3" option4="4" ans="5"/>
  <question text="word" option1="1" option2="2" option3="3" option4="4" ans="two"/>
  <question text="kept" option1="1" option2="2" option3="3" option4="4" ans="3"/>
</q>)";
    expectRows(assessment::parseBank(xml, "fixture"), {{"kept", {"1", "2", "3", "4"}, 3}});
}

// Covers broken XML, a bank with no question element, a file that does not exist and a path that
// climbs out of the resource root; all give an empty list.
TEST(QuestionBankLoader, ABankThatCannotBeReadGivesNoQuestions) {
    for (const char* xml : {"", "<bank><question text='a' ans='1'>", "not xml at all",
                            "<bank><other text='a' ans='1'/></bank>", "<?xml version='1.0'?>"}) {
        EXPECT_TRUE(assessment::parseBank(xml, "fixture").empty()) << xml;
    }
    fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
    EXPECT_TRUE(assessment::loadBank("TestData/Questions_Nowhere.xml").empty());
    EXPECT_TRUE(assessment::loadBank("../outside.xml").empty());
}

// The parse reads the bytes it is given and nothing after them.
TEST(QuestionBankLoader, ReadsOnlyTheBytesItIsGiven) {
    const std::string xml =
        "<b><question text='a' option1='1' option2='2' option3='3' option4='4' ans='1'/></b>"
        "<question text='beyond' ans='2'/>";
    // The view ends just before the second question, though the string behind it goes on. A parser
    // relying on a terminating null would run into that text.
    const std::string_view bytes(xml.data(), xml.find("<question text='beyond'"));
    expectRows(assessment::parseBank(bytes, "fixture"), {{"a", {"1", "2", "3", "4"}, 1}});
}

TEST(QuestionBankLoader, EveryGroupsBankLoadsEnoughForThreePostTests) {
    fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
    for (int group = 1; group <= 4; ++group) {
        const auto questions = assessment::loadBank(assessment::bankPath(group));
        // Three post-tests of 15 questions need 45.
        EXPECT_GE(questions.size(), 45u) << assessment::bankPath(group);
    }
    EXPECT_STREQ(assessment::bankPath(4), "TestData/Questions_Division.xml");
    EXPECT_STREQ(assessment::bankPath(0), "");
}

}  // namespace

}  // namespace fen::assessment
