#pragma once

#include <optional>
#include <string>

#include "core/score_report.h"

namespace fen::dashboard {
// Score reports waiting for the service, kept in the settings store so that a report made
// while the service could not be reached survives a restart. First in, first out.
class ScoreOutbox {
  public:
    // Appends and flushes.
    static void push(const core::reporting::ScoreReport& report);
    static std::optional<core::reporting::ScoreReport> front();
    // Drops the front report and flushes.
    static void pop();
    static int size();

    static std::string encode(const core::reporting::ScoreReport& report);
    static std::optional<core::reporting::ScoreReport> decode(const std::string& text);
};

}  // namespace fen::dashboard
