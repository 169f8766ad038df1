/*
 * Collects resource names from three places so that they can be compared: the files on disk, the
 * string literals in C++ sources and the lines of registry text files. The literal scan reads each
 * source whole, walks it character by character to tell strings from comments, and keeps those
 * whose ending looks like a resource. Folder walks take error codes, so a folder that can't be
 * opened gives an empty result and a caller that needs content has to check for it.
 */
#include "resource_index.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace fen::test {

namespace {

constexpr std::array<const char*, 6> kExtensions = {".png", ".plist", ".mp3",
                                                    ".wav", ".ttf",   ".xml"};

std::string lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool hasResourceExtension(const std::string& s) {
    const std::string l = lower(s);
    return std::any_of(kExtensions.begin(), kExtensions.end(), [&](const char* ext) {
        const std::string e(ext);
        // The size test comes first so the subtraction can't wrap; being strict, it also rejects a
        // bare ".png" with no name before it.
        return l.size() > e.size() && l.compare(l.size() - e.size(), e.size(), e) == 0;
    });
}

// Pieces joined at run time ("/Custom_char.png") and installed system fonts are not
// resource paths of their own.
bool notAResourceName(const std::string& text, std::size_t open, const std::string& lit) {
    if (lit.empty() || lit[0] == '/') return true;
    const std::string call = "systemFile(";
    // open is the index of the opening quote, so the text compared is the 11 characters directly
    // before it.
    return open >= call.size() && text.compare(open - call.size(), call.size(), call) == 0;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

std::set<std::string> filesBelow(const fs::path& root) {
    std::set<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        // Directories are walked but not listed; generic_string keeps '/' as separator, so entries
        // match paths as the code spells them.
        if (it->is_regular_file(ec))
            out.insert(fs::relative(it->path(), root, ec).generic_string());
    }
    return out;
}

std::vector<NamedPath> resourceLiterals(const std::string& text, const std::string& fileName) {
    std::vector<NamedPath> out;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            // Steps back so that the loop's own ++i lands on the newline, which the first branch
            // then counts.
            --i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                if (text[i] == '\n') ++line;
            ++i;
        } else if (c == '\'') {
            // skip character literals so a '"' does not open a string
            for (++i; i < text.size() && text[i] != '\''; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '"') {
            const std::size_t open = i;
            std::string lit;
            for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
                // Drops the backslash and keeps the next character as it is, so an escaped quote
                // doesn't end the literal: a\"b is stored as a"b.
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                lit += text[i];
            }
            if (hasResourceExtension(lit) && !notAResourceName(text, open, lit))
                out.push_back({lit, fileName + ":" + std::to_string(line)});
        }
    }
    return out;
}

std::vector<NamedPath> resourceLiteralsBelow(const fs::path& srcRoot) {
    std::vector<NamedPath> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(srcRoot, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file(ec) || (ext != ".cpp" && ext != ".h")) continue;
        auto found = resourceLiterals(readAll(it->path()),
                                      fs::relative(it->path(), srcRoot).generic_string());
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

Registry readRegistry(const fs::path& folder) {
    Registry reg;
    // Directory iteration has no specified order; the sorted set makes the registry read the same
    // way each time.
    std::set<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".txt") files.insert(entry.path());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            if (line.rfind("frame ", 0) == 0) {
                // The name ends at the first space after "frame ", and the rest of the line is the
                // sheet path. "frame a.png Menu/s.plist" has that space at 11, giving name "a.png"
                // and sheet "Menu/s.plist", stored sheet first.
                const std::size_t space = line.find(' ', 6);
                if (space == std::string::npos) continue;
                reg.frames.emplace_back(line.substr(space + 1), line.substr(6, space - 6));
            } else {
                reg.files.push_back(line);
            }
        }
    }
    return reg;
}

}  // namespace fen::test
