#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/text/label.h"

namespace fen::progress {
// Ten achievements of the current profile in the current group, each derived from what
// other screens stored; touching an icon tells what it takes to earn it.
class Achivements : public fen::Layer {
  public:
    static constexpr const char* kClassName = "Achivements";
    static constexpr int kAchievements = 10;
    static constexpr int kPerRow = 5;

    static std::shared_ptr<Achivements> create();

    // Achievement n (1-10) was earned when the screen opened.
    bool isEarned(int n) const { return flags_[static_cast<size_t>(n - 1)]; }
    // Title and requirement of achievement n, as the info bar shows it.
    std::string getInfo(int n) const;
    // The earned picture of achievement n.
    std::string getMedalImage(int n) const;
    static const char* getIconName_Gold(int gameId);
    static const char* getIconName_Flawless(int gameId);

    void showInfo(int n);
    void hideInfo();
    bool isInfoShown() const { return infoBar_ != nullptr; }
    std::string infoText() const { return infoLabel_ ? infoLabel_->getString() : std::string(); }
    // The placed icons, achievement 1 first.
    const std::vector<fen::Node*>& icons() const { return icons_; }

    void gotoMainRoom();

    bool onTouchBegan(const fen::Touch& t) override;

  private:
    void init();
    void initStatesFlag();
    void plotScreen();
    void plotBtns();
    void addMedals();
    // The group's game behind achievements 3-8, by achievement number.
    int gameOf(int n) const;

    std::array<bool, kAchievements> flags_{};
    std::vector<fen::Node*> icons_;
    std::shared_ptr<fen::Node> infoBar_;
    std::shared_ptr<fen::Label> infoLabel_;
};

}  // namespace fen::progress
