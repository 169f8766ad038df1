/*
 * Turns typed values into the path-and-query strings of the dashboard service. Each builder chains
 * text() and number() calls on a fresh Query and passes it to withQuery, which sets "?" between
 * path and pairs. Text goes through percentEncode before it is joined, so a "&" or "=" inside a
 * typed value cannot end that value early. Numbers skip this step, since digits and a minus sign
 * are unreserved anyway. Nothing is sent here and no state outlives a call.
 */
#include "dashboard/dashboard_requests.h"

namespace fen::dashboard {
namespace {
// Uses plain ASCII ranges instead of std::isalnum, whose answer depends on the locale. Bytes of
// 0x80 and above match no range and so get escaped.
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The chained calls return a reference to a temporary Query, which lives until the caller's full
// expression ends, so q is still valid here.
std::string withQuery(const char* path, const Query& q) {
    return std::string(path) + "?" + q.str();
}
}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The worst case is three characters for each byte, so the appends below never need to
    // reallocate.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // char may be signed. Without the cast a byte such as 0xC3 would be negative, and the
        // shift below would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            // High half first: 0xC3 0xA9 becomes "%C3%A9", and a space (0x20) becomes "%20", not
            // "+".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Appends the pair exactly as given, so a text value must already be encoded and keys must consist
// of unreserved characters.
Query& Query::raw(std::string_view key, const std::string& value) {
    // The separator goes in front of every pair but the first, which leaves no "&" at either end.
    if (!query_.empty()) query_ += '&';
    query_ += key;
    query_ += '=';
    query_ += value;
    return *this;
}

Query& Query::text(std::string_view key, std::string_view value) {
    return raw(key, percentEncode(value));
}

Query& Query::number(std::string_view key, int value) {
    return raw(key, std::to_string(value));
}

std::string signInRequest(std::string_view userName, std::string_view password) {
    return withQuery(kSignInPath, Query().text("userid", userName).text("pwd", password));
}

std::string forgotPasswordRequest(std::string_view userName) {
    return withQuery(kForgotPasswordPath, Query().text("username", userName));
}

std::string passwordCheckRequest(int userId, std::string_view password) {
    return withQuery(kPasswordCheckPath, Query().number("uid", userId).text("pwd", password));
}

std::string registrationRequest(const Registration& r) {
    return withQuery(kRegistrationPath, Query()
                                            .text("firstname", r.firstName)
                                            .text("lastname", r.lastName)
                                            .text("schoolemail", r.schoolEmail)
                                            .text("parentemail", r.parentEmail)
                                            .text("grade", r.grade)
                                            .text("pwd", r.password)
                                            .text("username", r.userName));
}

// The id's key differs between requests: "usr_id" here, "uid" in the password check, "studentid"
// in the score report.
std::string profileEditRequest(const ProfileEdit& e) {
    return withQuery(kProfileEditPath, Query()
                                           .number("usr_id", e.userId)
                                           .text("fname", e.firstName)
                                           .text("lname", e.lastName)
                                           .text("pwrd", e.password)
                                           .text("schoolemail", e.schoolEmail)
                                           .text("grade", e.grade));
}

std::string scoreReportRequest(const core::reporting::ScoreReport& s) {
    return withQuery(kScoreReportPath, Query()
                                           .number("module", s.module)
                                           .number("app", s.app)
                                           .text("topic", "")
                                           .number("game", s.game)
                                           .number("studentid", s.student)
                                           .number("game_score", s.score)
                                           .number("game_medal", s.medal)
                                           .number("game_type", s.type));
}

}  // namespace fen::dashboard
