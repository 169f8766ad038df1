#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fen {

// The one logging call: the authors' printf-style format strings, to standard error.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A missing or broken resource is reported once per tag and path.
// Returns true the first time, so the caller can also fall back only once if it likes.
bool logOnce(std::string_view tag, std::string_view path, std::string_view what = "not found");

// `text` with every control byte (line breaks, escape, carriage return, NUL, DEL) written as
// \xNN, so that a name from outside can neither forge a log line nor drive the terminal.
std::string escapeControls(std::string_view text);

// Events the host records in its log, one line each: "analytics NAME", "music PATH",
// "effect PATH", "scene CLASS", ... The desktop host installs the sink.
using HostEventSink = std::function<void(std::string_view kind, std::string_view argument)>;
void setHostEventSink(HostEventSink sink);
void hostEvent(std::string_view kind, std::string_view argument = {});

}  // namespace fen
