/*
 * Checks the achievements screen: which of its ten icons light up for the stored keys, what text a
 * tap brings up, and how the icons move into place. A test writes keys to the fixture's store
 * first and then calls open, which builds the scene and keeps a pointer to the screen inside it.
 * Profile 3 is the current one throughout, so keys that start with "u3_" count and other profiles'
 * keys serve as counterexamples.
 */
#include "progress/achivements.h"

#include <gtest/gtest.h>

#include "progress/progress_scenes.h"
#include "progress_fixture.h"

namespace fen::progress {
namespace {

struct AchivementsScreen : ProgressFixture {
    std::shared_ptr<Achivements> screen;

    void SetUp() override {
        ProgressFixture::SetUp();
        registerScenes();
        gm->setUserId(3);
    }
    void TearDown() override {
        // Lets go of the screen before the base class resets the Director, so this pointer does
        // not keep it alive beyond its scene.
        screen.reset();
        ProgressFixture::TearDown();
    }
    void open() {
        auto scene = fen::sceneWith<Achivements>();
        run(scene);
        // The cast is unchecked, so the screen has to be the scene's first child.
        screen = std::static_pointer_cast<Achivements>(scene->children().front());
    }
    std::vector<int> earned() const {
        std::vector<int> out;
        for (int n = 1; n <= Achivements::kAchievements; ++n)
            if (screen->isEarned(n)) out.push_back(n);
        return out;
    }
    std::string iconPicture(int n) const {
        fen::NodeInfo info;
        // Achievements are numbered from 1 but icons() is indexed from 0, so achievement 3 is
        // icons()[2].
        screen->icons()[static_cast<size_t>(n - 1)]->inspect(info);
        return info.picture;
    }
    void settle() {
        // 120 frames of 1/60 s make two seconds, enough for the icons to reach their places.
        for (int i = 0; i < 120; ++i) frame();
    }
};

TEST_F(AchivementsScreen, ANewProfileSeesTenInactiveIconsThatStillExplainThemselves) {
    open();
    EXPECT_TRUE(earned().empty());
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(iconPicture(n), "Room_Assets/Achievements_Assets/achive_medal_inactive.png") << n;
    // The icons must have stopped before a tap, because the tap point is taken from where the icon
    // stands at that moment.
    settle();
    tap(screen->icons()[0]->worldBoundingBox().center());
    ASSERT_TRUE(screen->isInfoShown());
    EXPECT_EQ(screen->infoText(), "NAVIGATOR\n\nView the help screen");
    EXPECT_TRUE(sawEvent("effect Sounds/menu_button.mp3"));
    // Another icon changes the text of the same bar; a touch beside the icons hides it.
    tap(screen->icons()[2]->worldBoundingBox().center());
    EXPECT_EQ(screen->infoText(), "QUICK FINGERS\n\nEarn a gold medal in Ririzuro Zozaz");
    tap({512, 40});
    EXPECT_FALSE(screen->isInfoShown());
}

TEST_F(AchivementsScreen, ThreeGoldsLightTheirThreeAchievementsAndGameFever) {
    // The key holds profile, group and game, and the value 3 means gold. Gold in games 5, 2 and 7
    // of group 4 lights 3, 5 and 7, and the three together light 9.
    store.setInteger("u3_medal_4_5", 3);
    store.setInteger("u3_medal_4_2", 3);
    store.setInteger("u3_medal_4_7", 3);
    store.setInteger("u3_medal_2_6", 3);  // another group's game
    open();
    EXPECT_EQ(earned(), (std::vector<int>{3, 5, 7, 9}));
    EXPECT_EQ(iconPicture(3), "Room_Assets/Achievements_Assets/AchivementIcons/Icon_Gold_5.png");
    EXPECT_EQ(iconPicture(7), "Room_Assets/Achievements_Assets/AchivementIcons/Icon_Gold_7.png");
    EXPECT_EQ(iconPicture(9), "Room_Assets/Achievements_Assets/AchivementIcons/Fever.png");
}

TEST_F(AchivementsScreen, EachAchievementReadsItsOwnKey) {
    store.setInteger("u3_medal_4_5", 2);  // silver is not gold
    store.setInteger("u3_flawless_4_2", 1);
    store.setBool("u3_tutorialClicked_4", true);
    store.setBool("u3_preTestDone_4", true);
    store.setBool("u3_postTestDone_4", true);
    store.setInteger("u2_medal_4_2", 3);  // another profile's gold
    open();
    EXPECT_EQ(earned(), (std::vector<int>{1, 2, 6, 10}));
    EXPECT_EQ(iconPicture(6),
              "Room_Assets/Achievements_Assets/AchivementIcons/Icon_Flawless_2.png");
}

TEST_F(AchivementsScreen, TheGirlIsMsPerfectAndTheBoyMrPerfect) {
    gm->playerChar = 2;
    open();
    EXPECT_EQ(screen->getInfo(10), "MS. PERFECT\n\nAnswer all questions correctly in Post Test");
    // Changed without opening the screen again, so getInfo has to read the character at each call.
    gm->playerChar = 1;
    EXPECT_EQ(screen->getInfo(10), "MR. PERFECT\n\nAnswer all questions correctly in Post Test");
    EXPECT_EQ(screen->getInfo(8),
              "HAZARD EXPERT\n\nAnswer all questions correctly & get a gold medal in Doded Eroza");
}

TEST_F(AchivementsScreen, IconsSlideInFromTheRightIntoTwoRows) {
    open();
    // Only one frame has run. The fifth icon ends at 300 + 105 * 4 = 720, so it must still be to
    // the right of that.
    EXPECT_GT(screen->icons()[4]->position().x, 720);
    settle();
    for (int n = 1; n <= 10; ++n) {
        // Five icons to a row: n = 7 gives column 1, so x = 405, in the lower row at y = 284.
        const float col = static_cast<float>((n - 1) % 5);
        EXPECT_FLOAT_EQ(screen->icons()[static_cast<size_t>(n - 1)]->position().x, 300 + 105 * col)
            << n;
        EXPECT_FLOAT_EQ(screen->icons()[static_cast<size_t>(n - 1)]->position().y,
                        n <= 5 ? 410 : 284)
            << n;
    }
    tap({65.5f, 560});
    EXPECT_EQ(running(), "MainRoom");
}

}  // namespace

}  // namespace fen::progress
