/*
 * Loads sheets into one map of frames by name and remembers which names each sheet brought.
 * Loading reads the file, parses it, fetches each texture and checks every frame against its
 * picture, putting a placeholder where the picture is missing or the frame does not fit. Frames
 * are shared pointers, so removal only takes away the cache's hold and a sprite showing one keeps
 * it. The two maps may drift apart when unused frames are dropped, and the next load of that sheet
 * notices this and reads it again.
 */
#include "platform/render/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/render/sheet.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"

namespace fen {

namespace {
// A placeholder the frame's size, but never a huge one for a frame that is damage.
Size clampedSize(const Rect& r) {
    static constexpr float kMostPlaceholderSide = 1024.0f;
    auto side = [](float v) {
        // The finite test comes first because clamp would pass a NaN through. A 2000 x 0.5 frame
        // becomes 1024 x 1, and an infinite side becomes 64, not 1024.
        return std::clamp(std::isfinite(v) ? v : 64.0f, 1.0f, kMostPlaceholderSide);
    };
    return {side(r.width), side(r.height)};
}

// Each refused frame is told once, however often its sheet is loaded again.
std::set<std::string>& refused() {
    static std::set<std::string> seen;
    return seen;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath) {
    if (auto it = sheets_.find(sheetPath); it != sheets_.end()) {
        bool all = true;
        // Only names are looked up, so a frame that another sheet has since replaced still counts
        // as present.
        for (const auto& n : it->second) all = all && frames_.count(n) != 0;
        if (all) return true;
        sheets_.erase(it);  // some frames were dropped as unused: load it again
    }
    auto text = Files::shared().readAll(sheetPath);
    if (!text) {
        logOnce("SHEET", sheetPath);
        return false;
    }
    SheetError error;
    auto sheet = parseSheet(*text, &error);
    if (!sheet) {
        logOnce("SHEET", sheetPath,
                "is broken at line " + std::to_string(error.line) + ": " + error.what);
        return false;
    }
    const size_t slash = sheetPath.rfind('/');
    // Keeps the slash: "ui/main.plist" gives "ui/", and a path without a folder gives an empty
    // prefix.
    const std::string folder = slash == std::string::npos ? "" : sheetPath.substr(0, slash + 1);
    // Entered only once the parse has succeeded, so a missing or broken sheet is not taken for a
    // loaded one.
    auto& names = sheets_[sheetPath];
    for (const SheetTexture& st : sheet->textures) {
        const std::string texPath = folder + st.path;
        TexturePtr texture = TextureCache::shared().addImage(texPath);
        for (const SheetFrame& sf : st.frames) {
            auto frame = std::make_shared<SpriteFrame>();
            frame->name = sf.name;
            frame->originalSize = sf.source;
            frame->offset = sf.offset;
            // A frame must lie inside its picture: one far outside it would be drawn from
            // memory that is not the picture (and overflows the drawing's arithmetic).
            const Rect& r = sf.rect;
            // Touching the edge is allowed: x = 96 with width 32 fits a picture 128 wide. A NaN
            // fails these comparisons and so counts as outside.
            const bool inside = r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 &&
                                r.x + r.width <= static_cast<float>(texture->width()) &&
                                r.y + r.height <= static_cast<float>(texture->height());
            // A placeholder's size says nothing about the real picture, so frames are not judged
            // against it.
            const bool outside = !texture->isPlaceholder() && !inside;
            // The insert reports true just the first time, which limits the log to one line per
            // frame. The newline keeps sheet path and frame name apart in the key.
            if (outside && refused().insert(sheetPath + '\n' + sf.name).second)
                log("SHEET: [%s] frame %s lies outside its picture %s", sheetPath.c_str(),
                    sf.name.c_str(), texPath.c_str());
            if (texture->isPlaceholder() || outside) {
                // A placeholder the frame's own size keeps the layout of the screen.
                const Size size = clampedSize(sf.rect);
                frame->texture = TextureCache::makePlaceholder(
                    static_cast<int>(size.width), static_cast<int>(size.height), texPath);
                frame->rect = {0, 0, size.width, size.height};
                // When only the picture is missing, the sheet's untrimmed size is kept. For a
                // frame outside its picture the sheet's numbers are not relied on, so the clamped
                // size replaces it.
                if (outside) frame->originalSize = size;
                frame->placeholder = true;
            } else {
                frame->texture = texture;
                frame->rect = sf.rect;
            }
            // A name that is already taken, by this sheet or another, now leads to the new frame;
            // sprites holding the old one keep it.
            frames_[sf.name] = std::move(frame);
            names.push_back(sf.name);
        }
    }
    return true;
}

SpriteFramePtr SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

SpriteFramePtr SpriteFrameCache::frameOrPlaceholder(const std::string& name) const {
    if (auto f = spriteFrameByName(name)) return f;
    if (logOnce("FRAME", name)) hostEvent("missing", name);
    static TexturePtr placeholder;
    // Placeholder frames in use share one texture. Once this static pointer is its last holder, a
    // new one is made for the next request.
    if (!placeholder || placeholder.use_count() == 1)
        placeholder = TextureCache::makePlaceholder(64, 64, "missing frame");
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = placeholder;
    frame->name = name;
    frame->rect = {0, 0, 64, 64};
    frame->originalSize = {64, 64};
    frame->placeholder = true;
    return frame;
}

void SpriteFrameCache::addSpriteFrame(SpriteFramePtr frame, const std::string& name) {
    // The key may differ from the frame's own name, and no sheet records it, so removing a sheet
    // leaves it alone unless that sheet lists the same name.
    if (frame) frames_[name] = std::move(frame);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetPath) {
    auto it = sheets_.find(sheetPath);
    if (it == sheets_.end()) return;
    // Erases by name, whichever sheet supplied the frame last. Another sheet listing the same name
    // is then read again on its next load.
    for (const auto& n : it->second) frames_.erase(n);
    sheets_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of one means that the map is the only holder.
        if (it->second.use_count() == 1)
            it = frames_.erase(it);
        else
            ++it;
    }
    // A sheet whose frames are all gone can be loaded again later.
    for (auto it = sheets_.begin(); it != sheets_.end();) {
        // A sheet with some frames left keeps its entry, and addSpriteFramesWithFile finds the
        // gaps.
        bool any = false;
        for (const auto& n : it->second) any = any || frames_.count(n) != 0;
        it = any ? std::next(it) : sheets_.erase(it);
    }
}

void SpriteFrameCache::removeAllSpriteFrames() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace fen
