/*
 * Drives the profile list, name entry, load, delete and log-out screens by taps and typed text,
 * then checks the running scene, the settings store and the shared game manager. The fixture hands
 * the screens an in-memory store and a route table, and records host events in a log. A test
 * usually fills the store, opens a route, presses buttons by picture or slot position, and
 * compares what follows. The game manager and the director are shared by all tests, so SetUp
 * resets them, and tests that loop over cases call it again for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/field_typing.h"
#include "bridge/host_bridge.h"
#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text_field.h"
#include "profiles/logout_warn.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"
#include "screen_driver.h"

namespace fen::profiles {
namespace {

// Tests find buttons by the picture shown on them, so these paths have to match the ones the
// screens use.
const char* const kCreate = "B-C_Login Art/Login_create.png";
const char* const kClose = "B-C_Login Art/Login_cross button_IDLE.png";
const char* const kOk = "B-C_Login Art/logins_ok_normal.png";
const char* const kBack = "B-C_Login Art/Login_back_button_IDLE.png";
const char* const kLoad = "B-C_Login Art/Login_load.png";
const char* const kDelete = "B-C_Login Art/Login_delete.png";
const char* const kYes = "B-C_Login Art/Login_yes.png";
const char* const kNo = "B-C_Login Art/Login_nobtn_.png";
// Occupied slots share this one picture, so it serves to count them; a single slot is tapped by
// its position.
const char* const kSlot = "B-C_Login Art/Login_user_holder.png";

struct ProfileScreensTest : ::testing::Test {
    // The keys are given a pointer to this store, so it has to stay in place for as long as they
    // use it.
    fen::SettingsStore store;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // One line per host event, kind and argument with a space between, such as "music
    // Sounds/Menu_Bg.mp3". SetUp does not clear it, so a test that calls SetUp again keeps the
    // earlier lines.
    std::vector<std::string> hostLog;

    void SetUp() override {
        // The damaged-count test needs this to start empty again: Dee, created as user 4 in one
        // round, would otherwise be a third slot in the next.
        store.openInMemory();
        core::keys::useStore(&store);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        registerScenes();
        // The character choice and the home room live elsewhere: stand-ins that carry the name.
        for (const char* name : {"CharcterSelect", "MainRoom"}) {
            // The name is captured by value because the route runs after the loop variable is
            // gone. It points to a literal, which stays valid.
            core::routes::add(name, [name] {
                auto s = fen::Scene::create();
                s->setClassName(name);
                return s;
            });
        }
        fen::bridge::setHostServices({});
        fen::setHostEventSink([this](std::string_view kind, std::string_view arg) {
            hostLog.push_back(std::string(kind) + " " + std::string(arg));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go first; an event after the fixture is
        // destroyed would write into a dead log.
        fen::setHostEventSink(nullptr);
        fen::bridge::setHostServices({});
        fen::Director::instance().reset();
        core::routes::clear();
        // Detached after the director is reset but before the store member is destroyed, so the
        // keys are not left with a dangling pointer.
        core::keys::useStore(nullptr);
    }

    // The frame gives the scene change its turn before the caller looks at the running scene.
    void open(const char* route) {
        fen::Director::instance().runWithScene(core::routes::make(route));
        test::frame();
    }
    // Through the screens, as a player would: create, type, OK.
    void createProfile(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on from whatever screen is then running.
        ASSERT_EQ(test::runningClass(), "ProfileSelect");
        ASSERT_TRUE(test::press(kCreate));
        ASSERT_EQ(test::runningClass(), "CreateUser_New");
        ASSERT_TRUE(app::typeText(test::running(), name));
        ASSERT_TRUE(test::press(kOk));
        ASSERT_EQ(test::runningClass(), "CharcterSelect");
        // Skips the character choice and enters a new ProfileSelect, so callers end on the list
        // with the new name already read from the store.
        fen::Director::instance().replaceScene(fen::sceneWith<ProfileSelect>());
        test::frame();
    }
    // Gives one string per slot position, in slot order, with an empty string for a free slot.
    // Index 0 is the first slot.
    std::vector<std::string> slotNames() {
        std::vector<std::string> names;
        for (fen::Vec2 p : ProfileSelect::kSlotPositions) names.push_back(test::labelOnButtonAt(p));
        return names;
    }
    // Writes live profiles straight into the store, without the screens. IDs start at 1: a count
    // of 2 stores userName_1_4 as "P1" and userName_2_4 as "P2". Tests call it before opening the
    // list and then overwrite single keys to make gaps or damage.
    void storeProfiles(int count) {
        store.setInteger("noOfusers_4", count);
        for (int u = 1; u <= count; ++u) {
            store.setString("userName_" + std::to_string(u) + "_4", "P" + std::to_string(u));
            store.setBool("userLive_" + std::to_string(u) + "_4", true);
        }
    }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(hostLog.begin(), hostLog.end(), line));
    }
};

TEST_F(ProfileScreensTest, FreshStoreOffersOnlyCloseAndCreateAndStartsTheMenuMusicOnce) {
    open("ProfileSelect");
    EXPECT_TRUE(test::buttons(kSlot).empty());
    EXPECT_EQ(test::buttons(kClose).size(), 1u);
    EXPECT_EQ(test::buttons(kCreate).size(), 1u);
    EXPECT_TRUE(gm->menuMusicOn);
    open("ProfileSelect");  // a second visit keeps the music going instead of restarting it
    // The log spans both visits, so a total of one means the second visit started nothing.
    EXPECT_EQ(count("music Sounds/Menu_Bg.mp3"), 1);
}

TEST_F(ProfileScreensTest, CreatingThroughTheNameEntryMakesANewCurrentProfile) {
    // Planted under user 1's prefix before that user exists; finding the 4 in girlTop later shows
    // that creating a profile also loads its values.
    store.setInteger("u1_cur_girl_top", 4);
    open("ProfileSelect");
    createProfile("Zoë");
    EXPECT_EQ(store.getInteger("noOfusers_4"), 1);
    EXPECT_EQ(store.getString("userName_1_4"), "Zoë");
    EXPECT_TRUE(store.getBool("userLive_1_4"));
    // No write is still waiting once the list is back, so the new profile does not depend on a
    // later flush.
    EXPECT_FALSE(store.hasPending());
    EXPECT_EQ(gm->curUserId, 1);
    EXPECT_EQ(gm->girlTop, 4);  // the outfit of the new profile was loaded
    // isNewProfile is what hides Back on the character choice; the profile screen clears it.
    EXPECT_FALSE(gm->isNewProfile);
    EXPECT_EQ(slotNames()[0], "Zoë");
}

// Stops at the character choice instead of using createProfile, which goes on to ProfileSelect,
// where the flag is cleared.
TEST_F(ProfileScreensTest, OkSetsNewProfileBeforeTheCharacterChoiceOpens) {
    open("CreateUser_New");
    ASSERT_TRUE(app::typeText(test::running(), "Ann"));
    ASSERT_TRUE(test::press(kOk));
    EXPECT_EQ(test::runningClass(), "CharcterSelect");
    EXPECT_TRUE(gm->isNewProfile);
}

TEST_F(ProfileScreensTest, EmptyNameAndBackStoreNothing) {
    open("ProfileSelect");
    ASSERT_TRUE(test::press(kCreate));
    ASSERT_TRUE(test::press(kOk));
    EXPECT_EQ(test::runningClass(), "CreateUser_New");
    // One sound is for Create, the other for the OK that was refused.
    EXPECT_EQ(count("effect Sounds/menu_button.mp3"), 2);  // the press still sounds
    ASSERT_TRUE(app::typeText(test::running(), "Ann"));
    ASSERT_TRUE(test::press(kBack));
    EXPECT_EQ(test::runningClass(), "ProfileSelect");
    // Asks whether the key exists, since reading it as a number could not tell a missing count
    // from a stored 0.
    EXPECT_FALSE(store.get("noOfusers_4").has_value());
    EXPECT_FALSE(store.get("userName_1_4").has_value());
}

TEST_F(ProfileScreensTest, DeletingTheMiddleOfThreeMovesTheThirdUpAndIdsAreNotReused) {
    open("ProfileSelect");
    for (const char* name : {"Ann", "Ben", "Cy"}) createProfile(name);
    ASSERT_EQ(slotNames()[2], "Cy");

    test::tap(ProfileSelect::kSlotPositions[1]);
    ASSERT_EQ(test::runningClass(), "LoadProfile");
    EXPECT_EQ(gm->curUserId, 2);
    EXPECT_TRUE(test::showsText("Ben"));  // whose profile Load and Delete act on
    EXPECT_FALSE(test::showsText("Cy"));
    ASSERT_TRUE(test::press(kDelete));
    ASSERT_EQ(test::runningClass(), "DeleteWarn");
    ASSERT_TRUE(test::press(kYes));
    ASSERT_EQ(test::runningClass(), "ProfileSelect");

    // The default is true, so a missing key fails here: deleting has to store false.
    EXPECT_FALSE(store.getBool("userLive_2_4", true));
    EXPECT_EQ(store.getString("userName_2_4"), "Ben");  // kept, just no longer listed
    EXPECT_FALSE(store.hasPending());
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Ann", "Cy", "", "", "", "", "", "", "", ""}));
    // Indexed by slot from 0, so index 1 is the second slot, which now leads to user ID 3.
    EXPECT_EQ(gm->liveUserIds[1], 3);

    // IDs 1 to 3 have been given out, so Dee becomes user 4 although 2 is no longer live. The slot
    // is a separate matter: she takes the third, the first free one.
    createProfile("Dee");
    EXPECT_EQ(gm->curUserId, 4);
    EXPECT_EQ(store.getString("userName_4_4"), "Dee");
    EXPECT_EQ(slotNames()[2], "Dee");
    test::tap(ProfileSelect::kSlotPositions[1]);  // slot 2 now opens user 3
    EXPECT_EQ(gm->curUserId, 3);
}

TEST_F(ProfileScreensTest, DeleteAnsweredNoKeepsTheProfile) {
    storeProfiles(2);
    open("ProfileSelect");
    test::tap(ProfileSelect::kSlotPositions[1]);
    ASSERT_TRUE(test::press(kDelete));
    ASSERT_TRUE(test::press(kNo));
    // No goes back to the list, not to the LoadProfile screen the question came from.
    EXPECT_EQ(test::runningClass(), "ProfileSelect");
    EXPECT_EQ(slotNames()[1], "P2");
}

TEST_F(ProfileScreensTest, TheCreateButtonGoesAtEightLiveProfiles) {
    struct Case {
        int live;
        bool create;
    };
    // 7 and 8 lie on either side of the limit. It is lower than the number of slot positions, so
    // Create disappears while slots are still free.
    for (const Case c : {Case{1, true}, Case{7, true}, Case{8, false}}) {
        SetUp();
        storeProfiles(c.live);
        open("ProfileSelect");
        EXPECT_EQ(!test::buttons(kCreate).empty(), c.create) << c.live;
        EXPECT_EQ(test::buttons(kSlot).size(), static_cast<size_t>(c.live)) << c.live;
        EXPECT_EQ(slotNames()[static_cast<size_t>(c.live) - 1], "P" + std::to_string(c.live));
    }
}

TEST_F(ProfileScreensTest, ALongNameStaysInsideItsSlot) {
    storeProfiles(2);
    // Nine wide letters next to the short "P1", so one label has to be fitted while the other must
    // be left alone.
    store.setString("userName_2_4", "WWWWWWWWW");
    open("ProfileSelect");
    const auto slots = test::buttons(kSlot);
    ASSERT_EQ(slots.size(), 2u);
    for (fen::MenuItem* slot : slots) {
        const fen::Rect box = slot->worldBoundingBox();
        for (const auto& child : slot->children()) {
            fen::NodeInfo info;
            child->inspect(info);
            if (info.kind != "label") continue;
            const fen::Rect text = child->worldBoundingBox();
            // Both boxes are in world coordinates, so a label that was scaled down is measured at
            // the size it is shown.
            EXPECT_GE(text.minX(), box.minX()) << info.text;
            EXPECT_LE(text.maxX(), box.maxX()) << info.text;
            if (info.text == "P1") {
                EXPECT_EQ(child->scale(), 1.0f);  // ordinary names keep their size
            }
        }
    }
}

TEST_F(ProfileScreensTest, OnlyLiveProfilesUpToTheStoredCountAreListed) {
    storeProfiles(3);
    // With the count at 3, IDs 1 to 3 are considered. Dropping 2 leaves users 1 and 3, so P3 moves
    // to the second slot.
    store.setBool("userLive_2_4", false);
    store.setBool("userLive_4_4", true);  // above "noOfusers_4": never shown
    store.setString("userName_4_4", "Ghost");
    open("ProfileSelect");
    EXPECT_EQ(test::buttons(kSlot).size(), 2u);
    EXPECT_EQ(slotNames()[1], "P3");
}

// A damaged count once hung this screen at full CPU for good (the scan wrapped); the
// profiles that exist are still listed, one line says so, and the next profile gets ID 4.
TEST_F(ProfileScreensTest, ACountBeyondAnyNumberOfProfilesIsDamageAndTheProfilesAreStillFound) {
    // The largest int, where counting one further overflows; a value far too large but below that;
    // and a negative one.
    for (int damaged : {2147483647, 100000000, -5}) {
        SCOPED_TRACE(damaged);
        TearDown();
        SetUp();
        storeProfiles(3);
        store.setBool("userLive_2_4", false);
        // Has to follow storeProfiles, which writes the true count of 3.
        store.setInteger("noOfusers_4", damaged);
        testing::internal::CaptureStderr();
        open("ProfileSelect");
        // A second visit inside the same capture: the damage must be reported once, not once per
        // visit.
        fen::Director::instance().replaceScene(fen::sceneWith<ProfileSelect>());
        test::frame();
        const std::string err = testing::internal::GetCapturedStderr();
        const auto first = err.find("PROFILES: noOfusers_4 holds");
        EXPECT_NE(first, std::string::npos) << err;
        // Searches behind the first message for another. If there was no first one, first + 1
        // wraps to 0 and the whole text is searched.
        EXPECT_EQ(err.find("PROFILES:", first + 1), std::string::npos) << err;
        EXPECT_EQ(test::buttons(kSlot).size(), 2u);
        EXPECT_EQ(slotNames()[1], "P3");
        createProfile("Dee");
        EXPECT_EQ(store.getString("userName_4_4"), "Dee");
        // Creating a profile also replaces the damaged count: the highest ID found is 3, so 4 is
        // stored.
        EXPECT_EQ(store.getInteger("noOfusers_4"), 4);
    }
}

// A name of a million characters (a hand-edited or damaged file) is read cut to a name's size.
TEST_F(ProfileScreensTest, AStoredNameFarLongerThanANameIsCutWhenRead) {
    storeProfiles(1);
    // The letter takes one byte, so the expected length is the same whether the limit counts bytes
    // or characters.
    store.setString("userName_1_4", std::string(1000000, 'a'));
    open("ProfileSelect");
    EXPECT_EQ(slotNames()[0], std::string(core::keys::kNameLimit, 'a'));
}

TEST_F(ProfileScreensTest, LoadResumesTheCharacterChoiceUntilTheHomeRoomWasEntered) {
    struct Case {
        int charSelect;
        const char* opens;
    };
    for (const Case c : {Case{0, "CharcterSelect"}, Case{1, "MainRoom"}}) {
        SetUp();
        // A profile whose player left during the character choice, seen after a restart.
        storeProfiles(1);
        store.setInteger("u1_selected_char", 2);
        store.setInteger("u1_char_select", c.charSelect);
        gm->isNewProfile = true;  // left over from before the restart
        open("ProfileSelect");
        test::tap(ProfileSelect::kSlotPositions[0]);
        ASSERT_EQ(test::runningClass(), "LoadProfile");
        ASSERT_TRUE(test::press(kLoad));
        EXPECT_EQ(test::runningClass(), c.opens);
        EXPECT_FALSE(gm->isNewProfile);  // so the character choice shows its Back button
        EXPECT_EQ(gm->curUserId, 1);
        // The stored 2 is taken over only when u1_char_select is 1; with 0 the character is still
        // open and the default 1 is loaded.
        EXPECT_EQ(gm->playerChar, c.charSelect == 1 ? 2 : 1);
    }
}

// A character number that is neither the boy (1) nor the girl (2) is the boy, for every
// screen alike (some asked "is it the boy?", others "is it the girl?").
TEST_F(ProfileScreensTest, AStoredCharacterOutOfRangeLoadsTheDefaultCharacter) {
    for (const auto& [stored, loaded] : {std::pair{99, 1}, {0, 1}, {-3, 1}, {1, 1}, {2, 2}}) {
        SCOPED_TRACE(stored);
        SetUp();
        storeProfiles(1);
        store.setInteger("u1_selected_char", stored);
        // Needed for the stored number to count at all; with 0 each row would load the default and
        // the test would prove nothing.
        store.setInteger("u1_char_select", 1);
        open("ProfileSelect");
        test::tap(ProfileSelect::kSlotPositions[0]);
        ASSERT_TRUE(test::press(kLoad));
        EXPECT_EQ(test::runningClass(), "MainRoom");
        EXPECT_EQ(gm->playerChar, loaded);
    }
}

TEST_F(ProfileScreensTest, LogoutAndQuitAnswers) {
    struct Case {
        bool fromHomeRoom;
        const char* answer;
        const char* title;
        const char* opens;  // "" = the application ends
    };
    // The question decides where an answer leads. Yes to quitting ends the application and No
    // returns to the list; Yes to logging out opens the list and No returns to the home room.
    const Case cases[] = {
        {false, kYes, "B-C_Login Art/Login_quit.png", ""},
        {false, kNo, "B-C_Login Art/Login_quit.png", "ProfileSelect"},
        {true, kYes, "B-C_Login Art/Login_logout.png", "ProfileSelect"},
        {true, kNo, "B-C_Login Art/Login_logout.png", "MainRoom"},
    };
    for (const Case& c : cases) {
        SetUp();
        storeProfiles(1);
        open("ProfileSelect");
        test::tap(ProfileSelect::kSlotPositions[0]);  // profile 1 is current
        if (c.fromHomeRoom) {
            gm->isLogout = true;  // what the home room's close button leaves
            open("LogoutWarn");
        } else {
            // The tap on the slot moved on to LoadProfile, so the list is opened again to reach
            // its close button.
            open("ProfileSelect");
            ASSERT_TRUE(test::press(kClose));
            EXPECT_FALSE(gm->isLogout);
        }
        ASSERT_EQ(test::runningClass(), "LogoutWarn");
        EXPECT_TRUE(test::showsPicture(c.title)) << c.title;
        // The message box sits in the middle of its panel.
        float panelX = 0, messageX = -1;
        // The starting values are 1 apart, so if neither picture is found the check below, with
        // its tolerance of 0.5, fails instead of passing.
        test::walk(test::running(), [&](fen::Node& n) {
            fen::NodeInfo info;
            n.inspect(info);
            if (info.picture == "B-C_Login Art/Login_base2.png")
                panelX = n.worldBoundingBox().center().x;
            if (info.picture == "B-C_Login Art/Login_quitmatter.png")
                messageX = n.worldBoundingBox().center().x;
        });
        EXPECT_NEAR(messageX, panelX, 0.5) << c.title;
        ASSERT_TRUE(test::press(c.answer));
        // Checked in both directions: the application must end for a Yes to quitting and must
        // still be running in the other three cases.
        EXPECT_EQ(fen::Director::instance().hasEnded(), std::string(c.opens).empty()) << c.title;
        if (*c.opens) {
            EXPECT_EQ(test::runningClass(), c.opens) << c.title;
        }
        EXPECT_EQ(gm->curUserId, 1) << c.title;  // the profile stays current
    }
}

}  // namespace

}  // namespace fen::profiles
