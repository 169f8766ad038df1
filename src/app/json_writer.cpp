/*
 * Builds JSON text by appending straight to a string. Two primitives handle string escaping and
 * number rounding, and the two report builders put braces, commas and fixed keys around them by
 * hand. The settings report walks the store twice, first for the values and then for the keys
 * still unsaved. The memory report reads the shared texture cache, font cache and audio at the
 * moment of the call.
 */
#include "app/json_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/base/utf8.h"
#include "platform/render/texture_cache.h"
#include "platform/text/font_cache.h"

namespace fen::app {

// Each branch moves `i` past the bytes it consumed; a new case must do the same or the loop never
// ends. Existing content of `out` is kept.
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
            // Only one byte is replaced, so decoding resumes at the very next byte and valid text
            // after a bad one survives.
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
    // JSON has no spelling for NaN or infinity, so both are written as 0.
    if (!std::isfinite(value)) value = 0.0;
    double rounded = std::round(value * 100.0) / 100.0;
    // Negative zero compares equal to 0.0, so -0.004, rounded to -0.0, is caught here.
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    char buf[64];
    // The fixed decimals guarantee a point, which stops the zero stripping below: 100 goes from
    // "100.00" to "100." to "100" and keeps its own zeros.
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
    // With everything saved the key is left out, not written as an empty list.
    if (!unsaved.empty()) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += "\"(not saved)\": [" + unsaved + "]";
    }
    // An empty store gives "{}" on one line.
    out += first ? "}\n" : "\n}\n";
    return out;
}

std::string runtimeMemoryJson() {
    struct Held {
        const Texture* texture;
        double bytes;
    };
    std::vector<Held> held;
    TextureCache::shared().forEach([&](const Texture& t) {
        // Four bytes per stored pixel, from the kept rectangle and not from width() and height():
        // a kept area of 100 x 50 counts as 20000. The pointer is borrowed from the cache.
        held.push_back({&t, static_cast<double>(t.stored().width * t.stored().height) * 4});
    });
    // Equal sizes fall back to the path, so the order does not depend on how the cache iterates.
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) {
        return a.bytes != b.bytes ? a.bytes > b.bytes : a.texture->path() < b.texture->path();
    });
    std::string out = "{\"textures\": {\"count\": ";
    appendJsonNumber(out, static_cast<double>(held.size()));
    out += ", \"bytes\": ";
    appendJsonNumber(out, static_cast<double>(TextureCache::shared().bytes()));
    out += ", \"largest\": [";
    for (size_t i = 0; i < held.size() && i < 10; ++i) {
        const Texture& t = *held[i].texture;
        out += i ? ",\n  {\"path\": " : "\n  {\"path\": ";
        appendJsonString(out, t.path());
        out += ", \"width\": ";
        appendJsonNumber(out, t.width());
        out += ", \"height\": ";
        appendJsonNumber(out, t.height());
        out += ", \"kept\": [";
        const Rect& k = t.stored();
        const float box[4] = {k.x, k.y, k.width, k.height};
        for (int j = 0; j < 4; ++j) {
            if (j) out += ", ";
            appendJsonNumber(out, box[j]);
        }
        out += "], \"bytes\": ";
        appendJsonNumber(out, held[i].bytes);
        out += "}";
    }
    out += "]},\n \"fonts\": {\"open\": ";
    appendJsonNumber(out, static_cast<double>(FontCache::shared().size()));
    out += "},\n \"sound\": {\"backend\": ";
    appendJsonString(out, Audio::shared().backendName());
    out += ", \"effects\": ";
    appendJsonNumber(out, static_cast<double>(Audio::shared().backend().effectsHeld()));
    out += ", \"effect bytes\": ";
    appendJsonNumber(out, static_cast<double>(Audio::shared().backend().effectBytes()));
    out += "}}\n";
    return out;
}

}  // namespace fen::app
