#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/sprite_frame.h"

namespace fen {

// Frames of loaded sheets, one namespace of names across every sheet.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Loads a sheet (our own description under a .plist path, relative to the resource
    // folder; its texture paths are relative to the sheet's folder). A missing or broken
    // sheet is logged once ("SHEET: [path] not found") and adds nothing; false then.
    bool addSpriteFramesWithFile(const std::string& sheetPath);
    bool isSheetLoaded(const std::string& sheetPath) const { return sheets_.count(sheetPath) != 0; }

    // Null when no loaded sheet has the frame.
    SpriteFramePtr spriteFrameByName(const std::string& name) const;
    // Never null: an unknown frame is logged once ("FRAME: [name] not found") and answered
    // with a placeholder frame (64 x 64, not kept in the cache).
    SpriteFramePtr frameOrPlaceholder(const std::string& name) const;
    void addSpriteFrame(SpriteFramePtr frame, const std::string& name);

    void removeSpriteFramesFromFile(const std::string& sheetPath);
    // Drops the frames nothing but the cache still holds.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();
    size_t size() const { return frames_.size(); }

  private:
    std::map<std::string, SpriteFramePtr, std::less<>> frames_;
    std::map<std::string, std::vector<std::string>, std::less<>> sheets_;  // sheet -> frame names
};

}  // namespace fen
