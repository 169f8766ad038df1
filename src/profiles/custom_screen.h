#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/node.h"
#include "shared/avatar_figure.h"

namespace fen {
class Scene;
class Sprite;
}  // namespace fen

namespace fen::profiles {

// The wardrobe: three sliding boards of tops, bottoms and shoes dress a working copy of
// the character's outfit, which Confirm stores and Back drops.
class CustomScreen : public fen::Layer {
  public:
    static constexpr const char* kClassName = "CustomScreen";
    static std::shared_ptr<CustomScreen> create();
    ~CustomScreen() override;

    void confirmedClicked();
    void resetClicked();
    void gotoMainRoom();

    void assignCloth_top(int n);
    void assignCloth_bot(int n);
    void assignCloth_shoe(int n);

    bool onTouchBegan(const fen::Touch& t) override;
    void onExit() override;

    // What the screen shows, for tests.
    const shared::avatar::Outfit& workingOutfit() const {
        return working_[playerChar_ == shared::avatar::kGirl];
    }
    fen::Sprite* holder(shared::avatar::Piece row) const { return holders_[index(row)].get(); }
    const std::vector<std::shared_ptr<fen::Sprite>>& boardItems(shared::avatar::Piece row) const {
        return items_[index(row)];
    }
    fen::Sprite* worn(shared::avatar::Piece piece) const { return worn_[index(piece)].get(); }

  private:
    static size_t index(shared::avatar::Piece p) { return static_cast<size_t>(p); }
    void init();
    void plotScreen();
    void plotBtns();
    void plotCharacter();
    void plotBoards();
    void plotBoard(shared::avatar::Piece row, fen::Vec2 holderAt);
    void assignCloth(shared::avatar::Piece piece, int n);
    void wearOutfit(const shared::avatar::Outfit& outfit);
    void removeAll();

    int playerChar_ = shared::avatar::kBoy;
    // Working copies of both outfits (boy, girl); only the current character's is dressed.
    std::array<shared::avatar::Outfit, 2> working_{};
    std::array<std::shared_ptr<fen::Sprite>, 3> holders_;
    std::array<std::vector<std::shared_ptr<fen::Sprite>>, 3> items_;
    std::array<std::shared_ptr<fen::Sprite>, 3> worn_;
};

}  // namespace fen::profiles
