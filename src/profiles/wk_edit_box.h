#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace fen {
class TextField;
}

namespace fen::profiles {

// The framed text field of the name entry and the account screens: a box picture with the
// platform's text field centred on it and a caption picture beside or above it. Screens
// read the text when their own button is pressed; the field reports no changes.
class WKEditBox : public fen::Sprite {
  public:
    enum TextImgPlacement { TextImgAbove = 0, TextImgLeft = 1 };

    // Input mode 0 any text, 6 one line; input flag -1 none, 0 password, 1 sensitive,
    // 2 capital first letter of each word.
    static std::shared_ptr<WKEditBox> create(const std::string& textImage,
                                             const std::string& boxImage, float x, float y,
                                             int maxLength, fen::Color3 colour, int placement,
                                             int inputMode, int inputFlag);
    ~WKEditBox() override;

    std::string GetText();
    void SetText(const std::string& text);
    bool IsEmpty();
    void RemoveAll();

    fen::TextField* textControl() const { return textControl_.get(); }
    fen::Sprite* caption() const { return caption_.get(); }

    static constexpr float kControlWidth = 255.0f;
    static constexpr float kControlHeight = 38.0f;

  private:
    void init(const std::string& textImage, const std::string& boxImage, float x, float y,
              int maxLength, fen::Color3 colour, int placement, int inputMode, int inputFlag);

    std::shared_ptr<fen::TextField> textControl_;
    std::shared_ptr<fen::Sprite> caption_;
    std::string text_;
};

}  // namespace fen::profiles
