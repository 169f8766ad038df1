// Every shipped question bank, read the way the test screen reads it, worked out exactly.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "exact_number.h"
#include "question_solver.h"

namespace fen::test {
namespace {

// Three post-tests of 15 questions, none asked twice.
constexpr std::size_t kMinimumQuestions = 45;
// The question label is 630 points wide in Arial 21: two lines hold about 90 characters.
constexpr std::size_t kMaxQuestionChars = 90;
// An option sits on one line of its button.
constexpr std::size_t kMaxOptionChars = 10;

// Pairs a bank with the operation its questions are expected to use; each test below runs once per
// pair.
struct BankCase {
    const char* file;
    Operation operation;
};

// Found by GoogleTest through the namespace of the type, so failures name the bank instead of
// dumping raw bytes.
void PrintTo(const BankCase& c, std::ostream* os) {
    *os << c.file;
}

// Keeps a question as written, faults included, so that the tests can report them rather than lose
// them in loading.
struct BankQuestion {
    int number = 0;  // 1-based, in file order
    std::string element;
    std::string text;
    std::array<std::string, 4> options;
    // Told apart from an empty option, since a missing attribute is also stored as empty text.
    std::array<bool, 4> hasOption{};
    bool hasText = false;
    int ans = -1;  // -1 when missing or not an integer

    std::string name() const { return "question " + std::to_string(number) + " \"" + text + "\""; }
};

// Counts characters rather than bytes in UTF-8: continuation bytes have the form 10xxxxxx and are
// skipped, so a two-byte sign such as ÷ counts once.
std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

class QuestionBank : public ::testing::TestWithParam<BankCase> {
  protected:
    // Reads the bank afresh for each test. A failed assertion here keeps the test body from
    // running on an empty list.
    void SetUp() override {
        path_ = std::string(FENNORA_TEST_RESOURCE_DIR) + "/TestData/" + GetParam().file;
        // The document ends with this function, so names and attributes are copied into strings.
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(path_.c_str()), tinyxml2::XML_SUCCESS)
            << path_ << ": " << doc.ErrorStr();
        const tinyxml2::XMLElement* root = doc.FirstChildElement();
        ASSERT_NE(root, nullptr) << bank() << " has no root element";
        // The game starts at the first "question" and takes every later sibling, whatever its name.
        int number = 0;
        for (const tinyxml2::XMLElement* e = root->FirstChildElement("question"); e != nullptr;
             e = e->NextSiblingElement()) {
            BankQuestion q;
            q.number = ++number;
            q.element = e->Name();
            q.hasText = e->Attribute("text") != nullptr;
            q.text = q.hasText ? e->Attribute("text") : "";
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string attribute = "option" + std::to_string(i + 1);
                const char* value = e->Attribute(attribute.c_str());
                q.hasOption[i] = value != nullptr;
                q.options[i] = value != nullptr ? value : "";
            }
            int ans = 0;
            // A missing or non-numeric attribute leaves ans at -1, while a number out of range is
            // kept as it is for the messages.
            if (e->QueryIntAttribute("ans", &ans) == tinyxml2::XML_SUCCESS) q.ans = ans;
            questions_.push_back(q);
        }
    }

    std::string bank() const { return GetParam().file; }

    std::string path_;
    std::vector<BankQuestion> questions_;
};

TEST_P(QuestionBank, HoldsEnoughQuestionsForThreePostTests) {
    EXPECT_GE(questions_.size(), kMinimumQuestions)
        << bank() << " holds " << questions_.size() << " questions";
}

TEST_P(QuestionBank, EveryQuestionIsComplete) {
    for (const BankQuestion& q : questions_) {
        EXPECT_EQ(q.element, "question") << bank() << " " << q.name() << ": a stray <" << q.element
                                         << "> would be read as a question";
        EXPECT_TRUE(q.hasText && !q.text.empty()) << bank() << " " << q.name() << ": no text";
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(q.hasOption[i] && !q.options[i].empty())
                << bank() << " " << q.name() << ": option" << i + 1 << " is missing or empty";
        EXPECT_TRUE(q.ans >= 1 && q.ans <= 4)
            << bank() << " " << q.name() << ": ans must be 1 to 4";
    }
}

// Solves each question from its text and compares the result exactly with the marked option, so a
// wrong key in the bank is caught without a separate list of answers.
TEST_P(QuestionBank, MarkedOptionIsTheWorkedOutAnswer) {
    const QuestionSolver solver(GetParam().operation);
    for (const BankQuestion& q : questions_) {
        const auto solved = solver.solve(q.text);
        // The solver returns either a number or a reason why it could not work one out; the latter
        // fails the test but lets the remaining questions be checked.
        if (const auto* problem = std::get_if<QuestionProblem>(&solved)) {
            ADD_FAILURE() << bank() << " " << q.name() << " cannot be checked: " << problem->why;
            continue;
        }
        // The answer is used as an index below, so it must be 1 to 4.
        if (q.ans < 1 || q.ans > 4) continue;  // reported by EveryQuestionIsComplete
        const ExactNumber answer = std::get<ExactNumber>(solved);
        const std::string& marked = q.options[static_cast<std::size_t>(q.ans - 1)];
        const auto value = ExactNumber::parse(marked);
        // An option that does not parse has no value and fails here, before it could be
        // dereferenced.
        EXPECT_TRUE(value && *value == answer)
            << bank() << " " << q.name() << ": marked option " << q.ans << " \"" << marked
            << "\" but the answer is " << answer.toString();
        EXPECT_TRUE(ExactNumber::isCanonical(marked))
            << bank() << " " << q.name() << ": the right option \"" << marked
            << "\" must be written plainly (no leading or trailing zeros)";
    }
}

// Compares values, not spelling: "0.5" and "0.50" would be two right answers to the same question.
TEST_P(QuestionBank, OptionsOfAQuestionDiffer) {
    for (const BankQuestion& q : questions_) {
        std::array<std::optional<ExactNumber>, 4> values;
        for (std::size_t i = 0; i < 4; ++i) {
            values[i] = ExactNumber::parse(q.options[i]);
            EXPECT_TRUE(values[i]) << bank() << " " << q.name() << ": option " << i + 1 << " \""
                                   << q.options[i] << "\" is not a plain decimal number";
        }
        // Looks at each of the six pairs once. Options that did not parse are left out, having
        // been reported above.
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j)
                EXPECT_FALSE(values[i] && values[j] && *values[i] == *values[j])
                    << bank() << " " << q.name() << ": options " << i + 1 << " \"" << q.options[i]
                    << "\" and " << j + 1 << " \"" << q.options[j] << "\" are the same number";
    }
}

TEST_P(QuestionBank, NoQuestionIsAskedTwice) {
    std::map<std::string, int> seen;
    for (const BankQuestion& q : questions_) {
        // emplace keeps the entry already there, so a repeat is reported with the number of the
        // first question that had the same normalised text.
        const auto [it, fresh] = seen.emplace(QuestionSolver::normalisedText(q.text), q.number);
        EXPECT_TRUE(fresh) << bank() << " " << q.name() << " repeats question " << it->second;
    }
}

TEST_P(QuestionBank, RightOptionIsNotAlwaysInTheSamePlace) {
    std::array<std::size_t, 4> count{};
    for (const BankQuestion& q : questions_)
        if (q.ans >= 1 && q.ans <= 4) ++count[static_cast<std::size_t>(q.ans - 1)];
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GE(count[i] * 6, questions_.size())
            << bank() << ": option " << i + 1 << " is right in only " << count[i] << " of "
            << questions_.size() << " questions";
}

// Lengths are measured in characters against the limits set at the top; a line break is refused
// because it would take up a line regardless of length.
TEST_P(QuestionBank, TextsFitTheTestScreen) {
    for (const BankQuestion& q : questions_) {
        EXPECT_LE(codePoints(q.text), kMaxQuestionChars)
            << bank() << " " << q.name() << " is too long";
        EXPECT_EQ(q.text.find('\n'), std::string::npos)
            << bank() << " " << q.name() << " has a line break";
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_LE(codePoints(q.options[i]), kMaxOptionChars)
                << bank() << " " << q.name() << ": option " << i + 1 << " \"" << q.options[i]
                << "\" is too long";
    }
}

INSTANTIATE_TEST_SUITE_P(Banks, QuestionBank,
                         ::testing::Values(BankCase{"Questions_Addition.xml", Operation::Add},
                                           BankCase{"Questions_Subtraction.xml",
                                                    Operation::Subtract},
                                           BankCase{"Questions_Multiply.xml", Operation::Multiply},
                                           BankCase{"Questions_Division.xml", Operation::Divide}),
                         [](const ::testing::TestParamInfo<BankCase>& bankInfo) {
                             const std::string file = bankInfo.param.file;
                             // Drops the 10 characters in front and the 4 at the end:
                             // "Questions_Addition.xml" has 22, so 8 are taken, giving "Addition".
                             // A file name of another shape would give a wrong test name.
                             return file.substr(10, file.size() - 14);  // "Questions_" ... ".xml"
                         });

}  // namespace
}  // namespace fen::test
