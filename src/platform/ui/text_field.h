#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input/text_input.h"
#include "platform/scene/node.h"

namespace fen {

class Label;
class Sprite;
class TextField;

// What the keyboard offers; on the desktop the restrictive ones filter what is typed.
enum class InputMode {
    Any = 0,
    EmailAddress = 1,
    Numeric = 2,
    PhoneNumber = 3,
    Url = 4,
    Decimal = 5,
    SingleLine = 6,
};

enum class InputFlag {
    None = -1,
    Password = 0,   // shown as one bullet per character
    Sensitive = 1,  // not offered to word prediction (nothing to do on the desktop)
    InitialCapsWord = 2,
    InitialCapsSentence = 3,
    InitialCapsAllCharacters = 4,
};

// Callbacks a screen may set; each gets the field.
struct TextFieldEvents {
    std::function<void(TextField&)> editingBegan;
    std::function<void(TextField&)> textChanged;
    std::function<void(TextField&)> editingEnded;
    std::function<void(TextField&)> returned;  // Enter confirmed the text
};

// An editable one-line text field on a stretched background picture. A tap on it takes the
// keyboard focus, a tap elsewhere gives it up; Enter confirms. The maximum length counts
// characters (code points), and what does not fit is dropped whole, never cut mid-sequence.
class TextField : public Node, public TextInputClient {
  public:
    static constexpr int kDefaultPriority = -128;
    static constexpr float kPadding = 6.0f;

    // An empty background path draws no background.
    TextField(Size size, const std::string& background);
    ~TextField() override;
    static std::shared_ptr<TextField> create(Size size, const std::string& background);

    const std::string& getText() const { return text_; }
    // Replaces the text (cut to the maximum length); no change callback.
    void setText(std::string_view text);
    // What the field shows for its text: bullets for a password.
    std::string shownText() const;

    void setPlaceholder(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(Color3 c);
    void setFont(const std::string& font, float size);
    void setFontColor(Color3 c);
    Color3 fontColor() const { return fontColor_; }
    // Characters; 0 or less means no limit.
    void setMaxLength(int characters);
    int maxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputMode inputMode() const { return mode_; }
    void setInputFlag(InputFlag flag);
    InputFlag inputFlag() const { return flag_; }
    // Typed characters the field's font has no glyph for are dropped rather than shown as
    // empty boxes (for names, which other screens draw in the same font). Off by default.
    void setOnlyDrawable(bool on) { onlyDrawable_ = on; }
    bool onlyDrawable() const { return onlyDrawable_; }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setTouchPriority(int priority);
    const std::string& background() const { return backgroundPath_; }

    TextFieldEvents& events() { return events_; }
    void setEvents(TextFieldEvents e) { events_ = std::move(e); }

    // Keyboard focus.
    void beginEditing();
    void endEditing();
    bool isEditing() const;

    // TextInputClient: the keyboard.
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void confirm() override;

    bool onTouchBegan(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    void onEnter() override;
    void onExit() override;
    void visit(RenderContext& ctx, const Affine& parentWorld, uint8_t inheritedOpacity) override;
    void inspect(NodeInfo& info) const override;

  private:
    bool hits(Vec2 world) const;
    bool accepts(char32_t cp, bool hasPoint) const;
    bool drawable(char32_t cp) const;
    char32_t styled(char32_t cp, const std::u32string& before) const;
    void stopEditing(bool notify);
    void changed();
    void layoutText();

    std::string text_;
    std::string placeholder_;
    std::string backgroundPath_;
    std::string font_ = "Arial";
    float fontSize_;
    Color3 fontColor_ = colors::black;
    Color3 placeholderColor_{150, 150, 150};
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    InputFlag flag_ = InputFlag::None;
    bool enabled_ = true;
    bool onlyDrawable_ = false;
    bool editing_ = false;
    int priority_ = kDefaultPriority;
    bool touchInside_ = false;
    TextFieldEvents events_;

    std::shared_ptr<Sprite> background_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Node> caret_;
};

}  // namespace fen
