/*
 * Checks the list of question records kept for a round: order, result texts, reads outside the
 * list, cutting of long texts and the limit of 200 records. ReportCardData is one shared object,
 * so what a test adds or changes stays there until Init or the test itself puts it back. Texts go
 * in through addData and are compared as getDataAt returns them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "progress/report_card_data.h"

namespace fen::progress {
namespace {

struct ReportCardTest : ::testing::Test {
    ReportCardData* card = ReportCardData::getInstance();
    // Empties the shared card; without it, records from an earlier test would shift the indices
    // and counts checked here.
    void SetUp() override { card->Init(); }
};

}  // namespace

TEST_F(ReportCardTest, KeepsRecordsInOrderWithTheirResultTexts) {
    EXPECT_EQ(card, ReportCardData::getInstance());
    card->addData("1.50 + 2.25", "3.75", "3.75", ReportCardData::RESULT_CORRECT);
    card->addData("4.2 - 1.1", "3.1", "31", ReportCardData::RESULT_WRONG);
    card->addData("0.5 x 0.5", "0.25", "", ReportCardData::RESULT_TIMEOUT);
    // A null answer is stored as "-", just like the empty one above.
    card->addData("9 / 3", "3", nullptr, 7);
    ASSERT_EQ(card->getTotalRecord(), 4);
    const std::vector<std::vector<std::string>> want = {
        {"1.50 + 2.25", "3.75", "3.75", "CORRECT"},
        {"4.2 - 1.1", "3.1", "31", "WRONG"},
        {"0.5 x 0.5", "0.25", "-", "TIME OUT"},
        {"9 / 3", "3", "-", "TIME OUT"},
    };
    for (int i = 0; i < 4; ++i)
        for (int f = 0; f < 4; ++f) EXPECT_EQ(card->getDataAt(i, f), want[i][f]) << i << "," << f;
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(card->getResult(1), 1);
    EXPECT_EQ(card->getResult(2), 2);
    EXPECT_EQ(card->getResult(3), 2);  // an unknown result is a time-out in value and text
    card->Init();
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_STREQ(card->getDataAt(0, ReportCardData::FIELD_QUESTION), "");
}

TEST_F(ReportCardTest, OutOfRangeReadsAsEmpty) {
    card->addData("q", "a", "g", 0);
    // With one record stored, 1 is the first index past the end, and 200 is the first past the
    // full storage of 0 to 199.
    for (int index : {-1, 1, 200, 100000}) {
        EXPECT_STREQ(card->getDataAt(index, 0), "") << index;
        EXPECT_EQ(card->getResult(index), -1) << index;
    }
    // Fields run from 0 to 3, so 4 and -1 lie just outside on either side.
    EXPECT_STREQ(card->getDataAt(0, 4), "");
    EXPECT_STREQ(card->getDataAt(0, -1), "");
}

TEST_F(ReportCardTest, CutsLongTextsWithin49BytesAtACharacterBoundary) {
    const std::string ascii(60, 'x');
    // 48 ASCII bytes and then a two-byte "é": the 49th byte would split it.
    const std::string accent = std::string(48, 'a') + "\xC3\xA9" + "zz";
    // A four-byte emoji straddling byte 49.
    const std::string emoji = std::string(46, 'b') + "\xF0\x9F\x98\x80" + "c";
    card->addData(ascii.c_str(), accent.c_str(), emoji.c_str(), 0);
    EXPECT_EQ(std::string(card->getDataAt(0, 0)), std::string(49, 'x'));
    EXPECT_EQ(std::string(card->getDataAt(0, 1)), std::string(48, 'a'));
    // 46 + 4 bytes make 50, one too many, so the whole emoji goes and 46 bytes remain instead of
    // 49.
    EXPECT_EQ(std::string(card->getDataAt(0, 2)), std::string(46, 'b'));
    // One letter fewer than above: 45 + 4 = 49, so the emoji fits and nothing is cut.
    const std::string fits = std::string(45, 'd') + "\xF0\x9F\x98\x80";  // exactly 49 bytes
    card->addData(fits.c_str(), "", "", 1);
    EXPECT_EQ(std::string(card->getDataAt(1, 0)), fits);
}

TEST_F(ReportCardTest, DropsThe201stRecordWithOneLogLineARound) {
    testing::internal::CaptureStderr();
    // Numbers the questions 0 to 202, so the last text kept shows which records were dropped: 200,
    // 201 and 202.
    for (int i = 0; i < 203; ++i) card->addData(std::to_string(i).c_str(), "a", "g", i % 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(card->getTotalRecord(), 200);
    EXPECT_STREQ(card->getDataAt(199, 0), "199");
    size_t lines = 0;
    // Counts how often the message occurs. Three records are dropped but only the first drop may
    // log.
    for (size_t p = err.find("REPORT CARD"); p != std::string::npos;
         p = err.find("REPORT CARD", p + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << err;
    // A new round may fill up again and says so again.
    card->Init();
    // The earlier capture was ended by reading it, so this one holds only the output of the new
    // round.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 201; ++i) card->addData("q", "a", "g", 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("REPORT CARD"), std::string::npos);
    // A capacity raised past the storage still stops at it.
    card->Init();
    // Raises the limit above the storage size, so the storage size alone has to stop the 250 calls
    // at 200.
    card->maxRecords = 500;
    for (int i = 0; i < 250; ++i) card->addData("q", "a", "g", 0);
    EXPECT_EQ(card->getTotalRecord(), 200);
    // Put back by hand, since later tests use the same card.
    card->maxRecords = 200;
}

}  // namespace fen::progress
