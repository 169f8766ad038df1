#pragma once

#include <functional>
#include <string_view>

namespace fen {

// Receives keyboard text while it has the focus.
class TextInputClient {
  public:
    virtual ~TextInputClient() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    // Enter / the keyboard's done key.
    virtual void confirm() = 0;
};

// The keyboard: one focused text field at a time. The host feeds keys in; a field
// attaches when tapped.
class TextInput {
  public:
    static TextInput& instance();

    void attach(TextInputClient* client);
    void detach(TextInputClient* client);
    TextInputClient* focused() const { return focused_; }

    void insertText(std::string_view utf8) {
        if (focused_) focused_->insertText(utf8);
    }
    void deleteBackward() {
        if (focused_) focused_->deleteBackward();
    }
    void confirm() {
        if (focused_) focused_->confirm();
    }

    // The host shows or hides the keyboard (SDL text input) when focus comes and goes.
    std::function<void(bool active)> onActiveChanged;

  private:
    TextInputClient* focused_ = nullptr;
};

}  // namespace fen
