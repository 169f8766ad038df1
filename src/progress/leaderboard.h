#pragma once

#include <memory>
#include <vector>

#include "platform/scene/node.h"

namespace fen::progress {
// Four sections behind tabs: the current profile's tests, and one best-ten table for each
// of the group's games, shared by every profile of the group on this device.
class Leaderboard : public fen::Layer {
  public:
    static constexpr const char* kClassName = "Leaderboard";
    static constexpr int kMaxRows = 10;
    static constexpr int kMaxPostTests = 9;

    static std::shared_ptr<Leaderboard> create();

    // Attempt numbers (1-based) of the best rounds, best first: each rank takes the highest
    // score not taken yet, and of equal scores the later round.
    static std::vector<int> bestAttempts(const std::vector<int>& scores, int count);

    void goto_test();
    void goto_game_1();
    void goto_game_2();
    void goto_game_3();
    void gotoMainRoom();

  private:
    void init();
    void plotScreen();
    void plotSection_btns();
    void plotScore();
    void plotScore_game(int gameId, int groupId);
    void plotRow(int row, const char* rank, const char* name, const char* score, float nameX,
                 bool nameLeft = true);
    void gotoTab(int tab);
};

}  // namespace fen::progress
