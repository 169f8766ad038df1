/*
 * Parses a text sheet line by line and gathers its problems in a report, so one run can show
 * several; only a file that can't be opened ends the check early. A texture line sets the current
 * texture for the frame lines after it, and the size from that PNG's header is the limit they are
 * tested against.
 */
#include "sheet_check.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace fen::test {

std::optional<std::pair<int, int>> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // The 24 bytes are the 8-byte signature, the first chunk's length and type, then width and
    // height. A shorter file fails the read and gives nothing.
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        return std::nullopt;
    constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1a, '\n'};
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    auto be32 = [&](std::size_t at) {
        // PNG stores numbers high byte first: 0, 0, 1, 44 reads as 256 + 44 = 300. The casts to
        // unsigned keep a high byte of 128 or more from being shifted into an int's sign bit.
        return static_cast<int>(
            (static_cast<unsigned>(head[at]) << 24) | (static_cast<unsigned>(head[at + 1]) << 16) |
            (static_cast<unsigned>(head[at + 2]) << 8) | static_cast<unsigned>(head[at + 3]));
    };
    return std::make_pair(be32(16), be32(20));
}

SheetReport checkSheet(const fs::path& sheetFile) {
    SheetReport report;
    std::ifstream in(sheetFile);
    if (!in) {
        report.problems.push_back("cannot read " + sheetFile.string());
        return report;
    }
    std::string line;
    std::getline(in, line);
    if (line != "fennora-sheet 1") report.problems.push_back("first line is not 'fennora-sheet 1'");
    std::string texture;
    std::map<std::string, std::optional<std::pair<int, int>>> sizes;
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (kind == "texture") {
            texture = line.substr(8);
            const fs::path file = sheetFile.parent_path() / texture;
            // A failed read is stored as an empty optional. Frames under that texture then skip
            // the bounds test, so a missing picture gives one problem and not one for each frame.
            sizes[texture] = pngSize(file);
            if (!sizes[texture])
                report.problems.push_back(where + "texture " + texture +
                                          " is missing or not a PNG");
        } else if (kind == "frame") {
            SheetFrame f;
            f.texture = texture;
            if (!(fields >> f.name >> f.x >> f.y >> f.w >> f.h)) {
                report.problems.push_back(where + "frame line does not read as NAME X Y W H");
                continue;
            }
            if (texture.empty()) {
                report.problems.push_back(where + "frame " + f.name +
                                          " comes before any texture line");
            } else if (const auto& size = sizes[texture]) {
                if (f.w <= 0 || f.h <= 0 || f.x < 0 || f.y < 0 || f.x + f.w > size->first ||
                    f.y + f.h > size->second)
                    report.problems.push_back(where + "frame " + f.name + " lies outside its " +
                                              std::to_string(size->first) + "x" +
                                              std::to_string(size->second) + " texture");
            }
            // A frame with a reported problem is still listed; only a line that doesn't parse is
            // left out.
            report.frames.push_back(f);
        } else {
            report.problems.push_back(where + "unknown record '" + kind + "'");
        }
    }
    if (report.frames.empty()) report.problems.push_back("the sheet holds no frame");
    return report;
}

}  // namespace fen::test
