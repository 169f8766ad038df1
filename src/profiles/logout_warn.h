#pragma once

#include <memory>
#include <string>

#include "platform/scene/node.h"

namespace fen::profiles {

// One confirmation, two questions: log out (from the home room, isLogout true) or quit the
// application (from the profile screen). A log-out may also offer the rating prompt.
class LogoutWarn : public fen::Layer {
  public:
    static constexpr const char* kClassName = "LogoutWarn";
    static constexpr int kRatingPromptDepth = 4;

    static std::shared_ptr<LogoutWarn> create();

    void deleteProfile();
    void backClicked();

    // Whether the player should be asked to rate this version; may store the version text.
    static bool haveRatingConditionsMet();

    // The version code as the rating keys keep it: six significant digits, like a stream.
    static std::string versionText(int versionCode);

  private:
    void init();
    void plotScreen();
    void plotBtns();
    void offerRatingPrompt();
};

}  // namespace fen::profiles
