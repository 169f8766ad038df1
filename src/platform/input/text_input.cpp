/*
 * Moves the keyboard focus between clients; re-attaching the focused client or detaching another
 * changes nothing, so a late detach cannot take the new field's focus.
 */
#include "platform/input/text_input.h"

namespace fen {

TextInput& TextInput::instance() {
    static TextInput t;
    return t;
}

void TextInput::attach(TextInputClient* client) {
    if (focused_ == client) return;
    focused_ = client;
    if (onActiveChanged) onActiveChanged(client != nullptr);
}

void TextInput::detach(TextInputClient* client) {
    if (focused_ != client) return;
    focused_ = nullptr;
    if (onActiveChanged) onActiveChanged(false);
}

}  // namespace fen
