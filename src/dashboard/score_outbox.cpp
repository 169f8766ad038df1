#include "dashboard/score_outbox.h"

#include <cstdio>

#include "core/progress_keys.h"

namespace dashboard {

std::string ScoreOutbox::encode(const reporting::ScoreReport& r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d,%d,%d", r.module, r.app, r.game, r.student,
                  r.score, r.medal, r.type);
    return buf;
}

std::optional<reporting::ScoreReport> ScoreOutbox::decode(const std::string& text) {
    reporting::ScoreReport r;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d,%d%c", &r.module, &r.app, &r.game,
                    &r.student, &r.score, &r.medal, &r.type, &tail) != 7)
        return std::nullopt;
    return r;
}

void ScoreOutbox::push(const reporting::ScoreReport& report) {
    const int next = progress::dashboardOutboxNext().get();
    progress::dashboardOutboxEntry(next).set(encode(report));
    progress::dashboardOutboxNext().set(next + 1);
    progress::flush();
}

std::optional<reporting::ScoreReport> ScoreOutbox::front() {
    const int first = progress::dashboardOutboxFirst().get();
    const int next = progress::dashboardOutboxNext().get();
    // An entry that cannot be read (a damaged store) is skipped rather than blocking the rest.
    for (int n = first; n < next; ++n) {
        if (auto r = decode(progress::dashboardOutboxEntry(n).get())) {
            if (n != first) {
                progress::dashboardOutboxFirst().set(n);
                progress::flush();
            }
            return r;
        }
        progress::dashboardOutboxEntry(n).set("");
    }
    if (first < next) {
        progress::dashboardOutboxFirst().set(next);
        progress::flush();
    }
    return std::nullopt;
}

void ScoreOutbox::pop() {
    const int first = progress::dashboardOutboxFirst().get();
    if (first >= progress::dashboardOutboxNext().get()) return;
    progress::dashboardOutboxEntry(first).set("");
    progress::dashboardOutboxFirst().set(first + 1);
    progress::flush();
}

int ScoreOutbox::size() {
    const int n = progress::dashboardOutboxNext().get() - progress::dashboardOutboxFirst().get();
    return n > 0 ? n : 0;
}

}  // namespace dashboard
