// The checks the registration and editing forms make before anything is sent.
#include "dashboard/form_checks.h"

#include <gtest/gtest.h>

namespace fen::dashboard {
namespace {

using namespace dashboard;

// Each of the problem checks gives the message to show, or nothing when the text passes.
TEST(FormChecks, GradesPasswordsAndMailAddresses) {
    // The text must be digits alone, so " 5" and "1a" fail although a number could be read from
    // them. The long one must be refused too, not overflow into the range.
    for (const char* bad : {"0", "11", "1a", "-1", " 5", "99999999999999"})
        EXPECT_EQ(gradeProblem(bad), "Grade must be between 1 and 10") << bad;
    EXPECT_EQ(gradeProblem(""), "Grade field cannot be empty");
    // A leading zero is accepted: "01" counts as 1.
    for (const char* good : {"1", "10", "01", "7"}) EXPECT_FALSE(gradeProblem(good)) << good;

    EXPECT_EQ(passwordProblem(""), "Enter Password");
    // Only plain letters and digits pass; the é shows that an accented letter does not count as
    // one.
    for (const char* bad : {"pass word", "pass!", "é1"})
        EXPECT_EQ(passwordProblem(bad), "Use only numbers and/or alphabets for password") << bad;
    EXPECT_FALSE(passwordProblem("Abc123"));

    EXPECT_EQ(rePasswordProblem("abc", ""), "Retype Password");
    // A failure with an empty text. It differs from no problem at all, which would not equal "",
    // so callers must not take an empty message for success.
    EXPECT_EQ(rePasswordProblem("", "abc"), "");
    EXPECT_EQ(rePasswordProblem("abc", "abd"), "Passwords do not match");
    EXPECT_FALSE(rePasswordProblem("abc", "abc"));

    EXPECT_TRUE(ValidateEmailId("ann@school.org"));
    // One character on each side of the full stop after the at sign is enough.
    EXPECT_TRUE(ValidateEmailId("a.b@c.d"));
    EXPECT_FALSE(ValidateEmailId("ann.lee@school"));  // its only full stop before the at sign
    // An address may not start with a digit.
    EXPECT_FALSE(ValidateEmailId("1ann@school.org"));
    EXPECT_FALSE(ValidateEmailId(""));
    EXPECT_FALSE(ValidateEmailId("annschool.org"));
}

// Most cases spoil two neighbouring fields at once. The message then shows which check comes
// first, which spoiling one field could not.
TEST(FormChecks, RegistrationStopsAtTheFirstFailureInTheFormsOrder) {
    const Registration good{"Ann", "Lee", "ann@school.org", "mum@home.org", "4", "pw1", "ann7"};
    EXPECT_FALSE(registrationProblem(good, "pw1"));
    struct Case {
        // Plain function pointers are enough, since the lambdas capture nothing. The retyped
        // password is passed separately because it is not part of Registration.
        void (*spoil)(Registration&, std::string&);
        const char* message;
    } cases[] = {
        {[](Registration& r, std::string&) { r = {}; }, "Enter User name"},
        {[](Registration& r, std::string&) {
             // Both names are wrong here. The message about the user name proves that it is
             // checked first, and for its characters as well as for being empty.
             r.userName = "ann 7";
             r.firstName = "";
         },
         "Use only numbers and/or alphabets for user name"},
        {[](Registration& r, std::string&) {
             r.firstName = "";
             r.lastName = "";
         },
         "First name field cannot be empty"},
        {[](Registration& r, std::string&) {
             r.lastName = "";
             r.password = "";
         },
         "Last name field cannot be empty"},
        {[](Registration& r, std::string&) {
             r.password = "";
             r.grade = "0";
         },
         "Enter Password"},
        {[](Registration& r, std::string& re) {
             r.password = "a b";
             re = "";
         },
         "Use only numbers and/or alphabets for password"},
        {[](Registration& r, std::string& re) {
             re = "";
             r.grade = "";
         },
         "Retype Password"},
        {[](Registration& r, std::string& re) {
             re = "pw2";
             r.grade = "";
         },
         "Passwords do not match"},
        {[](Registration& r, std::string&) {
             // The missing grade has to win over the missing school mail, so the mail checks come
             // after it.
             r.grade = "";
             r.schoolEmail = "";
         },
         "Grade field cannot be empty"},
        {[](Registration& r, std::string&) {
             r.grade = "11";
             r.schoolEmail = "";
         },
         "Grade must be between 1 and 10"},
        {[](Registration& r, std::string&) { r.schoolEmail = "ann@school"; },
         "Enter proper mail ID"},
        {[](Registration& r, std::string&) { r.parentEmail = "9mum@home.org"; },
         "Enter proper mail ID"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, or the damage of earlier cases would add up and the first
        // failing field would hide the later ones.
        Registration r = good;
        std::string retyped = "pw1";
        c.spoil(r, retyped);
        EXPECT_EQ(registrationProblem(r, retyped), c.message);
    }
}

// Only three of the checks are tried here, to show that this form is wired to them with the same
// messages.
TEST(FormChecks, ProfileEditChecksItsSixFields) {
    const ProfileEdit good{57, "Ann", "Lee", "pw2", "ann@school.org", "5"};
    EXPECT_FALSE(profileEditProblem(good, "pw2"));
    ProfileEdit e = good;
    e.firstName = "";
    EXPECT_EQ(profileEditProblem(e, "pw2"), "First name field cannot be empty");
    // Starts again from the good form; otherwise the empty first name would be reported before the
    // mail address.
    e = good;
    e.schoolEmail = "x";
    EXPECT_EQ(profileEditProblem(e, "pw2"), "Enter proper mail ID");
    EXPECT_EQ(profileEditProblem(good, "pw3"), "Passwords do not match");
}

}  // namespace

}  // namespace fen::dashboard
