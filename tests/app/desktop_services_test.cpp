/*
 * Checks what a desktop run puts behind the bridge calls: an analytics log, requests that are only
 * logged, the network state and the version code. The fixture gives a test an empty data folder, a
 * fixed clock and a sink that collects host events in hostLog; the test then calls install() and
 * goes through the bridge. Services, sink and clock outlive a test, so TearDown puts them back.
 */
#include "app/desktop_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace fen::app {
namespace {

namespace fs = std::filesystem;

struct DesktopServicesTest : ::testing::Test {
    fs::path dataDir;
    std::vector<std::string> hostLog;

    void SetUp() override {
        dataDir = fs::temp_directory_path() /
                  ("fennora-services-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The analytics log is appended to, so a file left by an earlier process with the same id
        // would spoil the exact comparison.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        Clock::fix(1704067200.0);  // 2024-01-01 00:00 UTC
        setHostEventSink([this](std::string_view kind, std::string_view arg) {
            hostLog.push_back(std::string(kind) + " " + std::string(arg));
        });
    }
    void TearDown() override {
        bridge::setHostServices({});
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        setHostEventSink({});
        Clock::release();
        fs::remove_all(dataDir);
    }
    // The services as the host would set them up, headless unless told otherwise.
    void install(std::optional<bool> network = {}, int versionCode = 0,
                 const fs::path& folder = {}) const {
        DesktopServiceOptions o;
        o.dataDir = folder.empty() ? dataDir : folder;
        o.headless = true;
        o.network = network;
        o.versionCode = versionCode;
        bridge::setHostServices(desktopServices(o));
    }
    std::string analyticsLog() const {
        std::ifstream in(dataDir / kAnalyticsLogName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DesktopServicesTest, AnalyticsEventsAreAppendedToTheLogInTheDataFolder) {
    install();
    bridge::openFlueeyJNI("ENTER_HELP");
    Clock::advance(61);
    bridge::openFlueeyJNI("GAME_OPEN_2");
    EXPECT_EQ(analyticsLog(),
              "2024-01-01T00:00:00Z ENTER_HELP\n2024-01-01T00:01:01Z GAME_OPEN_2\n");
    // A second program run goes on with the same file.
    install();
    bridge::openFlueeyJNI("EXIT_ROOM");
    // The clock has not moved since the last event, hence the same time. Searching across the line
    // break shows that the older line survived the second install.
    EXPECT_NE(analyticsLog().find("GAME_OPEN_2\n2024-01-01T00:01:01Z EXIT_ROOM\n"),
              std::string::npos);
    EXPECT_EQ(hostLog, (std::vector<std::string>{"analytics ENTER_HELP", "analytics GAME_OPEN_2",
                                                 "analytics EXIT_ROOM"}));
}

TEST_F(DesktopServicesTest, RequestsWithoutADesktopServiceAreOnlyLogged) {
    install();
    bridge::openVideoJNI("dec_div_1");
    bridge::downloadVideos("Division");
    bridge::openURLJNI("market://details?id=org.fennora.division");  // headless: never opened
    EXPECT_EQ(hostLog, (std::vector<std::string>{"video dec_div_1", "download Division",
                                                 "url market://details?id=org.fennora.division"}));
    EXPECT_FALSE(fs::exists(dataDir / kAnalyticsLogName));
}

TEST_F(DesktopServicesTest, AnUnwritableAnalyticsLogIsNoTrouble) {
    // SetUp creates only dataDir, so this folder does not exist yet; the event must still reach
    // the sink.
    install({}, 0, dataDir / "missing" / "deeper");
    bridge::openFlueeyJNI("ENTER_HELP");
    EXPECT_EQ(hostLog, std::vector<std::string>{"analytics ENTER_HELP"});
}

TEST_F(DesktopServicesTest, TheNetworkIsForcedOrTheInterfacesTell) {
    // One of the two values differs from the machine's real state, so a service that ignored the
    // option would fail here.
    for (const bool forced : {true, false}) {
        install(forced);
        EXPECT_EQ(bridge::isNetworkAvailableJNI(), forced);
    }
    install();
    EXPECT_EQ(bridge::isNetworkAvailableJNI(), machineHasNetwork());
}

TEST_F(DesktopServicesTest, TheVersionCodeComesFromTheBuildsVersion) {
    install({}, 10203);
    EXPECT_EQ(bridge::getPackageVersionCodeJNI(), 10203);
    struct Case {
        const char* version;
        int code;
    };
    // The code is major * 10000 + minor * 100 + patch, and 0 stands for a refused version. 1.100.0
    // would give 20000, the same as 2.0.0. 214748.0.0 is refused although 2147480000 fits an int:
    // 214748.99.99 would give 2147489999, above the limit of 2147483647.
    const Case cases[] = {
        {"0.1.0", 100},
        {"1.2.3", 10203},
        {"12.0.99", 120099},
        {"1.100.0", 0},
        {"1.2", 0},
        {"1.2.3.4", 0},
        {"1.-2.3", 0},
        {"", 0},
        {"v1.2.3", 0},
        {"1.2.3-rc1", 0},
        {"214747.99.99", 2147479999},
        {"214748.0.0", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(versionCodeOf(c.version), c.code) << c.version;
}

}  // namespace
}  // namespace fen::app
