#pragma once

#include <memory>
#include <string>

namespace fen {
class Sprite;
}

// The boy and the girl as the wardrobe and the home room draw them: picture paths of the
// body, the clothes and the idle head, and the outfit a profile wears.
namespace fen::shared::avatar {

constexpr int kBoy = 1;
constexpr int kGirl = 2;

enum class Piece { Top, Bot, Shoe };

// Item numbers 1..count of one kind of piece.
struct Outfit {
    int top = 0;
    int bot = 0;
    int shoe = 0;
    int& operator[](Piece p) { return p == Piece::Top ? top : p == Piece::Bot ? bot : shoe; }
    int operator[](Piece p) const { return p == Piece::Top ? top : p == Piece::Bot ? bot : shoe; }
    bool operator==(const Outfit&) const = default;
};

int itemCount(int playerChar, Piece piece);
// The picture of item n on the wardrobe's board, and as worn by the figure.
std::string boardPicture(int playerChar, Piece piece, int n);
std::string wornPicture(int playerChar, Piece piece, int n);
std::string bodyPicture(int playerChar);
const char* girlLowerPicture();

// The confirmed outfit of a character, as the game manager holds it.
Outfit confirmedOutfit(int playerChar);
void setConfirmedOutfit(int playerChar, const Outfit& outfit);

// Adds the idle head to a body sprite and plays it for ever; returns the head.
std::shared_ptr<fen::Sprite> addHead(fen::Sprite& body, int playerChar);

}  // namespace fen::shared::avatar
