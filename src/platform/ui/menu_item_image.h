#pragma once

#include <memory>
#include <string>

#include "platform/ui/menu_item_sprite.h"

namespace fen {

// An image button made from picture files of the resource folder.
class MenuItemImage : public MenuItemSprite {
  public:
    MenuItemImage(const std::string& normal, const std::string& pressed,
                  const std::string& disabled, MenuCallback callback);
    // An empty path leaves that state without its own picture.
    static std::shared_ptr<MenuItemImage> create(const std::string& normal,
                                                 const std::string& pressed, MenuCallback callback);
    static std::shared_ptr<MenuItemImage> create(const std::string& normal,
                                                 const std::string& pressed,
                                                 const std::string& disabled,
                                                 MenuCallback callback);
};

}  // namespace fen
