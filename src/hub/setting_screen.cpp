/*
 * Shows the settings room with invisible hot spots over its picture: one opens a volume panel, the
 * other the credits. While the panel is open the layer takes touches itself, and dragging a knob
 * writes volume and knob place to the shared GameManager and passes the volume to the audio at
 * once. `panelOpen` ties it together: it blocks a second panel and the credits, and decides
 * whether a touch is accepted. Closing the panel puts the hot spot and touch handling back as they
 * were.
 */
#include "hub/setting_screen.h"

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "hub/credits_scene.h"
#include "hub/menu_parts.h"
#include "platform/audio/audio.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::hub {
namespace {

constexpr fen::Vec2 kVolumeSpot{627, 457};
// Far above the 600 point high picture, where the hot spot cannot be hit while the panel is open.
constexpr fen::Vec2 kVolumeSpotAway{695.45f, 1425};

std::shared_ptr<fen::Sprite> placed(fen::Node& parent, const std::string& picture, fen::Vec2 at,
                                    int z) {
    auto sprite = fen::Sprite::create(picture);
    sprite->setPosition(at);
    parent.addChild(sprite, z);
    return sprite;
}

}  // namespace

float SettingScreen::volumeAt(float x) {
    // Maps 217 points of track to 0..1: kKnobMinX gives 0, 108.5 points further right gives 0.5,
    // and 217 gives 1. Nothing is clamped, and an x left of kKnobMinX comes out negative, so the
    // caller has to check the range first.
    return (x - kKnobMinX) * 100.0f / 217.0f / 100.0f;
}

std::shared_ptr<SettingScreen> SettingScreen::create() {
    auto layer = fen::Node::make<SettingScreen>();
    layer->init();
    return layer;
}

void SettingScreen::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
}

void SettingScreen::plotScreen() {
    // Any value other than 1 shows the female room.
    const bool boy = core::GameManager::sharedGameManager()->playerChar == 1;
    placed(*this,
           boy ? "Room_Assets/Bgs/settings_bg_male.png" : "Room_Assets/Bgs/settings_bg_female.png",
           {512, 300}, 0);
}

void SettingScreen::plotBtns() {
    auto back =
        fen::MenuItemImage::create("Room_Assets/Achievements_Assets/achive_btn_back.png",
                                   "Room_Assets/Achievements_Assets/achive_btn_back_over.png",
                                   [this](fen::MenuItem*) { gotoMainRoom(); });
    back->setPosition(65.5f, 560);
    // Placed above the panel, whose parts use z 2 to 4, so Back stays visible while the panel is
    // open.
    addChild(fen::Menu::create({back}), 5);

    const std::string spot = "Room_Assets/Settings_Assets/settings_btn.png";
    volumeBtn =
        fen::MenuItemImage::create(spot, spot, [this](fen::MenuItem*) { showVolumeControl(); });
    // Both hot spots share one picture; scale and rotation fit it to the object painted in the
    // room, so a new background may need new numbers here.
    volumeBtn->setScaleX(0.75f);
    volumeBtn->setScaleY(0.4f);
    volumeBtn->setPosition(kVolumeSpot);
    auto credits =
        fen::MenuItemImage::create(spot, spot, [this](fen::MenuItem*) { showCredits(); });
    credits->setScaleX(0.6f);
    credits->setScaleY(0.2f);
    credits->setRotation(-12);
    credits->setPosition(770, 280);
    auto spots = fen::Menu::create({volumeBtn, credits});
    // The room picture shows the objects; the hot spots only take the touches.
    spots->setOpacity(0);
    addChild(spots, 1);
}

void SettingScreen::showVolumeControl() {
    // A second panel would overwrite the member pointers, and the first one's pictures would stay
    // on the screen with nothing left to remove them by.
    if (panelOpen) return;
    shared::playButtonSound();
    panelOpen = true;
    const core::GameManager* gm = core::GameManager::sharedGameManager();
    panel = placed(*this, "Room_Assets/Settings_Assets/settings_base1.png", {512, 300}, 2);
    panelTitle = placed(*this, "Room_Assets/Settings_Assets/settings_audio.png", {281, 435}, 3);
    musicCaption =
        placed(*this, "Room_Assets/Settings_Assets/settings_music_text.png", {337.95f, 335}, 3);
    sfxCaption = placed(*this, "Room_Assets/Settings_Assets/settings_sfx_text.png", {320, 261}, 3);
    musicTrack =
        placed(*this, "Room_Assets/Settings_Assets/settings_black_strip.png", {587.95f, 338}, 3);
    sfxTrack =
        placed(*this, "Room_Assets/Settings_Assets/settings_black_strip.png", {587.95f, 254}, 3);
    // The knobs start from the stored x, so a reopened panel shows the places they were last
    // dragged to.
    musicNob = placed(*this, "Room_Assets/Settings_Assets/settings_audionob.png",
                      {gm->musicKnobX, 336}, 4);
    sfxNob = placed(*this, "Room_Assets/Settings_Assets/settings_audionob.png",
                    {gm->effectsKnobX, 252}, 4);
    auto ok = fen::MenuItemImage::create("Room_Assets/Settings_Assets/settings_ok_normal.png",
                                         "Room_Assets/Settings_Assets/settings_ok_onstate.png",
                                         [this](fen::MenuItem*) { hideVolScreen(); });
    ok->setPosition(807.45f, 422);
    okMenu = fen::Menu::create({ok});
    addChild(okMenu, 4);
    volumeBtn->setPosition(kVolumeSpotAway);
    // Every touch on the screen is the panel's now; OK (and Back) are asked first.
    setTouchEnabled(true, 0, true);
}

void SettingScreen::hideVolScreen() {
    volumeBtn->setPosition(kVolumeSpot);
    panelOpen = false;
    dragging = false;
    // dragKnob is a raw pointer to one of the knobs, so it is cleared before they are released.
    dragKnob = nullptr;
    removeVolumePanel();
    setTouchEnabled(false);
}

void SettingScreen::removeVolumePanel() {
    // The list holds its own references, which keep each node alive through the loop; the null
    // test lets this run with no panel built.
    for (fen::NodePtr node :
         {fen::NodePtr(panel), fen::NodePtr(panelTitle), fen::NodePtr(musicCaption),
          fen::NodePtr(sfxCaption), fen::NodePtr(musicTrack), fen::NodePtr(sfxTrack),
          fen::NodePtr(musicNob), fen::NodePtr(sfxNob), fen::NodePtr(okMenu)})
        if (node) node->removeFromParent(true);
    // Lets go of the members' references too, as removal from the parent alone would leave the
    // sprites in memory.
    panel = panelTitle = musicCaption = sfxCaption = musicTrack = sfxTrack = musicNob = sfxNob =
        nullptr;
    okMenu = nullptr;
}

bool SettingScreen::onTouchBegan(const fen::Touch& t) {
    // Each touch starts clean, so a drag left over from an earlier one cannot move a knob.
    dragging = false;
    draggingMusic = false;
    dragKnob = nullptr;
    if (!panelOpen) return false;
    // Music is tested first and would win if the two boxes ever overlapped; their centres lie 84
    // points apart.
    if (musicNob->worldBoundingBox().contains(t.location)) {
        dragging = true;
        draggingMusic = true;
        dragKnob = musicNob.get();
    } else if (sfxNob->worldBoundingBox().contains(t.location)) {
        dragging = true;
        dragKnob = sfxNob.get();
    }
    // Claimed even when no knob was hit, so a press elsewhere on the panel does not reach what
    // lies behind it.
    return true;
}

void SettingScreen::onTouchMoved(const fen::Touch& t) {
    const float x = t.location.x;
    // Beyond either end the knob stays at the last place it reached inside the track.
    if (!dragging || !dragKnob || x < kKnobMinX || x > kKnobMaxX) return;
    // Only x follows the finger; the knob keeps its height even when the finger strays off the
    // track.
    dragKnob->setPosition(x, dragKnob->positionY());
    const float v = volumeAt(x);
    core::GameManager* gm = core::GameManager::sharedGameManager();
    if (draggingMusic) {
        // Volume and knob place are stored as a pair; changing one alone would make the reopened
        // panel disagree with what is heard. A knob 54.25 points right of kKnobMinX stores 0.25.
        gm->musicVolume = v;
        gm->musicKnobX = x;
        fen::Audio::shared().setMusicVolume(v);
    } else {
        gm->effectsVolume = v;
        gm->effectsKnobX = x;
        fen::Audio::shared().setEffectsVolume(v);
    }
}

void SettingScreen::onTouchEnded(const fen::Touch& t) {
    (void)t;
    // Enough to end the drag, since onTouchMoved checks this flag first; dragKnob is reset by the
    // next touch or when the panel closes.
    dragging = false;
}

void SettingScreen::showCredits() {
    // The credits spot stays where it is while the panel is open, so the flag has to turn the
    // press away.
    if (panelOpen) return;
    shared::playButtonSound();
    fen::Director::instance().replaceScene(sceneWith<CreditsScene>());
}

void SettingScreen::gotoMainRoom() {
    shared::playButtonSound();
    // Back also works with the panel open, so the layer's own touch handling is switched off
    // before the knobs are taken away.
    setTouchEnabled(false);
    stopAllActions();
    // Holds the layer through the removal of its children and the scene change, either of which
    // could otherwise release it before this function is done.
    auto keep = self();
    removeAllChildren(true);
    core::routes::replaceWith("MainRoom");
}

}  // namespace fen::hub
