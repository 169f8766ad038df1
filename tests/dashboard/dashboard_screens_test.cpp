// The sign-in, password, registration and editing screens against the local service.
#include <gtest/gtest.h>

#include "dashboard/edit_profile_scene.h"
#include "dashboard/login_page.h"
#include "dashboard/password_prompt_scene.h"
#include "dashboard/registration_page.h"
#include "dashboard_fixture.h"
#include "profiles/profile_scenes.h"
#include "profiles/profile_select.h"
#include "profiles/wk_edit_box.h"
#include "screen_driver.h"

namespace fen::dashboard {
namespace {

using namespace std::chrono_literals;
using fen::test::requestQuery;
using Answer = fen::test::TestService::Answer;

// The tests find a button by the picture it shows, so these names must match the ones the screens
// use.
const char* const kSignIn = "B-C_Login Art/Login_Btn_Off.png";
const char* const kOk = "B-C_Login Art/logins_ok_normal.png";
const char* const kBack = "B-C_Login Art/Login_back_button_IDLE.png";
const char* const kSave = "B-C_Login Art/Reg_save.png";
const char* const kSkip = "B-C_Login Art/btn_skip_up.png";
// Paths without their query: answers are scripted and requests looked up by these, while
// requestQuery gives the part after the question mark.
constexpr const char* kLogin = "dashboard/studentlogin.php";
constexpr const char* kForgot = "dashboard/studentforgotpwd.php";
constexpr const char* kCheck = "dashboard/studentpwdcheck.php";
constexpr const char* kRegister = "dashboard/studentregistration.php";
constexpr const char* kEdit = "dashboard/studenteditprofile.php";

// Gives the first direct child of the running scene that is a T, or null when there is none. Most
// callers use the result unchecked, so the expected screen must be running. The pointer owns
// nothing and must not be used after its scene has gone, unless something else keeps the page
// alive.
template <class T>
T* page() {
    for (const auto& child : test::running().children())
        if (auto* p = dynamic_cast<T*>(child.get())) return p;
    return nullptr;
}

struct DashboardScreensTest : DashboardFixture {
    void SetUp() override {
        DashboardFixture::SetUp();
        gm->dashboardEnabled = true;
        // Screens of other folders: stand-ins that carry the name.
        for (const char* name : {"CharcterSelect", "MainRoom", "ProfileSelect", "LoadProfile",
                                 "DeleteWarn", "CreateUser_New"}) {
            // The name is captured by value because the maker runs long after this loop has ended;
            // the literal it points to lasts as long as the program.
            core::routes::add(name, [name] {
                auto s = fen::Scene::create();
                s->setClassName(name);
                return s;
            });
        }
    }
    void open(const char* route) {
        fen::Director::instance().runWithScene(core::routes::make(route));
        frame();
    }
    // Presses and runs frames until the screen has the service's answer.
    void pressAndWait(const char* picture, const char* path, size_t answers = 1) {
        // The service's log covers the whole test, so the wait counts from what was there before
        // the press. Otherwise an earlier request to the same path would end it at once.
        const size_t before = service.requestsFor(path).size();
        ASSERT_TRUE(test::press(picture)) << picture;
        ASSERT_TRUE(waitFor([&] { return service.requestsFor(path).size() >= before + answers; }));
        // The request reaching the service is only half of the way: settle then runs frames until
        // the client has nothing pending, and one more frame lets a scene change take effect. A
        // failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(settle());
        frame();
    }
    void signIn(const std::string& name, const std::string& password) {
        page<LoginPage>()->userNameBox()->SetText(name);
        page<LoginPage>()->passwordBox()->SetText(password);
        pressAndWait(kSignIn, kLogin);
    }
    void addLocalProfile(const std::string& name, int serverId = 0) {
        gm->createUser(name);
        // The new profile is the last one, so after createUser noOfUsers is its slot. A server id
        // of 0 stands for a profile without an account.
        core::keys::userIdServer(gm->noOfUsers, gm->groupId).set(serverId);
        core::keys::flush();
    }
    // Counts frames, not real time: 3.1 s is about 186 frames, just over the 180 that a
    // three-second message needs.
    static void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) frame();
    }
};

TEST_F(DashboardScreensTest, ASignInMakesAProfileThatCarriesItsDashboardId) {
    // The blank and the line ending around the number must not spoil it: this still reads as
    // account 57.
    service.script(kLogin, Answer::reply(" 57\r\n"));
    open("LoginPage");
    signIn("ann7", "a&b=c%d é");
    // The password holds the characters that would break a query. Unencoded, its & would end pwd
    // early and start a new key.
    EXPECT_EQ(requestQuery(service.requestsFor(kLogin).at(0)),
              "userid=ann7&pwd=a%26b%3Dc%25d%20%C3%A9");
    EXPECT_EQ(test::runningClass(), "CharcterSelect");
    EXPECT_EQ(gm->noOfUsers, 1);
    EXPECT_EQ(core::keys::userName(1, 4).get(), "ann7");
    // Read by its raw name, which pins the stored form of the key: slot 1, group 4. A change of
    // that form would lose the ids already saved.
    EXPECT_EQ(store.getInteger("userIDServer_1_4", 0), 57);
    EXPECT_EQ(gm->curUserId, 1);
    EXPECT_EQ(gm->serverUserId, 57);
    EXPECT_EQ(UserInfo::userId, 57);
    EXPECT_EQ(UserInfo::userName, "ann7");
    EXPECT_TRUE(gm->isNewProfile);
}

// An answer that is no account number shows "Login failed" and brings up the reset link. A status
// of 500, even with the body 57, or a closed connection shows neither, and no case may leave a
// profile behind.
TEST_F(DashboardScreensTest, OnlyAWholeNumberAboveZeroSignsIn) {
    struct Case {
        Answer answer;
        bool failedMessage;  // false: a network failure, which is only logged
    } cases[] = {{Answer::reply(""), true},
                 {Answer::reply("0"), true},
                 {Answer::reply("<html><body>Fatal error</body></html>"), true},
                 // logged as data, never as a format
                 {Answer::reply("%s%n%s%n"), true},
                 {Answer::reply("57", 500), false},
                 {Answer::closed(), false}};
    for (const auto& c : cases) {
        // A fresh page for each case, so that a message or reset link from the case before cannot
        // be mistaken for this one's.
        fen::Director::instance().reset();
        service.script(kLogin, c.answer);
        open("LoginPage");
        EXPECT_FALSE(page<LoginPage>()->resetLinkShown());
        signIn("ann7", "pw");
        EXPECT_EQ(test::runningClass(), "LoginPage");
        EXPECT_EQ(page<LoginPage>()->isMsgShown(), c.failedMessage);
        if (c.failedMessage) {
            EXPECT_EQ(page<LoginPage>()->message(), "Login failed");
        }
        EXPECT_EQ(page<LoginPage>()->resetLinkShown(), c.failedMessage);
        EXPECT_EQ(gm->noOfUsers, 0);
    }
}

TEST_F(DashboardScreensTest, SignInChecksFieldsAndTheLocalProfiles) {
    open("LoginPage");
    ASSERT_TRUE(test::press(kSignIn));
    EXPECT_EQ(page<LoginPage>()->message(), "Enter User name");
    // The box takes back and OK away for three seconds, then gives them back.
    EXPECT_FALSE(test::press(kSignIn));
    EXPECT_FALSE(test::press(kBack));
    seconds(3.1f);
    EXPECT_FALSE(page<LoginPage>()->isMsgShown());
    page<LoginPage>()->userNameBox()->SetText("ann7");
    ASSERT_TRUE(test::press(kSignIn));
    EXPECT_EQ(page<LoginPage>()->message(), "Enter Password");
    // Both empty-field checks stop the sign-in before anything is sent.
    EXPECT_TRUE(service.requestLines().empty());
    seconds(3.1f);

    addLocalProfile("ann7", 57);
    // A default rather than a scripted answer, as it has to serve both sign-ins below.
    service.setDefault(kLogin, Answer::reply("57"));
    // signIn waits for a request to arrive, so this also shows that a clash with a local profile
    // does not keep the request from being sent.
    signIn("ann7", "pw");
    EXPECT_EQ(page<LoginPage>()->message(), "Profile already exists! Go back and load.");
    EXPECT_EQ(gm->noOfUsers, 1);
    seconds(3.1f);

    // Slot 1 is taken by ann7, so seven more make the eight that fill the list. The service
    // answers 57 for bob too, yet it is the full list that gets reported.
    for (int i = 2; i <= 8; ++i) addLocalProfile("p" + std::to_string(i));
    signIn("bob", "pw");
    EXPECT_EQ(page<LoginPage>()->message(), dashboard::text::kProfilesFull);
    EXPECT_EQ(gm->noOfUsers, 8);
}

TEST_F(DashboardScreensTest, OkWaitsForItsAnswerAndAServiceThatNeverAnswersTimesOut) {
    service.script(kLogin, Answer::silent());
    open("LoginPage");
    page<LoginPage>()->userNameBox()->SetText("ann7");
    page<LoginPage>()->passwordBox()->SetText("pw");
    ASSERT_TRUE(test::press(kSignIn));
    ASSERT_TRUE(service.waitForRequests(1, 5s));
    // The button still takes presses while the answer is awaited, but they send nothing: the count
    // below stays at one request for three presses.
    ASSERT_TRUE(test::press(kSignIn));
    ASSERT_TRUE(test::press(kSignIn));
    ASSERT_TRUE(settle());  // the 1.5 s time-out of the fixture
    EXPECT_EQ(service.requestsFor(kLogin).size(), 1u);
    EXPECT_EQ(test::runningClass(), "LoginPage");
    // The time-out must also end the waiting state, or this next press would send nothing and
    // pressAndWait would fail.
    service.script(kLogin, Answer::reply("57"));
    pressAndWait(kSignIn, kLogin);
    EXPECT_EQ(test::runningClass(), "CharcterSelect");
}

TEST_F(DashboardScreensTest, AnAnswerAfterItsScreenWasReplacedIsDropped) {
    // The delay leaves time to press back while the answer is still on its way; without it the
    // sign-in could finish first.
    service.script(kLogin, Answer::reply("57").after(300ms));
    open("LoginPage");
    page<LoginPage>()->userNameBox()->SetText("ann7");
    page<LoginPage>()->passwordBox()->SetText("pw");
    ASSERT_TRUE(test::press(kSignIn));
    ASSERT_TRUE(test::press(kBack));
    EXPECT_EQ(test::runningClass(), "ProfileSelect");
    // Waits until the late answer has come in, as the checks below prove nothing before that.
    ASSERT_TRUE(settle());
    frame();
    EXPECT_EQ(test::runningClass(), "ProfileSelect");
    EXPECT_EQ(gm->noOfUsers, 0);
    // -1 is the value for no account, so the dropped answer has not touched the shared user data
    // either.
    EXPECT_EQ(UserInfo::userId, -1);
}

TEST_F(DashboardScreensTest, ForgottenPasswordAnswers) {
    open("LoginPage");
    EXPECT_FALSE(page<LoginPage>()->resetLinkShown());
    // Called directly because the reset link is still hidden on a fresh page and could not be
    // pressed.
    page<LoginPage>()->forgotPwdClicked();
    EXPECT_EQ(page<LoginPage>()->message(), "Enter User name");
    EXPECT_TRUE(service.requestLines().empty());

    struct Case {
        const char* body;
        const char* message;
        // The number decides the way on: 2 opens the next scene, 3 and 1 stay on the page with a
        // message of their own.
        const char* scene;
    } cases[] = {{"done|2", "", "ForgotPasswordScene"},
                 {"2", "", "ForgotPasswordScene"},
                 {"3", "Invalid Username. Please try again.", "LoginPage"},
                 {"x|1", "Password mailing failed", "LoginPage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        fen::Director::instance().reset();
        open("LoginPage");
        service.script(kForgot, Answer::reply(c.body));
        page<LoginPage>()->userNameBox()->SetText("ann 7");
        page<LoginPage>()->forgotPwdClicked();
        ASSERT_TRUE(settle());
        frame();
        EXPECT_EQ(test::runningClass(), c.scene);
        // With no message the login page has been replaced, and page<LoginPage>() would be null.
        if (*c.message) {
            EXPECT_EQ(page<LoginPage>()->message(), c.message);
        }
    }
    EXPECT_EQ(requestQuery(service.requestsFor(kForgot).at(0)), "username=ann%207");
}

TEST_F(DashboardScreensTest, ThePasswordPromptGuardsLoadingDeletingAndEditing) {
    addLocalProfile("ann7", 57);
    // Slot 1 has a character on record, so loading leads to MainRoom, and character 2 comes back
    // as playerChar at the end.
    core::keys::charSelect(1).set(1);
    core::keys::selectedChar(1).set(2);
    gm->setUserId(1);
    // Choosing the local profile must carry its server id over to UserInfo, since the prompt sends
    // that id as uid.
    ASSERT_EQ(UserInfo::userId, 57);

    service.script(kCheck, Answer::reply("0"));
    // The ending of the route name picks what the prompt does once the password is accepted; the
    // three endings are gone through below.
    open("PasswordPromptScene.load");
    page<PasswordPromptScene>()->passwordBox()->SetText("wrong");
    pressAndWait(kOk, kCheck);
    EXPECT_EQ(page<PasswordPromptScene>()->message(), "Incorrect password");
    EXPECT_TRUE(page<PasswordPromptScene>()->resetLinkShown());
    // A tap anywhere closes the message at once.
    test::tap({100, 50});
    EXPECT_FALSE(page<PasswordPromptScene>()->isMsgShown());
    EXPECT_EQ(requestQuery(service.requestsFor(kCheck).at(0)), "uid=57&pwd=wrong");

    struct Case {
        const char* route;
        const char* scene;
    } cases[] = {{"PasswordPromptScene.load", "MainRoom"},
                 {"PasswordPromptScene.delete", "DeleteWarn"},
                 {"PasswordPromptScene.edit", "EditProfileScene"}};
    for (const auto& c : cases) {
        fen::Director::instance().reset();
        // The line feed after the 1 must not turn an accepted password into a refusal.
        service.script(kCheck, Answer::reply("1\n"));
        open(c.route);
        pressAndWait(kOk, kCheck);
        EXPECT_EQ(test::runningClass(), c.scene) << c.route;
    }
    EXPECT_EQ(gm->playerChar, 2);
}

TEST_F(DashboardScreensTest, RegistrationChecksInOrderThenMakesTheAccountAndTheProfile) {
    open("RegistrationPage");
    auto* form = page<RegistrationPage>();
    // Kept alive past the success screen, to see the form it left behind.
    const auto keep = form->self();
    auto set = [&](RegistrationPage::Field f, const char* text) { form->field(f)->SetText(text); };
    ASSERT_TRUE(test::press(kOk));
    EXPECT_EQ(form->message(), "Enter User name");
    seconds(3.1f);
    set(RegistrationPage::kUserName, "ann7");
    set(RegistrationPage::kFirstName, "Ann");
    set(RegistrationPage::kLastName, "Lee");
    set(RegistrationPage::kPassword, "pw1");
    set(RegistrationPage::kRePassword, "pw1");
    set(RegistrationPage::kGrade, "11");
    ASSERT_TRUE(test::press(kOk));
    // Both mail fields are still empty here, so this also shows that the grade is checked before
    // them.
    EXPECT_EQ(form->message(), "Grade must be between 1 and 10");
    seconds(3.1f);
    set(RegistrationPage::kGrade, "4");
    set(RegistrationPage::kSchoolMail, "ann@school.org");
    set(RegistrationPage::kParentMail, "mum@home.org");
    // Neither of the two failed checks has sent a request.
    EXPECT_TRUE(service.requestLines().empty());

    service.script(kRegister, Answer::reply("-1"));
    pressAndWait(kOk, kRegister);
    EXPECT_EQ(form->message(), "User name already exists");
    // A refusal leaves the typed text in place, so only the user name has to be changed before
    // another try.
    EXPECT_EQ(form->field(RegistrationPage::kUserName)->GetText(), "ann7");
    seconds(3.1f);

    service.script(kRegister, Answer::reply("57|Ann"));
    pressAndWait(kOk, kRegister);
    // Index 1, because the refused attempt was request 0.
    EXPECT_EQ(requestQuery(service.requestsFor(kRegister).at(1)),
              "firstname=Ann&lastname=Lee&schoolemail=ann%40school.org&parentemail=mum%40home.org"
              "&grade=4&pwd=pw1&username=ann7");
    EXPECT_EQ(test::runningClass(), "RegistrationSuccessScene");
    // The form's scene has been replaced by now; reading it is possible only because keep still
    // holds the page.
    EXPECT_EQ(form->field(RegistrationPage::kUserName)->GetText(), "");
    EXPECT_EQ(UserInfo::userId, 57);
    EXPECT_EQ(gm->noOfUsers, 0) << "the profile is made when the success screen is left";

    // Leaving the success screen is what creates the profile, from the account id and user name
    // taken over at registration.
    ASSERT_TRUE(test::press(kSkip));
    EXPECT_EQ(test::runningClass(), "CharcterSelect");
    EXPECT_EQ(core::keys::userName(1, 4).get(), "ann7");
    EXPECT_EQ(store.getInteger("userIDServer_1_4", 0), 57);
    EXPECT_EQ(gm->serverUserId, 57);
}

TEST_F(DashboardScreensTest, ANetworkFailureOnTheFormsShowsItsReasonAndGivesTheButtonsBack) {
    // The client was given the service's address in SetUp, so the later restart has to use this
    // same port.
    const int port = service.port();
    service.stop();
    open("RegistrationPage");
    auto* form = page<RegistrationPage>();
    // In the order of the Field values, retyped password included. The loop casts the index to a
    // field, so a new or moved field needs the same change here.
    const char* texts[] = {"ann7", "Ann", "Lee", "pw1", "pw1", "4", "a@s.org", "m@h.org"};
    for (int f = 0; f < RegistrationPage::kFieldCount; ++f)
        form->field(static_cast<RegistrationPage::Field>(f))->SetText(texts[f]);
    ASSERT_TRUE(test::press(kOk));
    ASSERT_TRUE(settle());
    frame();
    EXPECT_TRUE(form->isMsgShown());
    // Only some text is required, as the wording of a failed connection is not fixed here.
    EXPECT_FALSE(form->message().empty());
    // The message still covers the form, so OK cannot be pressed until its three seconds have
    // passed.
    EXPECT_FALSE(test::press(kOk));
    seconds(3.1f);
    ASSERT_TRUE(service.start(port));
    service.script(kRegister, Answer::reply("57"));
    pressAndWait(kOk, kRegister);
    EXPECT_EQ(test::runningClass(), "RegistrationSuccessScene");
}

TEST_F(DashboardScreensTest, EditingSendsTheAccountsIdAndShowsTheAnswer) {
    // Set directly, without any profile: the form takes the id it sends from here.
    UserInfo::userId = 57;
    open("EditProfileScene");
    auto* form = page<EditProfileScene>();
    // Field order again, which is not the order of the query: the grade comes before the mail
    // address here and after it in the request.
    const char* texts[] = {"Ann", "Lee", "pw2", "pw2", "5", "ann@school.org"};
    for (int f = 0; f < EditProfileScene::kFieldCount; ++f)
        form->field(static_cast<EditProfileScene::Field>(f))->SetText(texts[f]);
    struct Case {
        Answer answer;
        const char* message;  // "" for none
    } cases[] = {{Answer::reply("1"), "Save successful"},
                 {Answer::reply("2"), "Save failed"},
                 {Answer::reply("0"), "School e-mail address not found in the database"},
                 {Answer::reply("7"), ""},
                 {Answer::reply("", 500), "The service answered with status 500"}};
    // One form goes through all the cases, so each also depends on the one before having given the
    // buttons back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        service.script(kEdit, c.answer);
        pressAndWait(kSave, kEdit);
        // An unknown number such as 7 shows no message at all, while a status of 500 is told to
        // the user.
        EXPECT_EQ(form->isMsgShown(), *c.message != '\0');
        if (*c.message) {
            EXPECT_EQ(form->message(), c.message);
        }
        seconds(3.1f);
        EXPECT_FALSE(test::buttons(kSave).empty()) << "the form is usable again";
    }
    EXPECT_EQ(requestQuery(service.requestsFor(kEdit).at(0)),
              "usr_id=57&fname=Ann&lname=Lee&pwrd=pw2&schoolemail=ann%40school.org&grade=5");
}

}  // namespace

namespace {

TEST_F(DashboardScreensTest, InDashboardModeTheProfileScreensGoThroughTheAccount) {
    profiles::registerScenes();
    addLocalProfile("local");  // made before dashboard mode: no account
    addLocalProfile("ann7", 57);
    const char* kCreate = "B-C_Login Art/Login_create.png";
    const char* kLoad = "B-C_Login Art/Login_load.png";
    const char* kDelete = "B-C_Login Art/Login_delete.png";
    const char* kEditButton = "B-C_Login Art/Login_edit.png";
    // Slots count from 1 and the positions from 0. A failed ASSERT in here leaves only the lambda,
    // so the round that called it goes on.
    auto chooseSlot = [&](int slot) {
        fen::Director::instance().reset();
        open("ProfileSelect");
        test::tap(profiles::ProfileSelect::kSlotPositions[slot - 1]);
        frame();
        ASSERT_EQ(test::runningClass(), "LoadProfile");
    };
    struct Case {
        // Slot 1 has no account, so even in dashboard mode it loads without a password. Slot 2 has
        // one and goes through the prompt, but only while the mode is on.
        bool dashboard;
        int slot;
        const char* button;
        const char* scene;
        int operation;
    } cases[] = {
        {true, 1, kLoad, "CharcterSelect", -1},
        {true, 2, kLoad, "PasswordPromptScene", PasswordPromptScene::kLoad},
        {true, 2, kDelete, "PasswordPromptScene", PasswordPromptScene::kDelete},
        {true, 2, kEditButton, "PasswordPromptScene", PasswordPromptScene::kEdit},
        {false, 2, kLoad, "CharcterSelect", -1},
        {false, 2, kDelete, "DeleteWarn", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " in slot " + std::to_string(c.slot));
        gm->dashboardEnabled = c.dashboard;
        // userOperation is static and outlives the scenes. Set back each round, it is still -1 at
        // the end when the prompt was not used, where a leftover value from the round before would
        // hide a mistake.
        PasswordPromptScene::userOperation = -1;
        chooseSlot(c.slot);
        // Editing is offered only when both hold: dashboard mode, and a profile with an account.
        EXPECT_EQ(test::showsPicture(kEditButton), c.dashboard && c.slot == 2);
        ASSERT_TRUE(test::press(c.button));
        EXPECT_EQ(test::runningClass(), c.scene);
        EXPECT_EQ(PasswordPromptScene::userOperation, c.operation);
    }

    for (bool dashboard : {true, false}) {
        gm->dashboardEnabled = dashboard;
        fen::Director::instance().reset();
        open("ProfileSelect");
        ASSERT_TRUE(test::press(kCreate));
        EXPECT_EQ(test::runningClass(), dashboard ? "LoginPage" : "CreateUser_New");
    }
}

}  // namespace

}  // namespace fen::dashboard
