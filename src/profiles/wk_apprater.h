#pragma once

#include <memory>

#include "platform/render/sprite.h"

namespace fen::profiles {
// The rating prompt the log-out confirmation lays over itself: the confirmation dimmed, a
// panel asking for a rating and three buttons. Every button closes it (removeRatingAssets)
// and leaves the confirmation as it was.
//
// Its buttons (priority -130) and a shield over the whole screen (-129) are asked before the
// confirmation's menu (-128), so nothing under the prompt answers while it is up.
class WKApprater : public fen::Sprite {
  public:
    static constexpr const char* kClassName = "WKApprater";
    static constexpr int kShieldTouchPriority = -129;
    static constexpr int kButtonTouchPriority = -130;
    // The buttons' centres, top to bottom: Rate Me, Remind Me Later, No Thanks.
    static constexpr fen::Vec2 kRateAt{512, 309};
    static constexpr fen::Vec2 kRemindAt{512, 246};
    static constexpr fen::Vec2 kNoThanksAt{512, 180};

    static std::shared_ptr<WKApprater> create();

    // Stores the answer, closes the prompt and opens the group's store page.
    void rateApp();
    // Closes the prompt; nothing is stored, so it comes again at the next log-out.
    void remindLater();
    // Stores the decline and closes the prompt.
    void noThanks();
    void removeRatingAssets();

    // The store page of the group's application (a build setting).
    static const char* storeLink(int groupId);

  private:
    void init();
};

}  // namespace fen::profiles
