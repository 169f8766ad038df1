#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace fen {
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace fen

namespace fen::hub {
// The settings corner of the room: its sound panel opens two volume sliders, its book the
// credits. Volumes apply to the audio output at once and live in the game manager for the
// rest of the run; nothing is stored.
class SettingScreen : public fen::Layer {
  public:
    static constexpr const char* kClassName = "SettingScreen";
    // Both knobs travel between these x positions; the volume is the share of the way.
    static constexpr float kKnobMinX = 480.0f;
    static constexpr float kKnobMaxX = 697.0f;
    // The volume a knob at x gives, 0 at the left end, 1 at the right; computed in floating
    // point so every position in between counts.
    static float volumeAt(float x);

    static std::shared_ptr<SettingScreen> create();

    void showVolumeControl();
    void showCredits();
    void hideVolScreen();
    void gotoMainRoom();

    bool onTouchBegan(const fen::Touch& t) override;
    void onTouchMoved(const fen::Touch& t) override;
    void onTouchEnded(const fen::Touch& t) override;

    // State the tests look at.
    bool isPanelOpen() const { return panelOpen; }
    fen::Sprite* musicKnob() const { return musicNob.get(); }
    fen::Sprite* effectsKnob() const { return sfxNob.get(); }
    fen::MenuItemImage* volumeHotSpot() const { return volumeBtn.get(); }

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void removeVolumePanel();

    std::shared_ptr<fen::MenuItemImage> volumeBtn;
    std::shared_ptr<fen::Sprite> panel;
    std::shared_ptr<fen::Sprite> panelTitle;
    std::shared_ptr<fen::Sprite> musicCaption;
    std::shared_ptr<fen::Sprite> sfxCaption;
    std::shared_ptr<fen::Sprite> musicTrack;
    std::shared_ptr<fen::Sprite> sfxTrack;
    std::shared_ptr<fen::Sprite> musicNob;
    std::shared_ptr<fen::Sprite> sfxNob;
    std::shared_ptr<fen::Menu> okMenu;

    bool panelOpen = false;
    bool dragging = false;
    bool draggingMusic = false;
    fen::Sprite* dragKnob = nullptr;
};

}  // namespace fen::hub
