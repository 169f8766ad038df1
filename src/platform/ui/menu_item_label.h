#pragma once

#include <memory>
#include <string>

#include "platform/text/label.h"
#include "platform/ui/menu_item.h"

namespace fen {

// A text link: a label that grows a little while pressed and greys out when disabled.
class MenuItemLabel : public MenuItem {
  public:
    MenuItemLabel(std::shared_ptr<Label> label, MenuCallback callback);
    static std::shared_ptr<MenuItemLabel> create(std::shared_ptr<Label> label,
                                                 MenuCallback callback);

    Label* label() const { return label_.get(); }
    void setString(const std::string& text);
    const std::string& getString() const;

    void setEnabled(bool on) override;
    void selected() override;
    void unselected() override;
    // The label's colour while enabled.
    void setColor(Color3 c) override;
    void setDisabledColor(Color3 c);

    void inspect(NodeInfo& info) const override;

    static constexpr float kPressedZoom = 1.2f;

  private:
    void fitToLabel();
    void updateLook();

    std::shared_ptr<Label> label_;
    Color3 disabledColor_{126, 126, 126};
    float restScale_ = 1.0f;
};

}  // namespace fen
