/*
 * Builds a framed input box whose own texture is the frame, with a text field and a caption
 * picture as children. While the field exists it holds the current text; text_ is a copy that
 * GetText refreshes and SetText writes. That copy keeps the text readable after RemoveAll, which
 * the destructor runs as well.
 */
#include "profiles/wk_edit_box.h"

#include "platform/ui/text_field.h"

namespace fen::profiles {

namespace {
const char* const kControlBackground = "B-C_Login Art/edit_box_bg3.png";
}

std::shared_ptr<WKEditBox> WKEditBox::create(const std::string& textImage,
                                             const std::string& boxImage, float x, float y,
                                             int maxLength, Color3 colour, int placement,
                                             int inputMode, int inputFlag) {
    auto box = Node::make<WKEditBox>();
    box->init(textImage, boxImage, x, y, maxLength, colour, placement, inputMode, inputFlag);
    return box;
}

WKEditBox::~WKEditBox() {
    RemoveAll();
}

void WKEditBox::init(const std::string& textImage, const std::string& boxImage, float x, float y,
                     int maxLength, Color3 colour, int placement, int inputMode, int inputFlag) {
    setTexture(boxImage);
    setPosition(x, y);
    // The size is read after setTexture because the field and the caption are both placed from it:
    // a box of 300 by 50 puts the field's centre at (150, 25).
    const Size box = contentSize();
    const Vec2 centre{box.width * 0.5f, box.height * 0.5f};
    const Size control{kControlWidth, kControlHeight};

    textControl_ = TextField::create(control, kControlBackground);
    textControl_->setPosition(centre);
    textControl_->setMaxLength(maxLength);
    textControl_->setInputMode(static_cast<InputMode>(inputMode));
    // -1 leaves the field with the flag it was created with.
    if (inputFlag != -1) textControl_->setInputFlag(static_cast<InputFlag>(inputFlag));
    textControl_->setFontColor(colour);
    addChild(textControl_, 1);

    caption_ = Sprite::create(textImage);
    // Anchor and position work as a pair. Above sets the caption's lower left corner on the box's
    // top left corner; Left sets the middle of its right edge on the middle of the box's left
    // edge. Other values keep the default anchor at the box's origin.
    switch (placement) {
        case TextImgAbove:
            caption_->setAnchorPoint({0.0f, 0.0f});
            caption_->setPosition(0.0f, box.height);
            break;
        case TextImgLeft:
            caption_->setAnchorPoint({1.0f, 0.5f});
            caption_->setPosition(0.0f, box.height * 0.5f);
            break;
        default:
            caption_->setPosition(0.0f, 0.0f);
            break;
    }
    addChild(caption_, 1);
}

std::string WKEditBox::GetText() {
    // Once the field is gone this returns the text last read or set.
    if (textControl_) text_ = textControl_->getText();
    return text_;
}

void WKEditBox::SetText(const std::string& text) {
    text_ = text;
    if (textControl_) textControl_->setText(text);
}

bool WKEditBox::IsEmpty() {
    return GetText().empty();
}

void WKEditBox::RemoveAll() {
    removeAllChildren(true);
    // The pointers are dropped with the children because GetText and SetText take a null field to
    // mean there is none.
    textControl_.reset();
    caption_.reset();
}

}  // namespace fen::profiles
