/*
 * Turns the text of a sheet description into a Sheet in a single pass over its lines. The header
 * has to come before any record. After it, each texture line opens a new entry and each frame line
 * joins the latest one, so the order of lines carries the grouping. The first bad line ends the
 * parse with its number and a reason, and no partial sheet is returned.
 */
#include "platform/render/sheet.h"

#include "platform/base/text_fields.h"

namespace fen {

namespace {

// Splits at the first comma: "3,-4" gives a = 3 and b = -4. When only the second number is bad, a
// may already be overwritten, which is harmless as the callers then abandon the whole parse.
bool pair(std::string_view s, float& a, float& b) {
    size_t comma = s.find(',');
    return comma != std::string_view::npos && parseFloat(s.substr(0, comma), a) &&
           parseFloat(s.substr(comma + 1), b);
}

}  // namespace

std::optional<Sheet> parseSheet(std::string_view text, SheetError* error) {
    Sheet sheet;
    bool sawHeader = false;
    int lineNo = 0;
    auto fail = [&](std::string what) -> std::optional<Sheet> {
        if (error) *error = {lineNo, std::move(what)};
        return std::nullopt;
    };
    size_t pos = 0;
    // A last line without a newline sets pos to size + 1 and ends the loop; text ending in a
    // newline yields one extra empty line, which is skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto f = splitFields(line);
        if (f.empty() || f[0].front() == '#') continue;
        if (!sawHeader) {
            if (f.size() != 2 || f[0] != "fennora-sheet" || f[1] != "1")
                return fail("not a fennora-sheet 1 description");
            sawHeader = true;
            continue;
        }
        if (f[0] == "texture") {
            if (f.size() != 2) return fail("texture needs one path");
            sheet.textures.push_back({std::string(f[1]), {}});
        } else if (f[0] == "frame") {
            if (sheet.textures.empty()) return fail("frame before any texture");
            if (f.size() < 6) return fail("frame needs a name and X Y W H");
            SheetFrame fr;
            fr.name = std::string(f[1]);
            if (!parseFloat(f[2], fr.rect.x) || !parseFloat(f[3], fr.rect.y) ||
                !parseFloat(f[4], fr.rect.width) || !parseFloat(f[5], fr.rect.height) ||
                fr.rect.width <= 0 || fr.rect.height <= 0)
                return fail("frame rectangle is not four numbers");
            // The default for an untrimmed frame; a source field below overwrites it.
            fr.source = {fr.rect.width, fr.rect.height};
            bool hasOffset = false, hasSource = false;
            for (size_t i = 6; i < f.size(); ++i) {
                std::string_view kv = f[i];
                size_t eq = kv.find('=');
                if (eq == std::string_view::npos) return fail("field without '='");
                std::string_view key = kv.substr(0, eq), value = kv.substr(eq + 1);
                if (key == "offset") {
                    if (!pair(value, fr.offset.x, fr.offset.y)) return fail("bad offset");
                    hasOffset = true;
                } else if (key == "source") {
                    if (!pair(value, fr.source.width, fr.source.height)) return fail("bad source");
                    hasSource = true;
                }
                // Unknown keys belong to later versions of the format.
            }
            // Either key alone is enough: with just an offset, the source stays the size of the
            // rectangle.
            fr.trimmed = hasOffset || hasSource;
            sheet.textures.back().frames.push_back(std::move(fr));
        } else {
            return fail("unknown record");
        }
    }
    if (!sawHeader) return fail("empty description");
    return sheet;
}

}  // namespace fen
