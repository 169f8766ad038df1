#include "games/super_store/super_store_scenes.h"

#include "games/super_store/space_shop_ingame.h"

namespace fen::games::super_store {

void registerScenes() {
    // Group 3 plays the bill at difficulty 0.
    registerGame<SpaceShop_Ingame>(6, [](int mode) {
        if (mode == ss::kModeBill) SpaceShop_Ingame::gameDifficulty = 0;
        SpaceShop_Ingame::SetGameMode(mode);
    });
}

}  // namespace fen::games::super_store
