/*
 * Builds a modal rating prompt from a dimming picture, a touch shield, a panel and three captioned
 * buttons, and carries out the answer. create makes the node and runs init, which ties the buttons
 * to the answer methods through a small table; the caller still has to add the prompt to a parent.
 * An answer plays the click, stores and flushes its flag if it has one, and then closes the
 * prompt; rateApp opens the store page last.
 */
#include "profiles/wk_apprater.h"

#include <cassert>

#include "bridge/host_bridge.h"
#include "core/build_settings.h"
#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "profiles/profile_scenes.h"
#include "shared/buttons.h"

namespace fen::profiles {
namespace {

const char* const kDim = "Menu/pauseBlackBG.png";
const char* const kPanel = "B-C_Login Art/Login_base2.png";
// The profile slot's bar, widened so that "Remind Me Later" fits it at the caption size; the
// slot itself must stay narrower than the 150 points between profile slots.
const char* const kButton = "B-C_Login Art/Login_rate_holder.png";
const char* const kFont = "fonts/BoysRGross.ttf";
constexpr float kFontSize = 35;
constexpr float kButtonScale = 1.3f;
constexpr uint8_t kDimOpacity = 100;
constexpr int kCaptionDepth = 5;
const char* const kMessage =
    "Enjoying Fennora?\nPlease rate it on the Play Store.\nIt would be greatly appreciated.";

// Takes every touch that the prompt's buttons do not, so the confirmation below stays still.
class TouchShield : public Layer {
  public:
    bool onTouchBegan(const Touch&) override { return true; }
};

}  // namespace

std::shared_ptr<WKApprater> WKApprater::create() {
    auto prompt = Node::make<WKApprater>();
    prompt->init();
    return prompt;
}

const char* WKApprater::storeLink(int groupId) {
    // Groups count from 1 and the array from 0, so group 4 reads entry 3. The range is a duty of
    // the caller, checked only where asserts are compiled in.
    assert(groupId >= 1 && groupId <= 4 && "WKApprater::storeLink: groups are 1 to 4");
    return fen::core::buildSettings().storeLinks[groupId - 1];
}

void WKApprater::init() {
    setClassName(kClassName);
    setTexture(kDim);
    setPosition(512, 300);
    setOpacity(kDimOpacity);

    auto shield = Node::make<TouchShield>();
    shield->setTouchEnabled(true, kShieldTouchPriority, true);
    addChild(shield);

    auto panel = Sprite::create(kPanel);
    panel->setPosition(512, 300);
    addChild(panel);

    struct Choice {
        const char* caption;
        Vec2 at;
        void (WKApprater::*answer)();
    };
    const Choice choices[] = {
        {"Rate Me", kRateAt, &WKApprater::rateApp},
        {"Remind Me Later", kRemindAt, &WKApprater::remindLater},
        {"No Thanks", kNoThanksAt, &WKApprater::noThanks},
    };
    auto menu = Menu::create();
    // With the menu at the origin, a button in the menu and its caption in the prompt can use the
    // same coordinates.
    menu->setPosition(0, 0);
    menu->setTouchPriority(kButtonTouchPriority);
    for (const Choice& c : choices) {
        // The answer is copied into the handler because the table is a local of init and is gone
        // by the time a button is pressed.
        auto button = MenuItemImage::create(
            kButton, kButton, [this, answer = c.answer](MenuItem*) { (this->*answer)(); });
        button->setPosition(c.at);
        button->setScale(kButtonScale);
        menu->addItem(button);
        // The caption is a child of the prompt, not of the button, so the button's scale of 1.3
        // does not enlarge it. That is why it needs a depth of its own to stay above the menu.
        auto caption = Label::create(c.caption, kFont, kFontSize);
        caption->setColor(colors::black);
        caption->setPosition(c.at);
        addChild(caption, kCaptionDepth);
    }
    addChild(menu);

    auto message = Label::create(kMessage, kFont, kFontSize);
    message->setColor(colors::black);
    message->setPosition(512, 408);
    addChild(message);
}

void WKApprater::rateApp() {
    shared::playButtonSound();
    core::keys::ratedCurrentVersion().set(true);
    core::keys::flush();
    removeRatingAssets();
    // The prompt has already left its parent here, so this line uses no member of it; storeLink is
    // static for the same call.
    bridge::openURLJNI(storeLink(core::GameManager::sharedGameManager()->groupId));
}

void WKApprater::remindLater() {
    shared::playButtonSound();
    removeRatingAssets();
}

void WKApprater::noThanks() {
    shared::playButtonSound();
    core::keys::noThanks().set(true);
    core::keys::flush();
    removeRatingAssets();
}

void WKApprater::removeRatingAssets() {
    removeAllChildren(true);
    // This comes last because it can drop the last reference to the prompt.
    removeFromParent(true);
}

}  // namespace fen::profiles
