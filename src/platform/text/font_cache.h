#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace fen {

// Opened fonts by file and size. System names map to Liberation Sans: "Arial"/"ARIAL" to
// the regular, "ARIAL BLACK" to the bold, read from fonts/system/ of the resource folder
// (or the system's Liberation folder when that is absent).
class FontCache {
  public:
    static FontCache& shared();

    // Never null unless no fallback font exists at all; a missing font is logged once
    // ("FONT: [name] not found"), a damaged file too ("FONT: [file] cannot be read"), and the
    // next copy of the same family used: the machine's own, then the regular system font.
    TTF_Font* font(const std::string& name, int pointSize);
    // The file a font name resolves to, or an empty string.
    std::string resolve(const std::string& name) const;
    // Every file that may serve the name, best first (the resource folder's, then the machine's).
    std::vector<std::string> candidates(const std::string& name) const;
    void clear();
    // Fonts open, one for each file and size asked for.
    size_t size() const { return fonts_.size(); }

  private:
    FontCache() = default;
    ~FontCache();
    TTF_Font* openFirst(const std::vector<std::string>& files, int pointSize);
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace fen
