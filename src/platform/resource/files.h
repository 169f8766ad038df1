#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fen {

// The resource folder and reads from it. Relative paths come from code and data files,
// so one that would leave the folder is refused rather than followed.
class Files {
  public:
    static Files& shared();

    void setRoot(const std::filesystem::path& root);
    const std::filesystem::path& root() const { return root_; }

    // True for a non-empty relative path with no ".." component and no NUL byte.
    static bool isSafeRelative(std::string_view relative);

    // Absolute path of a resource, or nothing when the path is refused.
    std::optional<std::filesystem::path> fullPath(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    // Whole contents of a resource, or nothing when it is refused, missing or unreadable.
    std::optional<std::string> readAll(std::string_view relative) const;

    // Whole contents of any file by its own path (data folder, test fixtures).
    static std::optional<std::string> readFile(const std::filesystem::path& path);

  private:
    std::filesystem::path root_;
};

}  // namespace fen
