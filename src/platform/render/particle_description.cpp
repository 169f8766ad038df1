/*
 * Turns the text of a particle description into a ParticleDescription. A table maps each key to a
 * setter that checks the line's values and writes them straight into the result, so fields without
 * a line keep their struct defaults. Parsing walks the text once, wants the header before any key,
 * and stops at the first bad line through a shared failure path that records line number and
 * reason. Checks that need the whole text come after the loop. The loading function adds file
 * reading, the folder for the texture path and logging.
 */
#include "platform/render/particle_description.h"

#include <functional>
#include <map>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/text_fields.h"
#include "platform/resource/files.h"

namespace fen {

namespace {

// Reads exactly `n` numbers after the key into `out`.
bool numbers(const std::vector<std::string_view>& w, size_t n, float* out) {
    // The key counts as a field, so a pair such as "gravity 0 -50" must split into three. Extra
    // values fail just as missing ones do.
    if (w.size() != n + 1) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!parseFloat(w[i + 1], out[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<ParticleDescription> parseParticleDescription(std::string_view text,
                                                            std::string_view folder,
                                                            ParticleDescriptionError* error) {
    ParticleDescription d;
    using Setter = std::function<bool(const std::vector<std::string_view>&)>;
    // The setters hold a reference to a field of `d`, so the table must not outlive this call.
    auto one = [](float& field) {
        return Setter([&field](const auto& w) { return numbers(w, 1, &field); });
    };
    auto two = [](Vec2& field) {
        return Setter([&field](const auto& w) {
            float v[2];
            if (!numbers(w, 2, v)) return false;
            field = {v[0], v[1]};
            return true;
        });
    };
    auto colour = [](ParticleColor& field, bool* seen = nullptr) {
        return Setter([&field, seen](const auto& w) {
            float v[4];
            if (!numbers(w, 4, v)) return false;
            // One channel outside 0..1 rejects the whole line; values are not clamped here.
            for (float x : v)
                if (x < 0 || x > 1) return false;
            field = {v[0], v[1], v[2], v[3]};
            // Only a valid line sets the flag. An end-color-var line alone leaves hasEndColor
            // false, and the emitter then ignores that variation.
            if (seen) *seen = true;
            return true;
        });
    };
    bool sawTexture = false;
    const std::map<std::string_view, Setter> keys = {
        {"texture",
         [&](const auto& w) {
             if (w.size() != 2) return false;
             // Plain joining: folder "fx/" and value "spark.png" give "fx/spark.png", so the
             // folder has to bring its own slash.
             d.texture = std::string(folder) + std::string(w[1]);
             sawTexture = true;
             return true;
         }},
        {"total",
         [&](const auto& w) {
             float v;
             // Whole numbers only: 12.5 becomes 12 in the cast, differs from the original and is
             // refused. Zero is accepted.
             if (!numbers(w, 1, &v) || v < 0 || v != static_cast<float>(static_cast<int>(v)))
                 return false;
             d.totalParticles = static_cast<int>(v);
             return true;
         }},
        {"emission", one(d.emissionRate)},
        {"duration", one(d.duration)},
        {"life", one(d.life)},
        {"life-var", one(d.lifeVar)},
        {"start-size", one(d.startSize)},
        {"start-size-var", one(d.startSizeVar)},
        {"end-size", one(d.endSize)},
        {"start-color", colour(d.startColor)},
        {"start-color-var", colour(d.startColorVar)},
        {"end-color", colour(d.endColor, &d.hasEndColor)},
        {"end-color-var", colour(d.endColorVar)},
        {"position-var", two(d.posVar)},
        {"gravity", two(d.gravity)},
        {"speed", one(d.speed)},
        {"speed-var", one(d.speedVar)},
        {"angle", one(d.angle)},
        {"angle-var", one(d.angleVar)},
        {"auto-remove",
         [&](const auto& w) {
             if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return false;
             d.autoRemoveOnFinish = w[1] == "yes";
             return true;
         }},
    };

    int lineNo = 0;
    bool sawHeader = false;
    auto fail = [&](std::string what) -> std::optional<ParticleDescription> {
        if (error) *error = {lineNo, std::move(what)};
        return std::nullopt;
    };
    size_t pos = 0;
    // With `<=` an empty text still gets one pass, and a text ending in a newline counts one more,
    // empty line.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Files with CRLF line ends would otherwise keep the '\r' on the last value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto w = splitFields(line);
        if (w.empty() || w[0].front() == '#') continue;
        // Blank lines and comments may stand before the header, but no key may.
        if (!sawHeader) {
            if (w.size() != 2 || w[0] != "fennora-particles" || w[1] != "1")
                return fail("not a fennora-particles 1 description");
            sawHeader = true;
            continue;
        }
        const auto key = keys.find(w[0]);
        // Unknown keys are for later versions of the format; readers pass over them.
        if (key == keys.end()) continue;
        // A repeated key runs its setter again, so the last line wins.
        if (!key->second(w)) return fail("bad value for " + std::string(w[0]));
    }
    if (!sawHeader) return fail("not a fennora-particles 1 description");
    // The error carries the number of the last line counted, as no single line is to blame.
    if (!sawTexture) return fail("no texture");
    if (d.life <= 0) return fail("life must be above 0");
    return d;
}

std::optional<ParticleDescription> loadParticleDescription(const std::string& path) {
    const std::optional<std::string> text = Files::shared().readAll(path);
    if (!text) {
        logOnce("PARTICLES", path);
        return std::nullopt;
    }
    const size_t slash = path.rfind('/');
    // The slash stays in the folder: "fx/rain.txt" gives "fx/".
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    ParticleDescriptionError error;
    auto d = parseParticleDescription(*text, folder, &error);
    if (!d) logOnce("PARTICLES", path, "line " + std::to_string(error.line) + ": " + error.what);
    return d;
}

}  // namespace fen
