// Reads one sheet in our own format and lists what is wrong with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fen::test {

struct SheetFrame {
    std::string name;
    std::string texture;  // relative to the sheet's folder
    int x = 0, y = 0, w = 0, h = 0;
};

struct SheetReport {
    std::vector<SheetFrame> frames;
    std::vector<std::string> problems;  // empty when the sheet is sound
};

// Width and height from a PNG's header, or nothing when it is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file);

SheetReport checkSheet(const std::filesystem::path& sheetFile);

}  // namespace fen::test
