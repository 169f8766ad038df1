#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/menu_item.h"

namespace fen {

// An image button: normal, pressed and disabled pictures. The item is the size of the
// normal picture; the others are centred on it. Without a pressed picture the normal
// one is shown darker while pressed, so a press is always visible.
class MenuItemSprite : public MenuItem {
  public:
    MenuItemSprite(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> pressed,
                   std::shared_ptr<Sprite> disabled, MenuCallback callback);
    static std::shared_ptr<MenuItemSprite> create(std::shared_ptr<Sprite> normal,
                                                  std::shared_ptr<Sprite> pressed,
                                                  MenuCallback callback);
    static std::shared_ptr<MenuItemSprite> create(std::shared_ptr<Sprite> normal,
                                                  std::shared_ptr<Sprite> pressed,
                                                  std::shared_ptr<Sprite> disabled,
                                                  MenuCallback callback);

    void setNormalImage(std::shared_ptr<Sprite> sprite);
    void setPressedImage(std::shared_ptr<Sprite> sprite);
    void setDisabledImage(std::shared_ptr<Sprite> sprite);
    Sprite* normalImage() const { return normal_.get(); }
    Sprite* pressedImage() const { return pressed_.get(); }
    Sprite* disabledImage() const { return disabled_.get(); }

    void setEnabled(bool on) override;
    void selected() override;
    void unselected() override;
    // Tints the pictures (the pressed darkening is applied on top).
    void setColor(Color3 c) override;

    void inspect(NodeInfo& info) const override;

    // How much a pressed item without its own pressed picture is darkened.
    static constexpr Color3 kPressedShade{170, 170, 170};

  protected:
    // Picture paths that are the same as the normal one do not count as a pressed look.
    void setPressedIsNormal(bool same);

  private:
    void replace(std::shared_ptr<Sprite>& slot, std::shared_ptr<Sprite> sprite);
    void updateLook();

    std::shared_ptr<Sprite> normal_;
    std::shared_ptr<Sprite> pressed_;
    std::shared_ptr<Sprite> disabled_;
    bool pressedIsNormal_ = false;
};

}  // namespace fen
