/*
 * Writes log lines to standard error and forwards host events to a single replaceable sink. Both
 * logging calls escape their text first and add the line break afterwards, so that break is the
 * only one in the output.
 */
#include "platform/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

namespace fen {

namespace {
HostEventSink& sink() {
    static HostEventSink s;
    return s;
}
}  // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Four characters and the terminator: byte 10 becomes \x0a.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// Paths and names reach the log through %s; one line per call, whatever they hold.
void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up the first argument list, so the writing pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    // The extra byte is the string's own terminator, which vsnprintf overwrites with the same
    // zero.
    if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    const std::string line = escapeControls(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

bool logOnce(std::string_view tag, std::string_view path, std::string_view what) {
    static std::set<std::string, std::less<>> seen;
    std::string key;
    // The zero byte keeps tag and path apart, so "AB" with "C" differs from "A" with "BC". The
    // reason is not part of the key: a second problem with the same path stays silent.
    key.append(tag).append(1, '\0').append(path);
    if (!seen.insert(key).second) return false;
    const std::string line =
        escapeControls(tag) + ": [" + escapeControls(path) + "] " + escapeControls(what) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return true;
}

void setHostEventSink(HostEventSink s) {
    sink() = std::move(s);
}

void hostEvent(std::string_view kind, std::string_view argument) {
    // Calling an empty std::function throws, so events are dropped while no sink is installed.
    if (sink()) sink()(kind, argument);
}

}  // namespace fen
