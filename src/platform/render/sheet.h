#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace fen {

// Our sheet description (docs/formats.md): texture lines, each followed by its frames.
struct SheetFrame {
    std::string name;
    Rect rect;  // texture pixels, origin top-left
    bool trimmed = false;
    Vec2 offset;  // trimmed centre relative to the untrimmed centre, y up
    Size source;  // untrimmed size (the rect's size when not trimmed)
};

struct SheetTexture {
    std::string path;  // as written: relative to the sheet's folder
    std::vector<SheetFrame> frames;
};

struct Sheet {
    std::vector<SheetTexture> textures;
};

struct SheetError {
    int line = 0;
    std::string what;
};

// Parses a whole sheet description; on failure names the first bad line.
std::optional<Sheet> parseSheet(std::string_view text, SheetError* error = nullptr);

}  // namespace fen
