/*
 * Remembers the last published user ID, -1 before the first, and passes each new one to the sink
 * if one is installed; installing a sink does not replay the remembered ID.
 */
#include "core/reporting_id.h"

namespace fen::core::reporting {

namespace {
std::function<void(int)>& sink() {
    static std::function<void(int)> s;
    return s;
}
int last = -1;
}  // namespace

void setUserIdSink(std::function<void(int)> s) {
    sink() = std::move(s);
}

void publishUserId(int id) {
    last = id;
    if (sink()) sink()(id);
}

int lastUserId() {
    return last;
}

}  // namespace fen::core::reporting
