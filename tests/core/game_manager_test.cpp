/*
 * Runs the shared GameManager against an in-memory settings store and checks both its public
 * fields and the literal keys that reach the store. Scene changes are requested through registered
 * routes and looked for after a director tick. The manager, routes, director and launch options
 * outlive a single test, so the fixture resets the first three around its tests, and the launch
 * options test, which has no fixture, puts its own override back. The history and commit tests
 * also call the key helpers directly, without going through the manager.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/build_settings.h"
#include "core/launch_options.h"
#include "core/progress_keys.h"
#include "core/reporting_id.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/scene/node.h"
#include "platform/store/settings_store.h"

namespace fen::core {
namespace {

// The store is new for each test, but gm points to the one shared manager, so whatever a test sets
// on it stays until the next reset().
struct GameManagerTest : ::testing::Test {
    fen::SettingsStore store;
    GameManager* gm = GameManager::sharedGameManager();
    void SetUp() override {
        store.openInMemory();
        keys::useStore(&store);
        gm->reset();
        routes::clear();
        fen::Director::instance().reset();
    }
    void TearDown() override {
        // The store is a member of the fixture and dies after TearDown, so the key helpers must
        // let go of it here.
        keys::useStore(nullptr);
        routes::clear();
        fen::Director::instance().reset();
    }
};

TEST_F(GameManagerTest, UserIdsAreNeverReused) {
    gm->createUser("Ann");
    gm->createUser("Ben");
    gm->createUser("Cy");
    // Ids 1 to 3 are taken and Ben is no longer live. Dee must still get 4: an id worked out from
    // the live profiles would be 3 and would overwrite Cy.
    keys::userLive(2, 4).set(false);  // what deleting a profile does
    gm->createUser("Dee");
    EXPECT_EQ(gm->noOfUsers, 4);
    EXPECT_EQ(store.getInteger("noOfusers_4"), 4);
    EXPECT_EQ(store.getString("userName_4_4"), "Dee");
    EXPECT_TRUE(store.getBool("userLive_4_4"));
    EXPECT_EQ(store.getString("userName_2_4"), "Ben");  // kept, just no longer listed
    EXPECT_FALSE(store.hasPending());                   // every step was flushed
}

TEST_F(GameManagerTest, OutfitDefaultsAndReportingId) {
    gm->setUserId(3);
    gm->assignPlayerDresses();
    // Nothing has been stored for user 3, so these values are the defaults.
    EXPECT_EQ((std::vector<int>{gm->boyTop, gm->boyBot, gm->boyShoe}), (std::vector<int>{2, 8, 5}));
    EXPECT_EQ((std::vector<int>{gm->girlTop, gm->girlBot, gm->girlShoe}),
              (std::vector<int>{1, 6, 2}));
    EXPECT_EQ(reporting::lastUserId(), 3);  // local id while the dashboard is off
    store.setInteger("userIDServer_3_4", 77);
    gm->dashboardEnabled = true;
    // The same user is set again because the reporting id is chosen in this call: with the
    // dashboard on and 77 stored for user 3, it changes from 3 to 77.
    gm->setUserId(3);
    EXPECT_EQ(gm->serverUserId, 77);
    EXPECT_EQ(reporting::lastUserId(), 77);
}

TEST_F(GameManagerTest, GameAndGroupTables) {
    struct Case {
        int game;
        int instructions;
        bool portrait;
        std::string name;
    };
    const Case cases[] = {{6, 2, false, "Zozav Ezozi"},
                          {8, 4, true, "Zurira Zurazad"},
                          {3, 3, true, "Dazodiva Ruror"},
                          {5, 3, false, "Ririzuro Zozaz"}};
    for (const Case& c : cases) {
        gm->setGameID(c.game);
        EXPECT_EQ(gm->getInstructImgCnt(), c.instructions) << c.game;
        EXPECT_EQ(gm->isPortraitGame, c.portrait) << c.game;
        EXPECT_EQ(gm->getGameName(c.game), c.name);
    }
    // Game 8 is portrait and has 4 instruction images. After the unknown 42, a flag that is still
    // true shows the orientation was kept, while a count of 3 shows a fallback rather than a
    // leftover from game 8.
    gm->setGameID(8);
    gm->setGameID(42);  // outside the table: orientation unchanged, empty look-ups
    EXPECT_TRUE(gm->isPortraitGame);
    EXPECT_STREQ(gm->getBgPath(), "");
    EXPECT_EQ(gm->getInstructImgCnt(), 3);
    gm->setGroupArr(1);
    EXPECT_EQ((std::vector<int>(gm->groupGames, gm->groupGames + 3)), (std::vector<int>{3, 4, 7}));
    EXPECT_STREQ(gm->getGroupImg(), "Room_Assets/Tv_Assets/tv_addition_icon.png");
    gm->setGroupArr(9);  // stored, games kept
    EXPECT_EQ(gm->groupId, 9);
    EXPECT_EQ(gm->groupGames[0], 3);
}

TEST_F(GameManagerTest, HandOffStoresResultDropsTouchesAndOpensTheResultScreen) {
    auto game = fen::Scene::create();
    fen::Director::instance().runWithScene(game);
    auto layer = fen::Node::make<fen::Layer>();
    // Gives the dispatcher something to drop; without a layer taking touches, the size check of 0
    // below would prove nothing.
    layer->setTouchEnabled(true);
    game->addChild(layer);
    auto result = fen::Scene::create();
    // Captures a local by reference, so the route is usable only while this test body runs;
    // TearDown clears it.
    routes::add("ResultScreen", [&] { return result; });
    // A score of 0 still counts as a win, so the result is 1 whatever the score.
    gm->gameWin(0);
    EXPECT_EQ(gm->gameScore, 0);
    EXPECT_EQ(gm->gameResult, 1);
    // Checked before the tick: touches must be gone as soon as the game hands off, not once the
    // result screen is running.
    EXPECT_EQ(fen::Director::instance().touchDispatcher().size(), 0u);
    fen::Director::instance().tick(1.0f / 60);
    EXPECT_EQ(fen::Director::instance().runningScene(), result.get());
    gm->gameDraw(12);
    EXPECT_EQ(gm->gameResult, 2);
}

TEST_F(GameManagerTest, ShowGameSetsTheModeFromTheGroupAndClearsSkipStory) {
    std::vector<int> modes;
    GameManager::registerGame(2, {[&](int mode) { modes.push_back(mode); }, {}});
    auto menu = fen::Scene::create();
    fen::Director::instance().runWithScene(menu);
    gm->setGroupArr(4);
    gm->setGameID(2);
    gm->skipStory = true;
    gm->showGame();  // no scene registered yet: stays on the menu
    fen::Director::instance().tick(1.0f / 60);
    // The mode callback has run once and skipStory is cleared even though no scene could be
    // opened.
    EXPECT_EQ(modes, std::vector<int>{2});
    EXPECT_FALSE(gm->skipStory);
    EXPECT_EQ(fen::Director::instance().runningScene(), menu.get());
    auto feed = fen::Scene::create();
    routes::add("FeedMonster_Ingame", [&] { return feed; });
    // The same call now finds a route, so the next tick leaves the menu.
    gm->showGame();
    fen::Director::instance().tick(1.0f / 60);
    EXPECT_EQ(fen::Director::instance().runningScene(), feed.get());
}

TEST_F(GameManagerTest, AnalyticsEventsReachTheHostUnchanged) {
    std::vector<std::string> lines;
    // The arguments are views, so they are copied into strings to be kept after the callback
    // returns.
    fen::setHostEventSink([&](std::string_view k, std::string_view a) {
        lines.push_back(std::string(k) + " " + std::string(a));
    });
    gm->gotoFlurry("GAME_OPEN_2");
    // The sink refers to the local lines, so it is removed before that goes out of scope.
    fen::setHostEventSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"analytics GAME_OPEN_2"});
}

TEST_F(GameManagerTest, HistoryAppendsAndMedalsOnlyRise) {
    // The arguments after the two key numbers are the score and the user id, and the returned
    // attempt number, counted from 1, is the one used in the key names.
    EXPECT_EQ(keys::appendGameAttempt(4, 5, 120, 1), 1);
    EXPECT_EQ(keys::appendGameAttempt(4, 5, 90, 2), 2);
    EXPECT_EQ(store.getInteger("game_4_5_attempts"), 2);
    // Literal keys pin the stored spelling, here and for the odder names below: a renamed key
    // would no longer find values saved under the old one.
    EXPECT_EQ(store.getInteger("game_4_5_attempt_1_score"), 120);
    EXPECT_EQ(store.getInteger("game_4_5_attempt_2_userId"), 2);
    EXPECT_TRUE(keys::raiseMedal(1, 4, 5, 2));
    EXPECT_FALSE(keys::raiseMedal(1, 4, 5, 1));  // bronze after silver
    // The refused bronze must leave the stored 2 alone, not merely return false.
    EXPECT_EQ(store.getInteger("u1_medal_4_5"), 2);
    EXPECT_EQ(keys::appendPostTest(1, 4, 15), 1);
    EXPECT_EQ(store.getInteger("u1_postT_scoreee_4_1"), 15);
    keys::storePreTest(1, 4, 7);
    EXPECT_TRUE(store.getBool("u1_pretesttty_4"));
    EXPECT_EQ(store.getInteger("u1_preT_scoreee_4"), 7);
    EXPECT_FALSE(store.hasPending());
}

// A kill can only fall between commits: each of these writes must be exactly one, holding
// all of its keys, or a profile is counted but never listed, an attempt counted without score.
TEST_F(GameManagerTest, EachOrderedWriteIsOneCommit) {
    // Pairs a write with keys that must exist and be saved once it returns. The cases share one
    // store that starts empty, which is why the first profile and first attempt are numbered 1.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<std::string> keys;
    } cases[] = {
        {"a new profile",
         [&] { gm->createUser("Ann"); },
         {"noOfusers_4", "userName_1_4", "userLive_1_4"}},
        {"a game attempt",
         [] { keys::appendGameAttempt(4, 5, 120, 1); },
         {"game_4_5_attempts", "game_4_5_attempt_1_score", "game_4_5_attempt_1_userId"}},
        {"a post-test",
         [] { keys::appendPostTest(1, 4, 15); },
         {"u1_attemtsss_4", "u1_postT_scoreee_4_1"}},
        {"a pre-test",
         [] { keys::storePreTest(1, 4, 7); },
         {"u1_pretesttty_4", "u1_preT_scoreee_4"}},
        {"a round's medal and attempt",
         [] {
             // Lives until the lambda returns and holds back the commits inside it.
             // appendGameAttempt makes a commit of its own when called alone, as the second case
             // shows, so without this object the medal could be saved without its attempt.
             keys::OneCommit round;
             keys::raiseMedal(1, 4, 2, 3);
             keys::flawless(1, 4, 2).set(1);
             keys::flush();
             keys::appendGameAttempt(4, 2, 1000, 1);
         },
         {"u1_medal_4_2", "u1_flawless_4_2", "game_4_2_attempts", "game_4_2_attempt_1_score"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, so commits made by earlier cases do not count.
        const int before = store.commitCount();
        c.write();
        EXPECT_EQ(store.commitCount(), before + 1);
        for (const auto& key : c.keys) {
            EXPECT_TRUE(store.get(key).has_value()) << key;
            // Having a value is not enough, as a pending one would pass the check above; this one
            // asks whether it was saved.
            EXPECT_TRUE(store.isSaved(key)) << key;
        }
    }
}

}  // namespace

namespace {

TEST(LaunchOptionsTest, ADashboardAddressTurnsDashboardModeOnAndEndsWithASlash) {
    auto& launch = fen::core::LaunchOptions::shared();
    // Compared with the build's own setting rather than a fixed value, so the test holds whether
    // the build has the dashboard on or off.
    const bool built = fen::core::buildSettings().dashboardEnabled;
    EXPECT_EQ(launch.dashboardEnabled(), built);
    EXPECT_EQ(launch.dashboardBaseUrl().back(), '/');
    launch.dashboardOverride = "http://127.0.0.1:8123";
    EXPECT_TRUE(launch.dashboardEnabled());
    EXPECT_EQ(launch.dashboardBaseUrl(), "http://127.0.0.1:8123/");
    // The manager takes the dashboard flag from the launch options in reset(), so a changed
    // override needs this call before the flag is read.
    GameManager::sharedGameManager()->reset();
    EXPECT_TRUE(GameManager::sharedGameManager()->dashboardEnabled);
    // An address that already ends with a slash must not gain a second one.
    launch.dashboardOverride = "https://school.example/dash/";
    EXPECT_EQ(launch.dashboardBaseUrl(), "https://school.example/dash/");
    // The launch options are shared by the whole process; an override left here would turn the
    // dashboard on for later tests.
    launch.dashboardOverride.clear();
    GameManager::sharedGameManager()->reset();
    EXPECT_EQ(GameManager::sharedGameManager()->dashboardEnabled, built);
}

}  // namespace

}  // namespace fen::core
