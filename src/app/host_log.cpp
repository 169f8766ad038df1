#include "app/host_log.h"

namespace fen::app {

void HostLog::record(std::string_view kind, std::string_view argument) {
    std::string line(kind);
    if (!argument.empty()) {
        line += ' ';
        // A line break inside an argument would forge a line of its own.
        for (char c : argument) line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    lines_.push_back(std::move(line));
}

std::string HostLog::text() const {
    std::string out;
    for (const auto& l : lines_) out += l + "\n";
    return out;
}

}  // namespace fen::app
