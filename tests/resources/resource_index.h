// Walks the resource folder, the code and the art registry for the resource names they hold.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fen::test {

// Relative paths ('/' separated) of every file below root.
std::set<std::string> filesBelow(const std::filesystem::path& root);

struct NamedPath {
    std::string path;    // as written in the source
    std::string origin;  // "file:line" that names it
};

// String literals ending in a resource extension, from one source text.
std::vector<NamedPath> resourceLiterals(const std::string& text, const std::string& fileName);

// Every resource literal in the .cpp and .h files below srcRoot.
std::vector<NamedPath> resourceLiteralsBelow(const std::filesystem::path& srcRoot);

struct Registry {
    std::vector<std::string> files;
    std::vector<std::pair<std::string, std::string>> frames;  // (sheet path, frame name)
};

// Every .txt file of the art registry folder (one per group of screens), together.
Registry readRegistry(const std::filesystem::path& folder);

}  // namespace fen::test
