/*
 * Turns an XML question bank into a list of TestData. loadBank fetches the file's bytes and passes
 * them to parseBank with the path as the label; parseBank walks the elements and builds one entry
 * for each that can be marked. Both report a failure by a log line and an empty list, so a caller
 * has only the list's size to go by.
 */
#include "assessment/question_bank.h"

#include <tinyxml2.h>

#include <string>

#include "platform/base/log.h"
#include "platform/resource/files.h"

namespace fen::assessment {

namespace {

// Slot 0 is a filler, so a group number from 1 to 4 indexes the table directly.
constexpr const char* kBanks[5] = {
    "",
    "TestData/Questions_Addition.xml",
    "TestData/Questions_Subtraction.xml",
    "TestData/Questions_Multiply.xml",
    "TestData/Questions_Division.xml",
};

// Attribute returns null when the name is absent, and building a std::string from null is
// undefined behaviour.
std::string attribute(const tinyxml2::XMLElement& e, const char* name) {
    const char* value = e.Attribute(name);
    return value ? value : "";
}

}  // namespace

const char* bankPath(int group) {
    return group >= 1 && group <= 4 ? kBanks[group] : "";
}

std::vector<TestData> parseBank(std::string_view bytes, std::string_view name) {
    const std::string label(name);
    std::vector<TestData> questions;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        fen::log("TEST BANK: [%s] cannot be read: %s", label.c_str(), doc.ErrorStr());
        return questions;
    }
    // A document holding only a comment parses without error yet has no root element, hence the
    // null test below.
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    const tinyxml2::XMLElement* first = root ? root->FirstChildElement("question") : nullptr;
    if (!first) {
        fen::log("TEST BANK: [%s] holds no question", label.c_str());
        return questions;
    }
    int number = 0;
    for (const tinyxml2::XMLElement* e = first; e; e = e->NextSiblingElement()) {
        // Counted before the checks, so skipped elements keep their number: with the second of
        // three dropped, the third is still question 3 but lands at index 1.
        ++number;
        int ans = 0;
        const bool hasAns = e->QueryIntAttribute("ans", &ans) == tinyxml2::XML_SUCCESS;
        if (!e->Attribute("text") || !hasAns || ans < 1 || ans > 4) {
            // A question the test could not mark right or wrong is worse than one fewer.
            fen::log("TEST BANK: [%s] question %d (line %d) skipped: needs text and ans 1-4",
                     label.c_str(), number, e->GetLineNum());
            continue;
        }
        questions.emplace_back(attribute(*e, "text"), attribute(*e, "option1"),
                               attribute(*e, "option2"), attribute(*e, "option3"),
                               attribute(*e, "option4"), ans);
    }
    return questions;
}

std::vector<TestData> loadBank(const std::string& path) {
    const auto bytes = fen::Files::shared().readAll(path);
    if (!bytes) {
        fen::log("TEST BANK: [%s] not found", path.c_str());
        return {};
    }
    return parseBank(*bytes, path);
}

}  // namespace fen::assessment
