/*
 * Reduces a response to a trimmed body and the body to a status the screens can switch on. A
 * handler calls readResponse first and hands the body to the reader for its request only when that
 * returns true. Most readers lean on leadingNumber and differ in which part of the body they pass
 * to it.
 */
#include "dashboard/dashboard_responses.h"

#include <climits>
#include <cstdio>

#include "platform/base/log.h"
#include "platform/net/http_client.h"

namespace fen::dashboard {
namespace {
// Compares directly, since std::isspace depends on the locale and is undefined for a negative
// char.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool digit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::string trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

bool readResponse(const fen::HttpResponse& response, std::string& body, bool logDumpLine) {
    fen::log("response code: %ld", response.status);
    if (!response.succeeded) {
        fen::log("response failed");
        fen::log("error buffer: %s", response.errorText.c_str());
        // body is left as the caller had it, so it must not be read after false.
        return false;
    }
    body = trimmed(response.bodyText());
    if (logDumpLine) {
        std::fputs("Http Test, dump data: \n", stdout);
        std::fflush(stdout);
    }
    fen::log("%s", body.c_str());
    return true;
}

int leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    // Either sign is stepped over, but only "-" sets the flag.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && digit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at 2147483648, one above INT_MAX, keeps a long run of digits from overflowing
        // while "-2147483648" still reads exactly.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

int signInAccount(std::string_view body) {
    // INT_MAX, 2147483647, has ten digits, so a longer body cannot be an id.
    if (body.empty() || body.size() > 10) return 0;
    for (char c : body)
        if (!digit(c)) return 0;
    const int id = leadingNumber(body);
    // leadingNumber holds large values to INT_MAX, so that result is refused too: "9999999999"
    // gives 0, not 2147483647.
    return id > 0 && id < INT_MAX ? id : 0;
}

int forgotPasswordStatus(std::string_view body) {
    const size_t bar = body.rfind('|');
    return leadingNumber(bar == std::string_view::npos ? body : body.substr(bar + 1));
}

int passwordCheckStatus(std::string_view body) {
    return leadingNumber(body);
}

int registrationStatus(std::string_view body) {
    // Without a bar, find gives npos and substr takes the whole body; "-2|text" gives -2.
    return leadingNumber(body.substr(0, body.find('|')));
}

int profileEditStatus(std::string_view body) {
    return leadingNumber(body);
}

// Matches the whole body, unlike leadingNumber: "1 row" is Other, not Sent.
ScoreReportAnswer scoreReportAnswer(std::string_view body) {
    if (body == "1") return ScoreReportAnswer::Sent;
    if (body == "0") return ScoreReportAnswer::NotSent;
    return ScoreReportAnswer::Other;
}

}  // namespace fen::dashboard
