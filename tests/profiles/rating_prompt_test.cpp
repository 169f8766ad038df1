// The rating conditions of the log-out confirmation and the prompt it lays over itself.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/host_bridge.h"
#include "core/build_settings.h"
#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"
#include "platform/text/label.h"
#include "profiles/logout_warn.h"
#include "profiles/profile_scenes.h"
#include "profiles/wk_apprater.h"
#include "screen_driver.h"

namespace fen::profiles {
namespace {

using Store = std::map<std::string, fen::SettingsStore::Value>;

// Runs the log-out confirmation against an in-memory store and a host whose network and version
// code the test chooses. The usual order is host, confirm, prompt: the host has to be set first,
// because the conditions have been checked by the time confirm returns.
struct RatingTest : ::testing::Test {
    fen::SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> hostLog;

    void SetUp() override {
        // Real pictures and the real font, so that sizes are the ones players see.
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        store.openInMemory();
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        registerScenes();
        // Only the class name matters here: it shows that No after a log-out led back to the home
        // room.
        core::routes::add("MainRoom", [] {
            auto s = fen::Scene::create();
            s->setClassName("MainRoom");
            return s;
        });
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            hostLog.push_back(std::string(kind) + " " + std::string(arg));
        });
    }
    void TearDown() override {
        fen::setHostEventSink(nullptr);
        // SetUp leaves the host functions alone, so they are removed here and do not answer in the
        // next test.
        fen::bridge::setHostServices({});
        fen::Director::instance().reset();
        core::routes::clear();
        core::keys::useStore(nullptr);
    }

    // Both values are captured by copy, since the functions are called after this helper has
    // returned.
    static void host(bool network, int versionCode) {
        fen::bridge::HostServices services;
        services.networkAvailable = [network] { return network; };
        services.versionCode = [versionCode] { return versionCode; };
        fen::bridge::setHostServices(services);
    }
    // The flag is set before the scene is built because it selects the question, true for logging
    // out and false for quitting, and with it whether the prompt may appear.
    void confirm(bool logout) {
        gm->isLogout = logout;
        fen::Director::instance().runWithScene(core::routes::make("LogoutWarn"));
        test::frame();
    }
    // Searches the running scene and gives nullptr when no prompt is there. The scene owns the
    // node, so call this again after a tap rather than keep the pointer.
    WKApprater* prompt() {
        WKApprater* found = nullptr;
        test::walk(test::running(), [&](fen::Node& n) {
            if (auto* p = dynamic_cast<WKApprater*>(&n)) found = p;
        });
        return found;
    }
    // Copies every key and value, so two moments can be compared as a whole and an unexpected key
    // shows up too.
    Store snapshot() const {
        Store all;
        store.forEach(
            [&](const std::string& k, const fen::SettingsStore::Value& v) { all[k] = v; });
        return all;
    }
    // Gives the first address the host was asked to open, without the four characters of "url ",
    // or nullopt if there was none. Older lines count as well, so clear the log before the tap of
    // interest.
    std::optional<std::string> url() const {
        for (const auto& line : hostLog)
            if (line.starts_with("url ")) return line.substr(4);
        return std::nullopt;
    }
};

// Consecutive checks from a given store: what each answers and what is stored at the end.
TEST_F(RatingTest, TheConditionsTable) {
    struct Case {
        const char* what;
        Store before;
        std::vector<int> versions;  // one check per version code, in order
        // Runs parallel to versions and must have the same length: answers[i] is what the check
        // with versions[i] returns.
        std::vector<bool> answers;
        std::string versionText;  // "currentversionstring" afterwards; "-" when never written
        bool rated;               // "ratedcurrentversion" afterwards
    };
    // The current group is 4, and without its showRating key the version is not even recorded. A
    // version that differs from the stored one replaces it and ends an earlier rating. A decline
    // lasts longer: each new version asks once, so 13, 13, 14, 14 gives true, false, true, false.
    const Case cases[] = {
        {"no game finished yet", {}, {12, 13}, {false, false}, "-", false},
        {"first check ever", {{"showRating_4", true}}, {12, 12}, {true, true}, "12", false},
        {"same version, rated",
         {{"showRating_4", true}, {"currentversionstring", "12"}, {"ratedcurrentversion", true}},
         {12},
         {false},
         "12",
         true},
        {"same version, declined",
         {{"showRating_4", true}, {"currentversionstring", "12"}, {"nothanks", true}},
         {12},
         {false},
         "12",
         false},
        {"a new version after rating asks again until answered",
         {{"showRating_4", true}, {"currentversionstring", "12"}, {"ratedcurrentversion", true}},
         {13, 13},
         {true, true},
         "13",
         false},
        {"a new version after a decline asks once",
         {{"showRating_4", true}, {"currentversionstring", "12"}, {"nothanks", true}},
         {13, 13, 14, 14},
         {true, false, true, false},
         "14",
         false},
        {"another group's game does not count",
         {{"showRating_2", true}},
         {12},
         {false},
         "-",
         false},
        {"no version method", {{"showRating_4", true}}, {0, 0}, {true, true}, "0", false},
        {"six significant digits, as a stream writes a float",
         {{"showRating_4", true}},
         {1234567},
         {true},
         "1.23457e+06",
         false},
        {"a six-digit code stays whole",
         {{"showRating_4", true}},
         {123456},
         {true},
         "123456",
         false},
    };
    for (const Case& c : cases) {
        // Opening again drops the keys of the previous case, so only the ones in before are
        // present.
        store.openInMemory();
        for (const auto& [k, v] : c.before) store.set(k, v);
        // Flushed here so that hasPending below speaks only of what the check itself wrote.
        store.flush();
        for (size_t i = 0; i < c.versions.size(); ++i) {
            host(true, c.versions[i]);
            EXPECT_EQ(LogoutWarn::haveRatingConditionsMet(), c.answers[i])
                << c.what << ", check " << i + 1;
            EXPECT_FALSE(store.hasPending()) << c.what << ": every write is flushed";
        }
        // The default "-" keeps a version that was never written apart from a stored "0".
        EXPECT_EQ(store.getString("currentversionstring", "-"), c.versionText) << c.what;
        EXPECT_EQ(store.getBool("ratedcurrentversion"), c.rated) << c.what;
    }
}

TEST_F(RatingTest, OnlyALogOutWithANetworkOffersThePrompt) {
    store.setBool("showRating_4", true);
    host(false, 12);
    // A game has been finished and the player is logging out, so only the missing network can hold
    // the prompt back.
    confirm(true);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_FALSE(store.get("currentversionstring")) << "without a network nothing is looked at";

    host(true, 12);
    confirm(false);  // the quit question: looked at, never shown
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(store.getString("currentversionstring"), "12");

    // The quit question has already recorded version 12, yet the prompt appears: a known version
    // blocks it only after a rating or a decline.
    confirm(true);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->zOrder(), LogoutWarn::kRatingPromptDepth);
    // The prompt is a child of the confirmation and not a scene of its own, so the running class
    // stays LogoutWarn while it is open.
    EXPECT_EQ(prompt()->parent()->className(), "LogoutWarn");
    for (const char* text : {"Rate Me", "Remind Me Later", "No Thanks",
                             "Enjoying Fennora?\nPlease rate it on the Play Store.\n"
                             "It would be greatly appreciated."})
        EXPECT_TRUE(test::showsText(text)) << text;
}

// Each caption stays inside its button, the longest one included.
TEST_F(RatingTest, EveryCaptionFitsItsButton) {
    store.setBool("showRating_4", true);
    host(true, 12);
    confirm(true);
    ASSERT_NE(prompt(), nullptr);
    // Pairs each caption with the position of its button, because the label and the button are
    // looked up separately.
    const struct {
        const char* caption;
        fen::Vec2 at;
    } buttons[] = {{"Rate Me", WKApprater::kRateAt},
                   {"Remind Me Later", WKApprater::kRemindAt},
                   {"No Thanks", WKApprater::kNoThanksAt}};
    for (const auto& b : buttons) {
        const fen::Rect button = test::buttonAt(b.at)->worldBoundingBox();
        const fen::Rect caption = test::labelShowing(b.caption)->worldBoundingBox();
        // At least 8 units must stay free on the left and right; at the top and bottom the caption
        // may reach the edge.
        EXPECT_GE(caption.minX(), button.minX() + 8) << b.caption;
        EXPECT_LE(caption.maxX(), button.maxX() - 8) << b.caption;
        EXPECT_GE(caption.minY(), button.minY()) << b.caption;
        EXPECT_LE(caption.maxY(), button.maxY()) << b.caption;
    }
}

TEST_F(RatingTest, EachButtonStoresItsAnswerAndLeavesTheConfirmation) {
    struct Case {
        fen::Vec2 at;
        int group;
        bool rated, declined;
        std::optional<std::string> url;
    };
    // Indexed from 0 while groups count from 1: group 4 opens links[3] and group 2 opens links[1].
    const auto& links = fen::core::buildSettings().storeLinks;
    const Case cases[] = {
        {WKApprater::kRateAt, 4, true, false, links[3]},
        {WKApprater::kRateAt, 2, true, false, links[1]},
        {WKApprater::kRemindAt, 4, false, false, std::nullopt},
        {WKApprater::kNoThanksAt, 4, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SetUp();
        // Set after SetUp, which resets the game manager, and before confirm, which checks
        // showRating for this group.
        gm->groupId = c.group;
        store.setBool("showRating_" + std::to_string(c.group), true);
        store.flush();
        host(true, 12);
        confirm(true);
        ASSERT_NE(prompt(), nullptr);
        // Taken with the prompt already open, because opening it stores the version; an earlier
        // copy would differ even for Remind Me Later.
        const Store before = snapshot();
        // Leaves only what the tap causes, so the first line must be its sound and url() cannot
        // find an older address.
        hostLog.clear();
        test::tap(c.at);
        EXPECT_EQ(prompt(), nullptr) << "the prompt closes";
        EXPECT_EQ(test::runningClass(), "LogoutWarn");
        EXPECT_TRUE(test::showsPicture("B-C_Login Art/Login_logout.png"));
        EXPECT_EQ(store.getBool("ratedcurrentversion"), c.rated);
        EXPECT_EQ(store.getBool("nothanks"), c.declined);
        EXPECT_FALSE(store.hasPending());
        if (!c.rated && !c.declined) {
            EXPECT_EQ(snapshot(), before) << "Remind Me Later stores nothing";
        }
        EXPECT_EQ(url(), c.url);
        EXPECT_EQ(hostLog.front(), "effect Sounds/menu_button.mp3");
        // The confirmation answers again once the prompt is gone.
        ASSERT_TRUE(test::press("B-C_Login Art/Login_nobtn_.png"));
        // The log-out question is still the one being asked, so No leads to the home room.
        EXPECT_EQ(test::runningClass(), "MainRoom");
    }
}

TEST_F(RatingTest, NothingUnderThePromptAnswers) {
    store.setBool("showRating_4", true);
    host(true, 12);
    confirm(true);
    ASSERT_NE(prompt(), nullptr);
    for (const char* answer : {"B-C_Login Art/Login_yes.png", "B-C_Login Art/Login_nobtn_.png"})
        EXPECT_TRUE(test::press(answer));  // the finger lands on the prompt instead
    test::tap({100, 100});
    // Either answer would have changed the scene, Yes to ProfileSelect and No to MainRoom, so
    // staying here shows that neither was reached.
    EXPECT_EQ(test::runningClass(), "LogoutWarn");
    EXPECT_NE(prompt(), nullptr);
}

}  // namespace

}  // namespace fen::profiles
