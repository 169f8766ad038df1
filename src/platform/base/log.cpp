#include "platform/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace fen {

namespace {
HostEventSink& sink() {
    static HostEventSink s;
    return s;
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

bool logOnce(std::string_view tag, std::string_view path, std::string_view what) {
    static std::set<std::string, std::less<>> seen;
    std::string key;
    key.append(tag).append(1, '\0').append(path);
    if (!seen.insert(key).second) return false;
    std::fprintf(stderr, "%.*s: [%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(path.size()), path.data(), static_cast<int>(what.size()),
                 what.data());
    return true;
}

void setHostEventSink(HostEventSink s) { sink() = std::move(s); }

void hostEvent(std::string_view kind, std::string_view argument) {
    if (sink()) sink()(kind, argument);
}

}  // namespace fen
