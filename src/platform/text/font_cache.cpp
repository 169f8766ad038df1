/*
 * Opens TrueType fonts through SDL_ttf and keeps each handle under its requested name and size, so
 * asking again returns the same one. A request turns the name into a list of candidate files,
 * opens the first that works, and falls back to the regular Liberation Sans when none does. The
 * cache owns the handles: callers must not close them, and clear() invalidates those already
 * handed out.
 */
#include "platform/text/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/resource/files.h"

namespace fen {

namespace {
constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/liberation/";

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The resource folder's copy first (the game should not depend on the machine's fonts),
// then the machine's copy of the same file, for when ours is damaged.
std::vector<std::string> systemFile(const std::string& file) {
    std::vector<std::string> found;
    const std::string rel = "fonts/system/" + file;
    if (Files::shared().exists(rel)) found.push_back(Files::shared().fullPath(rel)->string());
    std::error_code ec;
    const std::string sys = std::string(kSystemFolder) + file;
    // With the error_code overload, a path that cannot be examined counts as absent instead of
    // throwing.
    if (std::filesystem::is_regular_file(sys, ec)) found.push_back(sys);
    return found;
}

}  // namespace

FontCache& FontCache::shared() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    clear();
}

std::vector<std::string> FontCache::candidates(const std::string& name) const {
    // Case is folded only to match the system names; a file is looked up under the name exactly as
    // given.
    const std::string u = upper(name);
    if (u == "ARIAL") return systemFile("LiberationSans-Regular.ttf");
    if (u == "ARIAL BLACK" || u == "ARIAL BOLD") return systemFile("LiberationSans-Bold.ttf");
    if (Files::shared().exists(name)) return {Files::shared().fullPath(name)->string()};
    return {};
}

TTF_Font* FontCache::openFirst(const std::vector<std::string>& files, int pointSize) {
    for (const auto& file : files) {
        if (TTF_Font* f = TTF_OpenFont(file.c_str(), pointSize)) return f;
        logOnce("FONT", file, "cannot be read");
    }
    return nullptr;
}

std::string FontCache::resolve(const std::string& name) const {
    const auto files = candidates(name);
    return files.empty() ? std::string() : files.front();
}

TTF_Font* FontCache::font(const std::string& name, int pointSize) {
    // Clamped before the key is built, so sizes 0 and -3 share the entry for size 1.
    pointSize = std::max(1, pointSize);
    auto key = std::make_pair(name, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logOnce("FONT", name, "cannot start the font renderer");
        return nullptr;
    }
    const auto files = candidates(name);
    TTF_Font* f = openFirst(files, pointSize);
    if (!f) {
        // With candidates present, openFirst has already logged each file that failed, so the name
        // itself is logged only when there were none.
        if (files.empty()) logOnce("FONT", name);
        f = openFirst(systemFile("LiberationSans-Regular.ttf"), pointSize);
    }
    // The fallback is stored under the requested name, so later requests skip the search. A null
    // result is not stored and the next call tries again.
    if (f) fonts_[key] = f;
    return f;
}

void FontCache::clear() {
    // Once SDL_ttf has been shut down the handles can no longer be closed, so they are just
    // forgotten. The static cache's destructor may run that late.
    if (TTF_WasInit())
        for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
}

}  // namespace fen
