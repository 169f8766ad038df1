#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace fen {

// Opened fonts by file and size. System names map to Liberation Sans: "Arial"/"ARIAL" to
// the regular, "ARIAL BLACK" to the bold, read from fonts/system/ of the resource folder
// (or the system's Liberation folder when that is absent).
class FontCache {
public:
    static FontCache& shared();

    // Never null unless no fallback font exists at all; a missing font is logged once
    // ("FONT: [name] not found") and the regular system font used instead.
    TTF_Font* font(const std::string& name, int pointSize);
    // The file a font name resolves to, or an empty string.
    std::string resolve(const std::string& name) const;
    void clear();

private:
    FontCache() = default;
    ~FontCache();
    std::string fallbackFile() const;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace fen
