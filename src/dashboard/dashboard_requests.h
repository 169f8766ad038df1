#pragma once

#include <string>
#include <string_view>

#include "core/score_report.h"

namespace fen::dashboard {
// The six GET requests of the dashboard service, as the path and query that follow the
// service's base address. Keys go in the service's order; text values are percent-encoded,
// numbers decimal.
// Unreserved characters (letters, digits, "-", ".", "_", "~") are kept; every other byte of
// the UTF-8 text becomes %XX.
std::string percentEncode(std::string_view text);

// "key=value" pairs joined by "&".
class Query {
  public:
    Query& text(std::string_view key, std::string_view value);
    Query& number(std::string_view key, int value);
    const std::string& str() const { return query_; }

  private:
    Query& raw(std::string_view key, const std::string& value);
    std::string query_;
};

inline constexpr const char* kSignInPath = "dashboard/studentlogin.php";
inline constexpr const char* kForgotPasswordPath = "dashboard/studentforgotpwd.php";
inline constexpr const char* kPasswordCheckPath = "dashboard/studentpwdcheck.php";
inline constexpr const char* kRegistrationPath = "dashboard/studentregistration.php";
inline constexpr const char* kProfileEditPath = "dashboard/studenteditprofile.php";
inline constexpr const char* kScoreReportPath = "dashboard/studentgamescore.php";

struct Registration {
    std::string firstName, lastName, schoolEmail, parentEmail, grade, password, userName;
};

struct ProfileEdit {
    int userId = 0;
    std::string firstName, lastName, password, schoolEmail, grade;
};

std::string signInRequest(std::string_view userName, std::string_view password);
std::string forgotPasswordRequest(std::string_view userName);
std::string passwordCheckRequest(int userId, std::string_view password);
std::string registrationRequest(const Registration& r);
std::string profileEditRequest(const ProfileEdit& e);
std::string scoreReportRequest(const core::reporting::ScoreReport& s);

}  // namespace fen::dashboard
