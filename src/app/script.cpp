/*
 * Turns script text into a list of commands and a list of errors, without running anything. The
 * text is split into numbered lines; each line's first word is looked up in a table, and the
 * argument form found there decides how the rest is read and checked. A bad line yields an error
 * entry and parsing goes on, so one pass reports them all. The helpers for store values and quoted
 * text also work on their own, outside a script line.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace fen::app {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Op = ScriptCommand::Op;

constexpr std::string_view kBlanks = " \t\r\n";

// The result is a view into the caller's text; input of blanks alone gives an empty view.
std::string_view trim(std::string_view s) {
    const size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

// Blank-separated words of a command without a TEXT argument; a '#' word ends the line.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        i = s.find_first_not_of(kBlanks, i);
        if (i == std::string_view::npos) break;
        if (s[i] == '#') break;
        size_t e = s.find_first_of(kBlanks, i);
        if (e == std::string_view::npos) e = s.size();
        out.push_back(s.substr(i, e - i));
        i = e;
    }
    return out;
}

// The whole word must be a number, so "5s" fails on the leftover "s". from_chars does not take a
// leading '+', hence the strip, but it does read "inf" and "nan", hence the finite check.
std::optional<double> number(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "1.5" is refused because reading stops at the point, and a value too large for int comes back as
// an error, not wrapped.
std::optional<int> wholeNumber(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// One row of the command table. `args` selects the branch of parseScriptLine that reads the rest
// of the line; OptionalText differs from Text only in accepting an empty result.
struct Syntax {
    std::string_view name;
    Op op;
    enum Args { None, Seconds, Count, Point, Text, OptionalText, KeyValue } args;
};

constexpr Syntax kCommands[] = {
    {"wait", Op::Wait, Syntax::Seconds},
    {"frames", Op::Frames, Syntax::Count},
    {"wait-answers", Op::WaitAnswers, Syntax::None},
    {"tap", Op::Tap, Syntax::Point},
    {"down", Op::Down, Syntax::Point},
    {"move", Op::Move, Syntax::Point},
    {"up", Op::Up, Syntax::Point},
    {"press", Op::Press, Syntax::Text},
    {"type", Op::Type, Syntax::OptionalText},
    {"expect", Op::Expect, Syntax::Text},
    {"expect-not", Op::ExpectNot, Syntax::Text},
    {"expect-store", Op::ExpectStore, Syntax::KeyValue},
    {"shot", Op::Shot, Syntax::Text},
    {"dump", Op::Dump, Syntax::Text},
    {"state", Op::State, Syntax::Text},
    {"store", Op::Store, Syntax::Text},
    {"log", Op::Log, Syntax::Text},
    {"memory", Op::Memory, Syntax::Text},
    {"set", Op::Set, Syntax::KeyValue},
    {"background", Op::Background, Syntax::None},
    {"foreground", Op::Foreground, Syntax::None},
    {"quit", Op::Quit, Syntax::None},
};

}  // namespace

// Quotes let a text keep its outer blanks or be empty. Just one outer pair is removed and no
// escapes are read, so inner quotes stay; a lone quote is ordinary text.
std::string unquoteText(std::string_view rest) {
    std::string_view t = trim(rest);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    return std::string(t);
}

// The spelling picks the type: true is a bool, "true" in quotes a string, 12 an int. Anything
// else, such as 1.5 or a bare word, returns false and leaves `value` untouched.
bool parseStoreValue(std::string_view text, SettingsStore::Value& value) {
    std::string_view t = trim(text);
    if (t == "true" || t == "false") {
        value = t == "true";
        return true;
    }
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        value = std::string(t.substr(1, t.size() - 2));
        return true;
    }
    if (auto n = wholeNumber(t)) {
        value = *n;
        return true;
    }
    return false;
}

// The quotes keep the string "12" apart from the number 12, so parseStoreValue reads the result
// back as the same type and value.
std::string describeStoreValue(const SettingsStore::Value& value) {
    if (auto i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return "\"" + std::get<std::string>(value) + "\"";
}

int framesForSeconds(double seconds) {
    // Rounded, so "wait 0.5" is exactly 30 frames despite binary fractions.
    const double f = std::floor(seconds * 60.0 + 0.5);
    // Converting a double beyond the int range is undefined, so very long waits are capped before
    // the cast.
    return f > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(f);
}

// `lineNumber` counts from 1. A blank or comment line returns with neither `hasCommand` nor
// `hasError` set; otherwise exactly one of them is set.
ParsedLine parseScriptLine(std::string_view rawLine, int lineNumber) {
    ParsedLine out;
    std::string_view line = rawLine;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not a command.
    if (lineNumber == 1 && line.substr(0, 3) == kByteOrderMark) line.remove_prefix(3);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view body = trim(line);
    if (body.empty() || body.front() == '#') return out;

    auto error = [&](std::string message) {
        out.hasError = true;
        out.error = {lineNumber, std::string(body), std::move(message)};
        return out;
    };

    // With no blank in the line the search gives npos, and min turns that into the full length.
    const size_t nameEnd = std::min(body.find_first_of(kBlanks), body.size());
    const std::string_view name = body.substr(0, nameEnd);
    const std::string_view rest = body.substr(nameEnd);
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kCommands)
        if (s.name == name) syntax = &s;
    if (!syntax) return error("unknown command '" + std::string(name) + "'");

    ScriptCommand cmd;
    cmd.op = syntax->op;
    cmd.line = lineNumber;
    cmd.source = std::string(body);
    // Split for the forms that take separate words. Text and key-value forms read `rest` instead,
    // which keeps inner blanks and any '#': "press Play # now" looks for "Play # now".
    const auto args = words(rest);
    const std::string usage = std::string(name);

    switch (syntax->args) {
        case Syntax::None:
            if (!args.empty()) return error(usage + " takes no arguments");
            break;
        case Syntax::Seconds: {
            std::optional<double> s;
            // The count is tested first, so args[0] exists when it is read, and `s` holds a value
            // once this check passes.
            if (args.size() != 1 || !(s = number(args[0])) || *s < 0)
                return error("wait needs one number of seconds (wait S)");
            cmd.frames = framesForSeconds(*s);
            break;
        }
        case Syntax::Count: {
            std::optional<int> n;
            if (args.size() != 1 || !(n = wholeNumber(args[0])) || *n < 0)
                return error("frames needs one whole number (frames N)");
            cmd.frames = *n;
            break;
        }
        case Syntax::Point: {
            std::optional<double> x, y;
            if (args.size() != 2 || !(x = number(args[0])) || !(y = number(args[1])))
                return error(usage + " needs two numbers (" + usage + " X Y)");
            cmd.point = {static_cast<float>(*x), static_cast<float>(*y)};
            break;
        }
        case Syntax::Text:
        case Syntax::OptionalText:
            cmd.text = unquoteText(rest);
            if (cmd.text.empty() && syntax->args == Syntax::Text)
                return error(usage + " needs an argument");
            break;
        case Syntax::KeyValue: {
            const std::string_view r = trim(rest);
            const size_t keyEnd = std::min(r.find_first_of(kBlanks), r.size());
            cmd.key = std::string(r.substr(0, keyEnd));
            // `keyEnd` at the very end means a key with no value after it. The value runs to the
            // end of the line, so a quoted string may contain blanks.
            if (cmd.key.empty() || keyEnd == r.size() ||
                !parseStoreValue(r.substr(keyEnd), cmd.value))
                return error(usage +
                             " needs KEY VALUE, VALUE a whole number, true, false or a \"string\"");
            break;
        }
    }
    out.hasCommand = true;
    out.command = std::move(cmd);
    return out;
}

// Commands keep their order in the text, and blank lines still count, so reported numbers match
// the file.
Script parseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        // The last line needs no newline: `nl` becomes the text size, `pos` ends one past it and
        // the loop stops. Text that does end in a newline yields one more empty line, which adds
        // nothing.
        if (nl == std::string_view::npos) nl = text.size();
        ++lineNumber;
        ParsedLine p = parseScriptLine(text.substr(pos, nl - pos), lineNumber);
        if (p.hasError) script.errors.push_back(std::move(p.error));
        if (p.hasCommand) script.commands.push_back(std::move(p.command));
        pos = nl + 1;
    }
    return script;
}

}  // namespace fen::app
