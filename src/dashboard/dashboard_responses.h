#pragma once

#include <string>
#include <string_view>

namespace fen {
struct HttpResponse;
}

namespace fen::dashboard {
// Reading the service's plain-text answers. Bodies are read trimmed of blanks and line
// ends around them, since a PHP page easily ends with a stray newline.
// The common steps of every handler: logs the status, and on failure "response failed"
// with the client's error text; otherwise writes the dump line and logs the body (as data).
// Returns the trimmed body, or nothing when the request failed.
bool readResponse(const fen::HttpResponse& response, std::string& body, bool logDumpLine = true);

std::string trimmed(std::string_view text);

// A standard string-to-integer reading: leading blanks, an optional sign, the leading
// digits; 0 when there are none; held to the range of int.
int leadingNumber(std::string_view text);

// Sign-in: the dashboard id when the body is a whole number above 0, else 0 (an empty body,
// "0", an error page: no account).
int signInAccount(std::string_view body);
// Forgotten password: the number after the last "|" (the whole body without one).
// 1 mailing failed, 2 mailed, 3 user name not found.
int forgotPasswordStatus(std::string_view body);
// Password check: 0 wrong, 1 correct.
int passwordCheckStatus(std::string_view body);
// Registration: the number before the first "|" (the whole body without one): -3, -2, -1
// or 0 a refusal, above 0 the new dashboard id, anything else not an answer.
int registrationStatus(std::string_view body);
// Profile edit: 0 school e-mail not found, 1 saved, 2 save failed.
int profileEditStatus(std::string_view body);

enum class ScoreReportAnswer { Sent, NotSent, Other };
ScoreReportAnswer scoreReportAnswer(std::string_view body);

}  // namespace fen::dashboard
