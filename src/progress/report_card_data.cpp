/*
 * Holds the texts and results of one round in a fixed array behind a single shared object. Init()
 * starts a round, addData() appends a record and the getters read by index. totalRecords is both
 * the next free slot and the limit for reading, so records left from an earlier round are out of
 * reach though still in memory.
 */
#include "progress/report_card_data.h"

#include <cstring>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/utf8.h"

namespace fen::progress {
ReportCardData* ReportCardData::_instance = nullptr;

namespace {

// Copies at most 49 bytes and never half a character: a name or a symbol in a question
// must not leave a broken byte sequence for the screens to draw.
void copyText(char (&to)[50], const char* from) {
    // A null text is stored as an empty string. The limit of 49 leaves the last of the 50 bytes
    // for the terminator, so n is a valid index even for a full text.
    const std::string_view text = from ? from : "";
    const size_t n = utf8::fitBytes(text, static_cast<size_t>(ReportCardData::kTextBytes));
    if (n > 0) std::memcpy(to, text.data(), n);
    to[n] = '\0';
}

}  // namespace

ReportCardData* ReportCardData::getInstance() {
    if (!_instance) _instance = new ReportCardData();
    return _instance;
}

// Resets the count without clearing the records; addData() overwrites them one by one.
void ReportCardData::Init() {
    totalRecords = 0;
    overflowLogged = false;
}

void ReportCardData::addData(const char* question, const char* answer, const char* given,
                             int result) {
    // maxRecords is public and can lower the limit, while kCapacity keeps the write inside the
    // array even if maxRecords is set above 200.
    if (totalRecords >= maxRecords || totalRecords >= kCapacity) {
        if (!overflowLogged)
            fen::log("REPORT CARD: full at %d records, later questions of this round are not kept",
                     maxRecords);
        overflowLogged = true;
        return;
    }
    auto& r = records[totalRecords];
    copyText(r.question, question);
    copyText(r.answer, answer);
    copyText(r.given, given && *given ? given : kNoAnswer);
    r.result = (result == RESULT_CORRECT || result == RESULT_WRONG) ? result : RESULT_TIMEOUT;
    copyText(r.resultText, r.result == RESULT_CORRECT
                               ? "CORRECT"
                               : (r.result == RESULT_WRONG ? "WRONG" : "TIME OUT"));
    ++totalRecords;
}

// The pointer leads into the record itself, so its text changes once a later round overwrites that
// slot.
const char* ReportCardData::getDataAt(int index, int field) const {
    if (index < 0 || index >= totalRecords) return "";
    const auto& r = records[index];
    switch (field) {
        case FIELD_QUESTION:
            return r.question;
        case FIELD_ANSWER:
            return r.answer;
        case FIELD_GIVEN:
            return r.given;
        case FIELD_RESULT:
            return r.resultText;
        default:
            return "";
    }
}

int ReportCardData::getResult(int index) const {
    if (index < 0 || index >= totalRecords) return -1;
    return records[index].result;
}

}  // namespace fen::progress
