#pragma once

#include <string>
#include <string_view>

#include "platform/store/settings_store.h"

namespace fen::app {

// A JSON string literal. Control characters are escaped and bytes that are not valid
// UTF-8 become U+FFFD, so the output always parses.
void appendJsonString(std::string& out, std::string_view text);
// Up to two decimals, trailing zeros dropped: 512, 512.5, -0.25.
void appendJsonNumber(std::string& out, double value);

// The whole store as {"key": value, ...}, one key a line, in key order.
std::string storeToJson(const SettingsStore& store);

// What the runtime holds: the cached textures (count, bytes, the ten largest), the open
// fonts and the sound backend, as one JSON object (the `memory` script command).
std::string runtimeMemoryJson();

}  // namespace fen::app
