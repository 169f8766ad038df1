/*
 * Checks form fields as plain strings, without touching the screen or the network. The
 * single-field checks return a Problem, and the two whole-form checks chain them so that the first
 * failure is returned and later fields are not looked at. Callers must test whether a Problem
 * holds a value, not whether its text is empty, since "" is a failure as well.
 */
#include "dashboard/form_checks.h"

namespace fen::dashboard {
bool isCharacter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
bool isNumber(char ch) {
    return ch >= '0' && ch <= '9';
}

namespace {
// Empty text passes, so callers test for it first and can give it a message of its own.
bool lettersAndDigits(const std::string& text) {
    for (char ch : text)
        if (!isCharacter(ch) && !isNumber(ch)) return false;
    return true;
}
}  // namespace

bool ValidateEmailId(const std::string& text) {
    if (text.empty() || !isCharacter(text[0])) return false;
    const size_t at = text.rfind('@');
    const size_t dot = text.rfind('.');
    return at != std::string::npos && dot != std::string::npos && dot > at;
}

Problem passwordProblem(const std::string& password) {
    if (password.empty()) return "Enter Password";
    if (!lettersAndDigits(password)) return "Use only numbers and/or alphabets for password";
    return std::nullopt;
}

Problem rePasswordProblem(const std::string& password, const std::string& retyped) {
    if (retyped.empty()) return "Retype Password";
    // The whole-form checks do not get here with an empty password, as sharedProblem runs
    // passwordProblem first; this serves direct callers.
    if (password.empty()) return "";
    if (password != retyped) return "Passwords do not match";
    return std::nullopt;
}

Problem gradeProblem(const std::string& grade) {
    if (grade.empty()) return "Grade field cannot be empty";
    int value = 0;
    for (char ch : grade) {
        if (!isNumber(ch)) return "Grade must be between 1 and 10";
        // Growth stops once the value is above 10, so a long entry cannot overflow: "999" goes 9,
        // 99, stays at 99 and is refused. Leading zeros are harmless, "07" giving 7.
        if (value <= 10) value = value * 10 + (ch - '0');
    }
    if (value < 1 || value > 10) return "Grade must be between 1 and 10";
    return std::nullopt;
}

namespace {
// Holds the part both forms have in common. The password comes before its retyping, so an empty or
// malformed password is reported ahead of a mismatch.
Problem sharedProblem(const std::string& password, const std::string& retyped,
                      const std::string& grade) {
    if (auto p = passwordProblem(password)) return p;
    if (auto p = rePasswordProblem(password, retyped)) return p;
    return gradeProblem(grade);
}
}  // namespace

Problem registrationProblem(const Registration& r, const std::string& retyped) {
    if (r.userName.empty()) return "Enter User name";
    if (!lettersAndDigits(r.userName)) return "Use only numbers and/or alphabets for user name";
    if (r.firstName.empty()) return "First name field cannot be empty";
    if (r.lastName.empty()) return "Last name field cannot be empty";
    if (auto p = sharedProblem(r.password, retyped, r.grade)) return p;
    if (!ValidateEmailId(r.schoolEmail) || !ValidateEmailId(r.parentEmail))
        return "Enter proper mail ID";
    return std::nullopt;
}

Problem profileEditProblem(const ProfileEdit& e, const std::string& retyped) {
    if (e.firstName.empty()) return "First name field cannot be empty";
    if (e.lastName.empty()) return "Last name field cannot be empty";
    if (auto p = sharedProblem(e.password, retyped, e.grade)) return p;
    if (!ValidateEmailId(e.schoolEmail)) return "Enter proper mail ID";
    return std::nullopt;
}

}  // namespace fen::dashboard
