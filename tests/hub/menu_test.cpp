/*
 * Checks the choice of high scores and the rule for the page arrows as plain function calls, then
 * walks a real Menu from page to page through its buttons. The fixture's open() sets the game id,
 * builds the menu in a scene and runs a frame; press() finds a button by its caption and taps it.
 * Results are read from the menu's page, the running scene and the recorded host events. The
 * store, the routes and the event sink are shared by the whole process, so they are set up before
 * each menu test and taken away after it.
 */
#include "hub/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "hub/high_scores.h"
#include "hub/hub_scenes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item_image.h"
#include "screen_driver.h"

namespace fen::hub {
namespace {

using Page = Menu::Page;

TEST(HighScores, RankByRankHighestFirstAndTiesToTheLaterAttempt) {
    struct Case {
        std::vector<int> scores;
        std::vector<int> attempts;
    };
    // The results are attempt numbers counted from 1, three at most. For {40, 70, 70, 10} the two
    // 70s come first with the later one ahead, then the 40, giving {3, 2, 1}. In {10, 50, 20, 90,
    // 30} the picks are 90, 50 and 30, at places 4, 2 and 5.
    const Case cases[] = {
        {{}, {}},
        {{5}, {1}},
        {{40, 70, 70, 10}, {3, 2, 1}},
        {{0, 0, 0, 0}, {4, 3, 2}},
        {{10, 50, 20, 90, 30}, {4, 2, 5}},
        // A rank no attempt of score 0 or more is left for ends the list.
        {{-5, 8, -1}, {2}},
        {{-3}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(high_scores::pick(c.scores), c.attempts);
}

TEST(MenuArrows, FollowThePageAndNeverLeadPastTheLast) {
    struct Case {
        int page, count;
        bool left, right;
    };
    // The left arrow is on from page 2, the right one while a page follows. A single page has
    // neither, so both limits are covered by {1, 1}.
    const Case cases[] = {{1, 3, false, true},  {2, 3, true, true},  {3, 3, true, false},
                          {1, 1, false, false}, {1, 4, false, true}, {2, 2, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Menu::arrowsOn(c.page, c.count), std::make_pair(c.left, c.right))
            << "page " << c.page << " of " << c.count;
}

// The store lives inside the fixture object, and the key functions are handed a pointer to it for
// the length of one test.
struct MenuTest : ::testing::Test {
    fen::SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> events;
    std::shared_ptr<Menu> menu;

    // The routes are cleared before registerScenes(), as clearing afterwards would remove the
    // scenes under test. TVScreen is then given an empty scene, so leaving the menu can be seen by
    // class name.
    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        store.openInMemory();
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        registerScenes();
        core::routes::add("TVScreen", [] {
            auto s = fen::Scene::create();
            s->setClassName("TVScreen");
            return s;
        });
        // An event without an argument is stored as its bare kind, like "music-stop"; otherwise a
        // space joins the two, like "effect Sounds/menu_button.mp3". The function holds this
        // fixture's pointer, so it must be removed before the fixture dies.
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            events.push_back(std::string(kind) + (arg.empty() ? "" : " ") + std::string(arg));
        });
        gm->setGroupArr(2);
    }
    void TearDown() override {
        // The menu goes before the director is reset, and the store is detached last, before the
        // fixture that owns it is destroyed.
        menu.reset();
        fen::setHostEventSink(nullptr);
        fen::Director::instance().reset();
        core::routes::clear();
        core::keys::useStore(nullptr);
    }

    // The game id has to be set before the menu is built, because the menu takes its game from the
    // manager. The events are not cleared here, so tests can check what opening sent.
    void open(int gameId) {
        gm->setGameID(gameId);
        auto scene = fen::sceneWith<Menu>();
        fen::Director::instance().runWithScene(scene);
        menu = std::static_pointer_cast<Menu>(scene->children().front());
        frame();
    }
    void frame() { test::frame(); }
    void tap(fen::Vec2 p) { test::tap(p); }
    // The visible, enabled button captioned `caption`, or null.
    fen::MenuItem* button(const std::string& caption) {
        auto found = test::buttons(caption);
        return found.empty() ? nullptr : found.back();
    }
    bool press(const std::string& caption) {
        // Cleared before the tap, so logged() after a press speaks only of that press. Callers
        // assert the result, which is how a missing button is noticed.
        events.clear();
        return test::press(caption);
    }
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        // Passes over empty slots and rows that are no longer attached to a page, leaving just the
        // texts on show.
        for (const auto& row : menu->rows())
            if (row && row->parent()) texts.push_back(row->getString());
        return texts;
    }
    std::string running() const { return test::runningClass(); }
    bool logged(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }
    // Attempts are numbered by the order in which they are added, which matters when scores are
    // equal.
    void addAttempt(int gameId, int score, int userId) {
        core::keys::appendGameAttempt(gm->groupId, gameId, score, userId);
    }
};

TEST_F(MenuTest, OpensOnTheStoryUnlessBackFromAGameOrTheReportCard) {
    struct Case {
        bool exited, skip;
        Page page;
    };
    for (const Case c : {Case{false, false, Page::Story}, Case{true, false, Page::Selection},
                         Case{false, true, Page::Selection}}) {
        gm->exitedFromGame = c.exited;
        gm->skipStory = c.skip;
        // Set to true before each opening, so the false checked below must come from the menu. The
        // old events are dropped for the same reason.
        gm->menuMusicOn = true;
        events.clear();
        open(1);
        EXPECT_EQ(menu->page(), c.page) << c.exited << c.skip;
        EXPECT_TRUE(logged("music-stop"));
        EXPECT_FALSE(gm->menuMusicOn);
    }
}

TEST_F(MenuTest, WalksThePagesAndTheStoryTextIsTheGames) {
    open(2);
    ASSERT_EQ(menu->page(), Page::Story);
    // The story label has no accessor here, so the whole tree under the menu is searched for a
    // label with exactly this text.
    bool storyShown = false;
    test::walk(*menu, [&](fen::Node& n) {
        if (auto* l = dynamic_cast<fen::Label*>(&n))
            storyShown |= l->getString() == Menu::getText_Story(2);
    });
    EXPECT_TRUE(storyShown);
    ASSERT_TRUE(press("OK"));
    EXPECT_EQ(menu->page(), Page::Selection);
    EXPECT_TRUE(logged("effect Sounds/menu_button.mp3"));
    ASSERT_TRUE(press("HIGHSCORE"));
    EXPECT_EQ(menu->page(), Page::HighScore);
    ASSERT_TRUE(press("BACK"));
    EXPECT_EQ(menu->page(), Page::Selection);
    ASSERT_TRUE(press("EXIT"));
    EXPECT_EQ(menu->page(), Page::Quit);
    ASSERT_TRUE(press("NO"));
    EXPECT_EQ(menu->page(), Page::Selection);
    // press() cleared the list before NO was tapped, so this sound belongs to NO and not to an
    // earlier button.
    EXPECT_TRUE(logged("effect Sounds/menu_button.mp3"));
    ASSERT_TRUE(press("PLAY"));
    EXPECT_EQ(menu->page(), Page::Instructions);
    // Each page leaves nothing of the one before it.
    EXPECT_EQ(button("HIGHSCORE"), nullptr);
}

TEST_F(MenuTest, HighScorePageListsTheBestThreeWithEachProfilesName) {
    store.setString("userName_1_2", "Ana");
    // The number after userName_ is the profile that the attempts below refer to: 1 is Ana and 2
    // is Ben.
    store.setString("userName_2_2", "Ben");
    addAttempt(1, 40, 1);
    addAttempt(1, 70, 2);
    addAttempt(1, 70, 1);
    addAttempt(1, 10, 2);
    addAttempt(2, 99, 1);  // another game's table
    gm->exitedFromGame = true;
    open(1);
    ASSERT_TRUE(press("HIGHSCORE"));
    // Ana's 70 was added after Ben's 70 and therefore stands above it. Her 40 takes the third
    // place, Ben's 10 falls off the end, and the 99 belongs to game 2.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Ana - 70", "Ben - 70", "Ana - 40"}));
    EXPECT_EQ(menu->noRecords(), nullptr);
    EXPECT_NEAR(menu->rows()[2]->positionY(), 270, 0.01);
}

TEST_F(MenuTest, HighScorePageWithoutAttemptsOrNames) {
    gm->exitedFromGame = true;
    open(1);
    ASSERT_TRUE(press("HIGHSCORE"));
    ASSERT_NE(menu->noRecords(), nullptr);
    EXPECT_EQ(menu->noRecords()->getString(), "No records");
    EXPECT_TRUE(rowTexts().empty());
    ASSERT_TRUE(press("BACK"));
    // Added while the menu is already open: the page reads the scores anew each time it is shown,
    // so going back and in again is enough.
    addAttempt(1, 12, 7);  // a profile whose name is gone
    ASSERT_TRUE(press("HIGHSCORE"));
    EXPECT_EQ(rowTexts(), std::vector<std::string>{" - 12"});
}

TEST_F(MenuTest, InstructionArrowsPageThroughThreePictures) {
    gm->exitedFromGame = true;
    open(1);
    ASSERT_TRUE(press("PLAY"));
    ASSERT_EQ(menu->instructPageCount(), 3);
    struct Step {
        int page;
        bool left, right;
    };
    // An arrow that leads nowhere is disabled and dimmed to 100 but stays in place, so both
    // properties are checked together.
    auto check = [&](Step s) {
        EXPECT_EQ(menu->currentInstructPage(), s.page);
        EXPECT_EQ(menu->leftArrow()->isEnabled(), s.left);
        EXPECT_EQ(menu->leftArrow()->opacity(), s.left ? 255 : 100);
        EXPECT_EQ(menu->rightArrow()->isEnabled(), s.right);
        EXPECT_EQ(menu->rightArrow()->opacity(), s.right ? 255 : 100);
    };
    check({1, false, true});
    // Both centres are taken once and used again later, including for the tap on the disabled
    // arrow.
    const fen::Vec2 right = menu->rightArrow()->worldBoundingBox().center();
    const fen::Vec2 left = menu->leftArrow()->worldBoundingBox().center();
    tap(right);
    check({2, true, true});
    tap(right);
    check({3, true, false});
    tap(right);  // disabled: stays
    check({3, true, false});
    tap(left);
    tap(left);
    check({1, false, true});
    EXPECT_EQ(menu->getInstructImg_Path(2), "Menu/Instructions/Game_1/InstructImg_2_2.png");
}

TEST_F(MenuTest, PlayWithoutARegisteredGameKeepsTheMenuAndLogsOnce) {
    gm->exitedFromGame = true;
    open(1);
    // The first PLAY only leads from the selection to the instructions. The second one, under
    // capture, tries to start the game and finds none registered.
    ASSERT_TRUE(press("PLAY"));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(press("PLAY"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(running(), "Menu");
    EXPECT_EQ(menu->page(), Page::Instructions);
    EXPECT_NE(button("PLAY"), nullptr);

    // The registered function refers to this local, so the registration is replaced by an empty
    // one at the end of the test.
    int modeSetCalls = 0;
    core::GameManager::registerGame(1, {[&](int) { ++modeSetCalls; }, {}});
    core::routes::add("AlienBaseball_Ingame", [] {
        auto s = fen::Scene::create();
        s->setClassName("AlienBaseball_Ingame");
        return s;
    });
    // Set here so that the check after the start shows the launch clearing it.
    gm->skipStory = true;
    ASSERT_TRUE(press("PLAY"));
    EXPECT_EQ(running(), "AlienBaseball_Ingame");
    EXPECT_EQ(modeSetCalls, 0);  // game 1 takes no mode from the manager
    EXPECT_FALSE(gm->skipStory);
    EXPECT_FALSE(logged("effect Sounds/menu_button.mp3")) << "PLAY on the instructions is silent";
    core::GameManager::registerGame(1, {});
}

TEST_F(MenuTest, QuitYesLeavesSilentlyForTheGameSelection) {
    gm->exitedFromGame = true;
    // Set beforehand so that leaving by YES is seen to clear it. Unlike NO, this button makes no
    // click sound.
    gm->skipStory = true;
    open(1);
    ASSERT_TRUE(press("EXIT"));
    ASSERT_TRUE(press("YES"));
    EXPECT_EQ(running(), "TVScreen");
    EXPECT_FALSE(gm->skipStory);
    EXPECT_FALSE(logged("effect Sounds/menu_button.mp3"));
}

TEST_F(MenuTest, PortraitGameUsesTheTurnedFrame) {
    gm->exitedFromGame = true;
    open(3);
    EXPECT_TRUE(menu->portrait());
    EXPECT_FLOAT_EQ(menu->rotation(), -90);
    // Layer (x, y) shows at screen (1024 - y, x): PLAY at layer (300, 600).
    const fen::Vec2 play = button("PLAY")->worldBoundingBox().center();
    // Layer (300, 600) gives 1024 - 600 = 424 across and 300 up.
    EXPECT_NEAR(play.x, 424, 0.5);
    EXPECT_NEAR(play.y, 300, 0.5);
    ASSERT_TRUE(press("PLAY"));
    ASSERT_EQ(menu->page(), Page::Instructions);
    // The arrows at layer (400, 255) and (455, 255).
    const fen::Vec2 left = menu->leftArrow()->worldBoundingBox().center();
    EXPECT_NEAR(left.x, 1024 - 255, 0.5);
    EXPECT_NEAR(left.y, 400, 0.5);
    // The tap goes to the turned position on the screen, so it also checks that touches are mapped
    // back through the rotation.
    tap(menu->rightArrow()->worldBoundingBox().center());
    EXPECT_EQ(menu->currentInstructPage(), 2);
}

}  // namespace

}  // namespace fen::hub
