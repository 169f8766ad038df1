#include "app/json_writer.h"

#include <cmath>
#include <cstdio>

#include "platform/base/utf8.h"

namespace fen::app {

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
            continue;
        }
        const size_t n = utf8::sequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    out += '"';
}

void appendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0.0;
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    out += s;
}

std::string storeToJson(const SettingsStore& store) {
    std::string out = "{";
    bool first = true;
    store.forEach([&](const std::string& key, const SettingsStore::Value& value) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        appendJsonString(out, key);
        out += ": ";
        if (auto i = std::get_if<int>(&value)) {
            out += std::to_string(*i);
        } else if (auto b = std::get_if<bool>(&value)) {
            out += *b ? "true" : "false";
        } else {
            appendJsonString(out, std::get<std::string>(value));
        }
    });
    // Writes held in memory because the file could not take them, or not yet flushed, are
    // named under a key no game key can have.
    std::string unsaved;
    store.forEach([&](const std::string& key, const SettingsStore::Value&) {
        if (store.isSaved(key)) return;
        unsaved += unsaved.empty() ? "" : ", ";
        appendJsonString(unsaved, key);
    });
    if (!unsaved.empty()) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += "\"(not saved)\": [" + unsaved + "]";
    }
    out += first ? "}\n" : "\n}\n";
    return out;
}

}  // namespace fen::app
