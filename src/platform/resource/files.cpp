/*
 * Turns resource names into paths under one root folder and reads whole files into strings.
 * Lookups by relative path go through fullPath, which checks the name before joining it to the
 * root. Until setRoot has run, the results are relative to the working directory. A refused or
 * missing file is reported through the return value.
 */
#include "platform/resource/files.h"

#include <cstdio>
#include <system_error>

namespace fen {

Files& Files::shared() {
    static Files files;
    return files;
}

void Files::setRoot(const std::filesystem::path& root) {
    std::error_code error;
    // Made absolute so that a later change of working directory does not move the resources.
    auto absolute = std::filesystem::absolute(root, error);
    root_ = error ? root : absolute.lexically_normal();
}

bool Files::isSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        // Whole components are compared, so "a..b" passes while "a/../b" is refused.
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Files::fullPath(std::string_view relative) const {
    if (!isSafeRelative(relative)) return std::nullopt;
    // The check must come first: joining a path that starts with a slash would discard root_.
    return root_ / std::filesystem::path(relative);
}

bool Files::exists(std::string_view relative) const {
    auto path = fullPath(relative);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::string> Files::readAll(std::string_view relative) const {
    auto path = fullPath(relative);
    if (!path) return std::nullopt;
    return readFile(*path);
}

std::optional<std::string> Files::readFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    // fread returns 0 both at the end and on an error, and ferror tells them apart. A partial read
    // is dropped, while an empty file gives an empty string.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace fen
