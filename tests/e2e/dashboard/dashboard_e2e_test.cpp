/*
 * Runs the real program against the local service and judges it from outside. Each test scripts
 * the service's answers, plays a .fen script and compares the queries that arrived, the exit
 * status and sometimes the log or the stored data. Runs within one test build on each other: a
 * profile or a waiting report left by one run is used by the next.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"
#include "test_service.h"

// Dashboard mode in the real program, pointed with --dashboard at the local service.
namespace fen::test {
namespace {

namespace fs = std::filesystem;
using fen::test::requestQuery;
using fen::test::TestService;
using test::readText;
using Answer = TestService::Answer;

class DashboardEndToEnd : public test::ProgramTest {
  protected:
    DashboardEndToEnd() : ProgramTest("fennora-dashboard-") {}
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(service.start());
    }
    // Returns the program's exit status, which the tests expect to be 0. `errors` holds the error
    // output of the latest run only, ready for failure messages.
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
    // The empty first answer does not count as a sign-in, so the same query goes out a second time
    // and gets "57" with a line end.
    service.script("dashboard/studentlogin.php", Answer::reply(""));
    service.script("dashboard/studentlogin.php", Answer::reply("57\n"));
    ASSERT_EQ(run("sign_in.fen"), 0) << errors;
    EXPECT_EQ(queries("dashboard/studentlogin.php"),
              (std::vector<std::string>{"userid=ann7&pwd=a%26b%3Dc%25%20%C3%A9",
                                        "userid=ann7&pwd=a%26b%3Dc%25%20%C3%A9"}));
    // The address carries the password: it never reaches the log.
    EXPECT_EQ(errors.find("pwd="), std::string::npos) << errors;
    // The log is searched for the unencoded password too, since "pwd=" alone would miss it. The
    // password here is "a&b=c% é", whose reserved characters and UTF-8 bytes are escaped in the
    // query.
    EXPECT_EQ(errors.find("a&b"), std::string::npos) << errors;
}

TEST_F(DashboardEndToEnd, ARoundReportsItsScoreWithTheProfilesDashboardId) {
    service.script("dashboard/studentpwdcheck.php", Answer::reply("1"));
    ASSERT_EQ(run("round_report.fen"), 0) << errors;
    EXPECT_EQ(queries("dashboard/studentpwdcheck.php"), std::vector<std::string>{"uid=57&pwd=pw1"});
    const auto reports = queries("dashboard/studentgamescore.php");
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(reports.size(), 1u) << readText(dir / "round.log");
    EXPECT_EQ(reports[0],
              "module=1&app=4&topic=&game=5&studentid=57&game_score=0&game_medal=0&game_type=1");
}

TEST_F(DashboardEndToEnd, ARegistrationAndAnEditRoundTrip) {
    // The number before the bar is the new dashboard id. It returns as uid=61 and usr_id=61 in the
    // edit run, which shows that the profile kept it.
    service.script("dashboard/studentregistration.php", Answer::reply("61|ok"));
    ASSERT_EQ(run("register.fen"), 0) << errors;
    EXPECT_EQ(
        queries("dashboard/studentregistration.php"),
        std::vector<std::string>{"firstname=Bob&lastname=Lee&schoolemail=bob%40school.org"
                                 "&parentemail=mum%40home.org&grade=4&pwd=pw1&username=bob5"});
    // The default for these paths is an empty 200, which reads as no answer, so both steps of the
    // edit need a scripted "1". The check carries the old password pw1 and the edit the new one,
    // pw2.
    service.script("dashboard/studentpwdcheck.php", Answer::reply("1"));
    service.script("dashboard/studenteditprofile.php", Answer::reply("1"));
    ASSERT_EQ(run("edit.fen"), 0) << errors;
    EXPECT_EQ(queries("dashboard/studentpwdcheck.php"), std::vector<std::string>{"uid=61&pwd=pw1"});
    EXPECT_EQ(queries("dashboard/studenteditprofile.php"),
              std::vector<std::string>{"usr_id=61&fname=Bobby&lname=Lee&pwrd=pw2"
                                       "&schoolemail=bob%40school.org&grade=5"});
}

// The round of the previous test, but the service goes away once the profile is open: the
// report waits in the store and arrives, once, at the next start.
TEST_F(DashboardEndToEnd, AReportMadeWhileTheServiceIsDownArrivesAtTheNextStartOnce) {
    service.script("dashboard/studentpwdcheck.php", Answer::reply("1"));
    // The script is split just after the line that expects the home screen, so the service can be
    // stopped between the two halves.
    std::string script = readText(fs::path(FENNORA_E2E_SCRIPTS) / "round_report.fen");
    const std::string cut = "expect \"Room_Assets/Bgs/FEMALE_homeScreen.png\"\n";
    const size_t at = script.find(cut);
    ASSERT_NE(at, std::string::npos);
    {
        auto args = baseArgs();
        for (const char* a : {"--dashboard", "", "--script", "-"}) args.push_back(a);
        // The last four arguments are "--dashboard", the empty place, "--script" and "-", so the
        // third from the end is the place for the address.
        args[args.size() - 3] = service.baseUrl();
        test::ProgramRunner program(dir, args);
        std::istringstream first(script.substr(0, at + cut.size()));
        for (std::string line; std::getline(first, line);) program.send(line);
        // Reading the reply to this command shows that the program has worked through the first
        // half. Otherwise the service could stop while earlier lines were still waiting to be run.
        program.send("store -");
        program.readUntilDot();
        const int port = service.port();
        service.stop();
        std::istringstream rest(script.substr(at + cut.size()));
        for (std::string line; std::getline(rest, line);) program.send(line);
        program.send("store -");
        const std::string stored = program.readUntilDot();
        // The entry lists the same values as the query expected later: module 1, app 4, game 5,
        // student 57, score 0, medal 0 and type 1.
        EXPECT_NE(stored.find("\"dashboardOutbox_0\": \"1,4,5,57,0,0,1\""), std::string::npos)
            << stored;
        // The program must have ended before the service returns, or this run could deliver the
        // report itself.
        ASSERT_EQ(program.finish(), 0) << program.errors();
        ASSERT_TRUE(service.start(port));
    }
    // Stopping the service does not clear its record, so this covers the whole first run.
    EXPECT_TRUE(service.requestsFor("dashboard/studentgamescore.php").empty());
    ASSERT_EQ(run("report_when_back.fen"), 0) << errors;
    EXPECT_EQ(
        queries("dashboard/studentgamescore.php"),
        std::vector<std::string>{
            "module=1&app=4&topic=&game=5&studentid=57&game_score=0&game_medal=0&game_type=1"});
    // The first waiting entry has moved from 0 to 1, so the delivered report is no longer in the
    // queue.
    EXPECT_NE(readText(dir / "store_after.json").find("\"dashboardOutboxFirst\": 1"),
              std::string::npos);
    // A third start sends nothing again.
    ASSERT_EQ(run("report_when_back.fen"), 0) << errors;
    // The record still covers all three runs, so the single request is the one from the second
    // start.
    EXPECT_EQ(service.requestsFor("dashboard/studentgamescore.php").size(), 1u);
}

}  // namespace

}  // namespace fen::test
