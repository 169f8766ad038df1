#pragma once

#include <optional>
#include <string>

#include "dashboard/dashboard_requests.h"

namespace fen::dashboard {
// The checks the registration and profile-editing forms make before anything is sent.
// Each gives the message the form shows for the first failure, "" for a failure the form
// reports without a message, or nothing when the fields pass.
using Problem = std::optional<std::string>;

// ASCII letters and digits only.
bool isCharacter(char ch);
bool isNumber(char ch);

bool ValidateEmailId(const std::string& text);
Problem passwordProblem(const std::string& password);
Problem rePasswordProblem(const std::string& password, const std::string& retyped);
Problem gradeProblem(const std::string& grade);

// In the order the form checks them, stopping at the first failure.
Problem registrationProblem(const Registration& r, const std::string& retyped);
Problem profileEditProblem(const ProfileEdit& e, const std::string& retyped);

}  // namespace fen::dashboard
