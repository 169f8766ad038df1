#pragma once

namespace fen::progress {

namespace detail {
struct ReportCardRecord {
    char question[50];
    char answer[50];
    char given[50];
    char resultText[50];
    int result;
};
}  // namespace detail

// The card of the round being played: one record per question, in the order asked. The
// games write it, the result and performance screens read it. Lives for the whole
// program; a round's records stay until the next round calls Init().
class ReportCardData {
  public:
    enum RESULT_TYPE { RESULT_CORRECT = 0, RESULT_WRONG = 1, RESULT_TIMEOUT = 2 };
    enum DATA_FIELDS { FIELD_QUESTION = 0, FIELD_ANSWER = 1, FIELD_GIVEN = 2, FIELD_RESULT = 3 };
    // Shown as the given answer when a game records none.
    static constexpr const char* kNoAnswer = "-";
    static constexpr int kTextBytes = 49;
    static constexpr int kCapacity = 200;

    static ReportCardData* getInstance();

    void Init();
    // Copies the texts (each cut to 49 bytes at a character boundary; null or empty given
    // answer becomes "-"). A result other than 0 or 1 is a time-out, in both the stored
    // result and its text. Records past the 200th are dropped, with one log line a round.
    void addData(const char* question, const char* answer, const char* given, int result);
    int getTotalRecord() const { return totalRecords; }
    // An index or field out of range reads as "".
    const char* getDataAt(int index, int field) const;
    // -1 for an index out of range.
    int getResult(int index) const;

    int totalRecords = 0;
    int maxRecords = 200;

  private:
    ReportCardData() = default;
    static ReportCardData* _instance;

    detail::ReportCardRecord records[kCapacity] = {};
    bool overflowLogged = false;
};

}  // namespace fen::progress
