#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_runner.h"
#include "test_service.h"

// Dashboard mode in the real program, pointed with --dashboard at the local service.
namespace {

using e2e::readText;
using fen::testing::requestQuery;
using fen::testing::TestService;
using Answer = TestService::Answer;

class DashboardEndToEnd : public e2e::ProgramTest {
  protected:
    DashboardEndToEnd() : ProgramTest("fennora-dashboard-") {}
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(service.start());
    }
    int run(const std::string& name) {
        const int status = runScript(name, {"--dashboard", service.baseUrl()});
        errors = stderrText;
        return status;
    }
    std::vector<std::string> queries(const std::string& path) const {
        std::vector<std::string> q;
        for (const auto& l : service.requestsFor(path)) q.push_back(requestQuery(l));
        return q;
    }
    TestService service;
    std::string errors;
};

TEST_F(DashboardEndToEnd, ASignInMakesAProfileCarryingItsDashboardId) {
    service.script("dashboard/studentlogin.php", Answer::reply(""));
    service.script("dashboard/studentlogin.php", Answer::reply("57\n"));
    ASSERT_EQ(run("sign_in.fen"), 0) << errors;
    EXPECT_EQ(queries("dashboard/studentlogin.php"),
              (std::vector<std::string>{"userid=ann7&pwd=a%26b%3Dc%25%20%C3%A9",
                                        "userid=ann7&pwd=a%26b%3Dc%25%20%C3%A9"}));
    // The address carries the password: it never reaches the log.
    EXPECT_EQ(errors.find("pwd="), std::string::npos) << errors;
    EXPECT_EQ(errors.find("a&b"), std::string::npos) << errors;
}

TEST_F(DashboardEndToEnd, ARoundReportsItsScoreWithTheProfilesDashboardId) {
    service.script("dashboard/studentpwdcheck.php", Answer::reply("1"));
    ASSERT_EQ(run("round_report.fen"), 0) << errors;
    EXPECT_EQ(queries("dashboard/studentpwdcheck.php"), std::vector<std::string>{"uid=57&pwd=pw1"});
    const auto reports = queries("dashboard/studentgamescore.php");
    ASSERT_EQ(reports.size(), 1u) << readText(dir / "round.log");
    EXPECT_EQ(reports[0],
              "module=1&app=4&topic=&game=5&studentid=57&game_score=0&game_medal=0&game_type=1");
}

TEST_F(DashboardEndToEnd, ARegistrationAndAnEditRoundTrip) {
    service.script("dashboard/studentregistration.php", Answer::reply("61|ok"));
    ASSERT_EQ(run("register.fen"), 0) << errors;
    EXPECT_EQ(queries("dashboard/studentregistration.php"),
              std::vector<std::string>{"firstname=Bob&lastname=Lee&schoolemail=bob%40school.org"
                                       "&parentemail=mum%40home.org&grade=4&pwd=pw1&username=bob5"});
    service.script("dashboard/studentpwdcheck.php", Answer::reply("1"));
    service.script("dashboard/studenteditprofile.php", Answer::reply("1"));
    ASSERT_EQ(run("edit.fen"), 0) << errors;
    EXPECT_EQ(queries("dashboard/studentpwdcheck.php"), std::vector<std::string>{"uid=61&pwd=pw1"});
    EXPECT_EQ(queries("dashboard/studenteditprofile.php"),
              std::vector<std::string>{"usr_id=61&fname=Bobby&lname=Lee&pwrd=pw2"
                                       "&schoolemail=bob%40school.org&grade=5"});
}

}  // namespace
