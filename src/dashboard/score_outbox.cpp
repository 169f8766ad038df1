/*
 * Keeps a queue in the settings store as numbered text entries and two counters. The waiting
 * reports are those from first up to, but not including, next: push writes at next, front reads
 * without removing, and pop drops the entry at first. Equal counters mean an empty queue.
 */
#include "dashboard/score_outbox.h"

#include <cstdio>

#include "core/progress_keys.h"

namespace fen::dashboard {
// Seven 32-bit numbers of at most 11 characters and six commas make 83, so the 128 bytes cannot
// overflow.
std::string ScoreOutbox::encode(const core::reporting::ScoreReport& r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d,%d,%d", r.module, r.app, r.game, r.student,
                  r.score, r.medal, r.type);
    return buf;
}

std::optional<core::reporting::ScoreReport> ScoreOutbox::decode(const std::string& text) {
    core::reporting::ScoreReport r;
    char tail = 0;
    // The extra %c catches trailing text: seven clean numbers give 7, "1,2,3,4,5,6,7x" gives 8,
    // and a cut or empty entry gives less than 7.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d,%d%c", &r.module, &r.app, &r.game, &r.student,
                    &r.score, &r.medal, &r.type, &tail) != 7)
        return std::nullopt;
    return r;
}

void ScoreOutbox::push(const core::reporting::ScoreReport& report) {
    const int next = core::keys::dashboardOutboxNext().get();
    // Written before the counter moves, so the counter never covers an entry that has not been
    // set.
    core::keys::dashboardOutboxEntry(next).set(encode(report));
    core::keys::dashboardOutboxNext().set(next + 1);
    core::keys::flush();
}

std::optional<core::reporting::ScoreReport> ScoreOutbox::front() {
    const int first = core::keys::dashboardOutboxFirst().get();
    const int next = core::keys::dashboardOutboxNext().get();
    // An entry that cannot be read (a damaged store) is skipped rather than blocking the rest.
    for (int n = first; n < next; ++n) {
        if (auto r = decode(core::keys::dashboardOutboxEntry(n).get())) {
            // With first 3, next 6 and only entry 3 damaged, entry 3 is blanked, first becomes 4
            // and entry 4 is returned.
            if (n != first) {
                core::keys::dashboardOutboxFirst().set(n);
                core::keys::flush();
            }
            return r;
        }
        core::keys::dashboardOutboxEntry(n).set("");
    }
    // Every waiting entry was unreadable, so first catches up with next and the queue is empty.
    if (first < next) {
        core::keys::dashboardOutboxFirst().set(next);
        core::keys::flush();
    }
    return std::nullopt;
}

void ScoreOutbox::pop() {
    const int first = core::keys::dashboardOutboxFirst().get();
    if (first >= core::keys::dashboardOutboxNext().get()) return;
    core::keys::dashboardOutboxEntry(first).set("");
    core::keys::dashboardOutboxFirst().set(first + 1);
    core::keys::flush();
}

int ScoreOutbox::size() {
    const int n =
        core::keys::dashboardOutboxNext().get() - core::keys::dashboardOutboxFirst().get();
    return n > 0 ? n : 0;
}

}  // namespace fen::dashboard
