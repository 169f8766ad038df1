#include "core/score_report.h"

namespace reporting {

namespace {
std::function<void(const ScoreReport&)>& sink() {
    static std::function<void(const ScoreReport&)> s;
    return s;
}
}  // namespace

void setScoreReportSink(std::function<void(const ScoreReport&)> s) { sink() = std::move(s); }

void sendScoreReport(const ScoreReport& report) {
    if (sink()) sink()(report);
}

}  // namespace reporting
