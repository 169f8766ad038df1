#pragma once

#include <string_view>

namespace fen {
class Node;
class TextField;
}  // namespace fen

// The automation `type` command's side of the text fields: which field a script types
// into, found through the scene tree (the runtime keeps no list of fields for us).
namespace fen::app {

// The field with the keyboard focus or, when none has it, the only visible enabled one
// below `root`, which then takes the focus; null when there is no such field.
TextField* fieldToType(Node& root);
// Types `text` into that field as keys would and confirms it with Enter.
bool typeText(Node& root, std::string_view text);

}  // namespace fen::app
