#include "app/field_typing.h"

#include "platform/input/text_input.h"
#include "platform/scene/node.h"
#include "platform/ui/text_field.h"

namespace fen::app {

namespace {

// Visible fields below `node`; stops counting at two, which is already too many.
void visibleFields(Node& node, TextField*& only, int& count) {
    if (count > 1 || !node.isVisible()) return;
    if (auto* field = dynamic_cast<TextField*>(&node)) {
        only = field;
        ++count;
    }
    for (const auto& child : node.children()) visibleFields(*child, only, count);
}

}  // namespace

TextField* fieldToType(Node& root) {
    if (auto* focused = dynamic_cast<TextField*>(TextInput::instance().focused());
        focused && focused->isRunning() && focused->isEnabled())
        return focused;
    TextField* only = nullptr;
    int count = 0;
    visibleFields(root, only, count);
    // More than one: the script must tap the one it means.
    if (count != 1 || !only->isEnabled()) return nullptr;
    only->beginEditing();
    return only;
}

bool typeText(Node& root, std::string_view text) {
    TextField* field = fieldToType(root);
    if (!field) return false;
    auto keep = field->self();
    field->insertText(text);
    field->confirm();
    return true;
}

}  // namespace fen::app
