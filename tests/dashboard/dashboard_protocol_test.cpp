// Building the six requests and reading the service's answers.
#include <gtest/gtest.h>

#include "dashboard/dashboard_requests.h"
#include "dashboard/dashboard_responses.h"

namespace fen::dashboard {
namespace {

using namespace dashboard;

// Letters and - . _ ~ stay as they are; the other bytes tried here become % and two upper-case hex
// digits. "é" is two bytes in UTF-8, C3 and A9, so it gives two groups, and a space gives %20
// rather than +.
TEST(DashboardRequests, TextIsPercentEncodedByteByByte) {
    struct Case {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"Ann", "Ann"},  {"a-b.c_d~e", "a-b.c_d~e"},     {"p&w=d%x y", "p%26w%3Dd%25x%20y"},
        {"é", "%C3%A9"}, {"a+b/c?#", "a%2Bb%2Fc%3F%23"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(percentEncode(c.text), c.encoded) << c.text;
}

// Whole strings are compared, so a renamed key, a changed order or a missed encoding fails here.
TEST(DashboardRequests, KeysComeInTheServicesOrder) {
    EXPECT_EQ(signInRequest("ann7", "p&ss"), "dashboard/studentlogin.php?userid=ann7&pwd=p%26ss");
    EXPECT_EQ(forgotPasswordRequest("ann 7"), "dashboard/studentforgotpwd.php?username=ann%207");
    EXPECT_EQ(passwordCheckRequest(57, "x=y"), "dashboard/studentpwdcheck.php?uid=57&pwd=x%3Dy");
    EXPECT_EQ(registrationRequest({"Ann", "Lee", "a@s.org", "p@h.org", "4", "pw1", "ann7"}),
              "dashboard/studentregistration.php?firstname=Ann&lastname=Lee&schoolemail=a%40s.org"
              "&parentemail=p%40h.org&grade=4&pwd=pw1&username=ann7");
    EXPECT_EQ(profileEditRequest({57, "Ann", "Lee", "pw2", "a@s.org", "10"}),
              "dashboard/studenteditprofile.php?usr_id=57&fname=Ann&lname=Lee&pwrd=pw2"
              "&schoolemail=a%40s.org&grade=10");
    // The seven values fill module, app, game, studentid, game_score, game_medal and game_type in
    // turn; topic has no value of its own and goes out empty.
    EXPECT_EQ(scoreReportRequest({1, 4, 5, 57, 350, 2, 1}),
              "dashboard/studentgamescore.php?module=1&app=4&topic=&game=5&studentid=57"
              "&game_score=350&game_medal=2&game_type=1");
    EXPECT_EQ(scoreReportRequest({1, 4, 0, -1, -3, 0, 2}),
              "dashboard/studentgamescore.php?module=1&app=4&topic=&game=0&studentid=-1"
              "&game_score=-3&game_medal=0&game_type=2");
}

// Leading blanks and one sign are accepted, reading stops at the first character that is no digit,
// and no digits give 0. Too large a number is held at the limit of int, whose lowest value is
// written as a subtraction because 2147483648 does not fit an int.
TEST(DashboardResponses, NumbersReadLikeAStandardConversion) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"57", 57},
                 {"  -3", -3},
                 {"+2", 2},
                 {"12abc", 12},
                 {"abc", 0},
                 {"", 0},
                 {"-", 0},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(DashboardResponses, EachAnswerIsReadAsTheServiceMeansIt) {
    EXPECT_EQ(trimmed(" \r\n57\n\t"), "57");

    // Only a whole number above 0 is an account.
    struct SignIn {
        const char* body;
        int account;
    } signIns[] = {{"57", 57},
                   {"", 0},
                   {"0", 0},
                   {"-4", 0},
                   {"<html>error</html>", 0},
                   {"57abc", 0},
                   {"99999999999", 0},
                   {"2147483647", 0},
                   {"1", 1}};
    // Stricter than leadingNumber: "57abc" gives 0 here, and so does 2147483647, the value an
    // overflow is held at.
    for (const auto& c : signIns) EXPECT_EQ(signInAccount(c.body), c.account) << c.body;

    // The status stands after the last bar, so "a|1|3" gives 3; without a bar the whole text is
    // read.
    EXPECT_EQ(forgotPasswordStatus("done|2"), 2);
    EXPECT_EQ(forgotPasswordStatus("2"), 2);
    EXPECT_EQ(forgotPasswordStatus("a|1|3"), 3);
    EXPECT_EQ(forgotPasswordStatus("x"), 0);

    EXPECT_EQ(passwordCheckStatus("1"), 1);
    EXPECT_EQ(passwordCheckStatus("0"), 0);

    // Here the number stands before the bar, and negative values come through unchanged as
    // refusals.
    EXPECT_EQ(registrationStatus("57|Ann"), 57);
    EXPECT_EQ(registrationStatus("-1"), -1);
    EXPECT_EQ(registrationStatus("-3|both"), -3);
    EXPECT_EQ(registrationStatus("0"), 0);

    EXPECT_EQ(profileEditStatus("2"), 2);
    EXPECT_EQ(scoreReportAnswer("1"), ScoreReportAnswer::Sent);
    EXPECT_EQ(scoreReportAnswer("0"), ScoreReportAnswer::NotSent);
    // The whole answer counts, not its first character: "10" is not taken for "1".
    EXPECT_EQ(scoreReportAnswer("10"), ScoreReportAnswer::Other);
}

}  // namespace

}  // namespace fen::dashboard
