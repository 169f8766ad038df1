#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/store/settings_store.h"

namespace fen::app {

// One command of an automation script.
struct ScriptCommand {
    enum class Op {
        Wait,
        Frames,
        WaitAnswers,
        Tap,
        Down,
        Move,
        Up,
        Press,
        Type,
        Expect,
        ExpectNot,
        ExpectStore,
        Shot,
        Dump,
        State,
        Store,
        Log,
        Memory,
        Set,
        Background,
        Foreground,
        Quit,
    };
    Op op = Op::Quit;
    int line = 0;        // 1-based line number in the script
    std::string source;  // the line as written, for messages
    int frames = 0;      // wait (converted to frames), frames
    Vec2 point;          // tap, down, move, up
    std::string text;    // TEXT and FILE arguments
    std::string key;     // set, expect-store
    SettingsStore::Value value;
};

struct ScriptError {
    int line = 0;
    std::string source;
    std::string message;
};

// Parses one line. Blank lines and comments give neither a command nor an error.
struct ParsedLine {
    bool hasCommand = false;
    ScriptCommand command;
    bool hasError = false;
    ScriptError error;
};
ParsedLine parseScriptLine(std::string_view line, int lineNumber);

struct Script {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;  // every bad line, in order
};
Script parseScript(std::string_view text);

// A TEXT argument: the rest of the line; double quotes around it are removed and keep
// what is inside exactly, otherwise surrounding blanks are dropped.
std::string unquoteText(std::string_view rest);
// A store value as `set` writes it: a whole number, true/false or a "quoted string".
bool parseStoreValue(std::string_view text, SettingsStore::Value& value);
// The value written back in the script's own notation, for messages.
std::string describeStoreValue(const SettingsStore::Value& value);

// Frames of 1/60 s that `wait S` advances.
int framesForSeconds(double seconds);

}  // namespace fen::app
