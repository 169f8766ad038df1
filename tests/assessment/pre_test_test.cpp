/*
 * Drives the pre-test and post-test screen the way a player would and checks what it shows, stores
 * and reports. The fixture gives each test an in-memory store and two sinks that gather host
 * events and score reports. A test sets the mode on the game manager, opens the screen, then
 * presses buttons by their picture and taps options by position. Outcomes are read back from
 * labels, button visibility, store keys and the two lists. The game manager, director, routes and
 * sinks are shared by the whole process, so they are prepared before each test and most are
 * cleared after it.
 */
#include "assessment/pre_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assessment/assessment_scenes.h"
#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "core/score_report.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/resource/files.h"
#include "platform/store/settings_store.h"
#include "platform/text/label.h"
#include "screen_driver.h"

namespace fen::assessment {
namespace {

const std::string kSound = "effect Sounds/menu_button.mp3";
constexpr const char* kStart = "Room_Assets/Pretest/btn_Start_normal.png";
constexpr const char* kNext = "Room_Assets/Pretest/btn_Next_normal.png";
constexpr const char* kPrev = "Room_Assets/Pretest/btn_Prev_normal.png";
constexpr const char* kReview = "Room_Assets/Pretest/btn_Rev_normal.png";
constexpr const char* kSubmit = "Room_Assets/Pretest/btn_Sub_normal.png";
constexpr const char* kOk = "Room_Assets/Pretest/btn_ok_up.png";
constexpr const char* kMark = "Room_Assets/Pretest/QuestionButton_Selected.png";

struct PreTestScreen : ::testing::Test {
    fen::SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    std::vector<std::string> events;
    std::vector<core::reporting::ScoreReport> reports;
    // Points into the running scene, which owns the node; each open() replaces it, and it must not
    // be used once the screen has been left.
    PreTest* test = nullptr;

    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        store.openInMemory();
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        // Has to come after routes::clear(), which would otherwise drop the routes just
        // registered.
        registerScenes();
        // The OK button leads to one of these two scenes, so both names need a route even though
        // the real screens play no part here.
        for (const char* name : {"TVScreen", "MainRoom"}) core::routes::addPlaceholder(name);
        // Scene changes are left out so that tests can compare the whole list of sounds and
        // analytics events exactly.
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            if (kind != "scene") events.push_back(std::string(kind) + " " + std::string(arg));
        });
        core::reporting::setScoreReportSink(
            [this](const core::reporting::ScoreReport& r) { reports.push_back(r); });
        // A fixed seed makes the drawn questions the same on every run.
        fen::srand48(3);
        // User 2 is the source of the "u2_" prefix in the store keys checked below.
        gm->setUserId(2);
    }
    void TearDown() override {
        // Both sinks capture this fixture and the key store points at its member, so all three
        // must be detached before the fixture is destroyed.
        fen::setHostEventSink(nullptr);
        core::reporting::setScoreReportSink(nullptr);
        fen::Director::instance().reset();
        core::routes::clear();
        core::keys::useStore(nullptr);
        // One test points the root at an empty directory; restoring it keeps that from leaking
        // into later tests.
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
    }

    // Opens the screen as a pre-test (1) or a post-test (2). The type is set before the scene is
    // built, and one frame is run so that the first page is ready for input.
    void open(int testType) {
        gm->testType = testType;
        auto scene = fen::sceneWith<PreTest>();
        fen::Director::instance().runWithScene(scene);
        test = static_cast<PreTest*>(scene->children().front().get());
        test::frame();
    }
    // The assertion returns from this helper only; a caller goes on after a failed press, with the
    // failure already recorded.
    void press(const char* picture) { ASSERT_TRUE(test::press(picture)) << picture; }
    // Options lie 60 points apart going down from y 400, so option 1 is tapped at 400 and option 3
    // at 280.
    void tapOption(int n) { test::tap({509, 400 - 60.0f * static_cast<float>(n - 1)}); }

    // Answers every question through the screen: right for the first `right` questions,
    // wrong for the rest, then submits.
    void answerAndSubmit(int right) {
        press(kStart);
        for (int i = 0;; ++i) {
            const int ans = test->run().current().getAnswer();
            // The wrong choice is the next option round: answer 2 gives 3, and answer 4 wraps to
            // 1, so it stays within 1 to 4 and never equals the answer.
            tapOption(i < right ? ans : ans % 4 + 1);
            // Submit appears on the last question, which ends the loop without knowing the length
            // of the test.
            if (!test::buttons(kSubmit).empty()) break;
            press(kNext);
        }
        // Dropping the earlier taps leaves only what Submit itself causes.
        events.clear();
        press(kSubmit);
    }
    // Needs the full text to match, and ignores labels that are in the tree but hidden.
    bool showsText(const std::string& text) {
        bool seen = false;
        test::walk(test::running(), [&](fen::Node& n) {
            auto* label = dynamic_cast<fen::Label*>(&n);
            if (label && label->isVisibleInTree() && label->getString() == text) seen = true;
        });
        return seen;
    }
    int marksShown() {
        int shown = 0;
        test::walk(test::running(), [&](fen::Node& n) {
            fen::NodeInfo info;
            n.inspect(info);
            // The condition adds 1 for a visible node bearing the mark picture and 0 for others.
            shown += n.isVisibleInTree() && info.picture == kMark;
        });
        return shown;
    }
};

TEST_F(PreTestScreen, APreTestLeftBlankScoresZeroAndStillCountsAsTaken) {
    open(1);
    EXPECT_TRUE(showsText(
        "PRETEST\n\nGive this pre test to get you warmed up for interesting games ahead. Answer "
        "the questions by selecting the appropriate option."));
    press(kStart);
    EXPECT_TRUE(test::buttons(kPrev).empty());
    // Nine presses lead from question 1 to question 10, with nothing chosen on the way.
    for (int i = 1; i < 10; ++i) press(kNext);
    EXPECT_TRUE(test::buttons(kNext).empty());
    EXPECT_TRUE(test::buttons(kPrev).empty());
    EXPECT_FALSE(test::buttons(kReview).empty());
    events.clear();
    press(kSubmit);
    EXPECT_TRUE(showsText("You got 0/10\n\nEnough of warming up\nLets play some games !!!"));
    EXPECT_EQ(events, (std::vector<std::string>{kSound, "analytics PRETEST_COMPLETE"}));
    // The ending 4 is the question group in use when a test sets none; a later test chooses group
    // 2 and finds its score under 2.
    EXPECT_TRUE(store.getBool("u2_preTestDone_4", false));
    EXPECT_TRUE(store.getBool("u2_pretesttty_4", false));
    // The default of -1 tells a stored score of 0 from no score at all.
    EXPECT_EQ(store.getInteger("u2_preT_scoreee_4", -1), 0);
    EXPECT_FALSE(store.getBool("u2_postTestDone_4", false));
    // Everything is committed before the player can leave the result.
    EXPECT_FALSE(store.hasPending());
    // Without the dashboard mode nothing is reported.
    EXPECT_TRUE(reports.empty());
    press(kOk);
    EXPECT_EQ(test::runningClass(), "TVScreen");
}

TEST_F(PreTestScreen, AChosenOptionShowsItsMarkAgainWhenTheQuestionComesBack) {
    open(1);
    press(kStart);
    EXPECT_EQ(marksShown(), 0);
    events.clear();
    tapOption(3);
    EXPECT_EQ(events, std::vector<std::string>{kSound});
    EXPECT_EQ(marksShown(), 1);
    // The first question shown is entry 0 of the answer sheet, and the choice is kept as a number
    // from 1 to 4.
    EXPECT_EQ(test->run().answerSheet()[0].getRadioOption(), 3);
    press(kNext);
    EXPECT_EQ(marksShown(), 0);
    press(kPrev);
    EXPECT_EQ(marksShown(), 1);
    EXPECT_EQ(test->run().current().getRadioOption(), 3);
}

// Takes three post-tests in a row against one store, so that each attempt can be checked for its
// own score key and for leaving earlier results alone.
TEST_F(PreTestScreen, OnlyAFlawlessPostTestSetsItsFlagAndEachAttemptIsKept) {
    gm->dashboardEnabled = true;
    gm->serverUserId = 77;
    struct Case {
        int right;
        bool flawless;
    };
    const Case cases[] = {{14, false}, {15, true}, {3, false}};
    int attempt = 0;
    for (const Case& c : cases) {
        ++attempt;
        open(2);
        answerAndSubmit(c.right);
        // Only 15 out of 15 sends the analytics event; other scores give just the button sound.
        const std::vector<std::string> expected =
            c.flawless ? std::vector<std::string>{kSound, "analytics POSTTEST_COMPLETE"}
                       : std::vector<std::string>{kSound};
        EXPECT_EQ(events, expected) << c.right;
        EXPECT_EQ(store.getInteger("u2_attemtsss_4", 0), attempt);
        EXPECT_FALSE(store.hasPending());
        EXPECT_EQ(store.getInteger("u2_postT_scoreee_4_" + std::to_string(attempt), -1), c.right);
        // The list is not cleared between attempts, so its size shows that each submit sent
        // exactly one report.
        ASSERT_EQ(reports.size(), static_cast<size_t>(attempt));
        const auto& r = reports.back();
        // The app field carries the group, the student is the server user id rather than the local
        // one, and type 3 stands for a post-test.
        EXPECT_EQ((std::vector<int>{r.module, r.app, r.game, r.student, r.score, r.medal, r.type}),
                  (std::vector<int>{1, 4, 0, 77, c.right, 0, 3}));
        char text[200];
        std::snprintf(
            text, sizeof text,
            "You got %d/15\n\nChallenge your self and  unlock all the ACHIEVEMENTS if you "
            "havent already !!!\nGAME ON",
            c.right);
        EXPECT_TRUE(showsText(text));
        // Checked only after the first attempt, because the second sets the flag and it then
        // remains set.
        if (attempt == 1) {
            EXPECT_FALSE(store.getBool("u2_postTestDone_4", false));
        }
    }
    // The flawless second attempt's flag stays; the first two scores are untouched by the third.
    EXPECT_TRUE(store.getBool("u2_postTestDone_4", false));
    EXPECT_EQ(store.getInteger("u2_postT_scoreee_4_1", -1), 14);
    EXPECT_EQ(store.getInteger("u2_postT_scoreee_4_2", -1), 15);
    EXPECT_EQ(store.getInteger("u2_postT_scoreee_4_3", -1), 3);
    // A post-test stores no pre-test score.
    EXPECT_FALSE(store.getBool("u2_pretesttty_4", false));
}

TEST_F(PreTestScreen, ThePreTestReportIsTypeTwo) {
    gm->dashboardEnabled = true;
    gm->setGroupArr(2);
    open(1);
    answerAndSubmit(10);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, 2);
    EXPECT_EQ(reports[0].app, 2);
    EXPECT_EQ(reports[0].score, 10);
    EXPECT_EQ(store.getInteger("u2_preT_scoreee_2", -1), 10);
}

// Answers all ten correctly, then spoils the first one in review, so the stored score must be 9.
TEST_F(PreTestScreen, AReviewedAnswerChangesWhatSubmitCounts) {
    open(1);
    press(kStart);
    for (;;) {
        tapOption(test->run().current().getAnswer());
        if (!test::buttons(kSubmit).empty()) break;
        press(kNext);
    }
    press(kReview);
    EXPECT_EQ(test->run().getPosition(), 1);
    tapOption(test->run().current().getAnswer() % 4 + 1);
    // Submit is offered again only on question 10, so the review has to be walked to its end.
    for (int i = 1; i < 10; ++i) press(kNext);
    press(kSubmit);
    EXPECT_EQ(store.getInteger("u2_preT_scoreee_4", -1), 9);
}

TEST_F(PreTestScreen, WhenThePlayerMayChooseTheGroupTheTestIsNotStored) {
    gm->groupSelectOn = true;
    open(1);
    answerAndSubmit(4);
    EXPECT_TRUE(store.getBool("u2_preTestDone_4", false));
    EXPECT_FALSE(store.getBool("u2_pretesttty_4", false));
    // Reading back the default proves that no score was written, although the done flag was.
    EXPECT_EQ(store.getInteger("u2_preT_scoreee_4", -1), -1);
}

// A bank that is missing shows a message and goes back to where the test was opened,
// storing nothing.
TEST_F(PreTestScreen, ATestWithoutABankSaysSoAndGoesBack) {
    const auto empty = std::filesystem::temp_directory_path() / "fennora-no-banks";
    std::filesystem::create_directories(empty);
    fen::Files::shared().setRoot(empty);
    // A pre-test returns to MainRoom here, unlike a completed one, which goes on to TVScreen; a
    // post-test returns to TVScreen.
    for (const auto& [type, back] : {std::pair{1, "MainRoom"}, std::pair{2, "TVScreen"}}) {
        open(type);
        press(kStart);
        EXPECT_TRUE(showsText(PreTest::kNotLoaded));
        EXPECT_TRUE(test::buttons(kNext).empty());
        press(kOk);
        EXPECT_EQ(test::runningClass(), back);
    }
    EXPECT_FALSE(store.getBool("u2_preTestDone_4", false));
    EXPECT_EQ(store.getInteger("u2_attemtsss_4", 0), 0);
    std::filesystem::remove_all(empty);
}

}  // namespace

}  // namespace fen::assessment
