/*
 * Turns the program's arguments into a CommandLine: the filled-in options, or a message for the
 * first argument that is wrong. The parser walks the arguments once from left to right, splits off
 * a value where the option takes one, checks it, and stores it before looking at the next
 * argument. The two helpers do the number checks and answer only yes or no, so the wording of each
 * message stays with its option. Nothing here touches the disk or starts anything.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

namespace fen::app {

namespace {

// Accepts the text only if the whole of it is one number that fits a long. std::from_chars knows a
// minus sign but no plus sign, so one leading '+' is dropped first: "+12" gives 12. "12a" returns
// false because parsing stops before the end, yet `out` then already holds 12, so callers must
// look at the result first.
bool parseLong(std::string_view text, long& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits at the first x, so "800x600" gives 800 and 600, while "1x2x3" fails because "2x3" is no
// number. The outputs are written only after both halves have passed.
bool parseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    long lw = 0, lh = 0;
    if (x == std::string_view::npos || !parseLong(text.substr(0, x), lw) ||
        !parseLong(text.substr(x + 1), lh))
        return false;
    constexpr long kMax = 16384;
    // Checked while the values are still long, so the casts below cannot lose anything.
    if (lw < 1 || lh < 1 || lw > kMax || lh > kMax) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

}  // namespace

const char* usageText() {
    return "usage: fennora [--resources DIR] [--data-dir DIR] [--group N] [--seed N]\n"
           "               [--headless] [--script FILE] [--size WxH] [--fullscreen]\n"
           "               [--network on|off] [--dashboard URL] [--version] [--help]\n"
           "  --resources DIR  the resource folder (default: the one built beside the program)\n"
           "  --data-dir DIR   where the settings store lives (default: the user's data folder)\n"
           "  --group N        play operation group N (1-4) instead of the built-in one\n"
           "  --seed N         seed the random generator and fix the clock, for exact repeats\n"
           "  --headless       no window, no audio device; fixed 1/60 s frames, fast as possible\n"
           "  --script FILE    run an automation script ('-' reads standard input);\n"
           "                   implies --headless unless --size is given\n"
           "  --size WxH       window (or off-screen surface) size in pixels, default 1024x600\n"
           "  --fullscreen     fill the screen\n"
           "  --network on|off what the game is told about the network (default: whether an\n"
           "                   interface other than loopback is up)\n"
           "  --dashboard URL  dashboard mode, with the dashboard service at URL (http or https)\n";
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    HostOptions& o = cl.options;
    // Returns a copy of the result, options read so far included; a caller has to test ok() before
    // using them.
    auto fail = [&cl](std::string message) {
        cl.error = std::move(message);
        return cl;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            if (size_t eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        // A new option with a value must be named here as well as in the chain below. Without that
        // its branch would see an empty value, and the value would be read as an argument of its
        // own.
        const bool takesValue = name == "--resources" || name == "--data-dir" ||
                                name == "--group" || name == "--seed" || name == "--script" ||
                                name == "--size" || name == "--network" || name == "--dashboard";
        std::string_view value;
        if (takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc) {
                // The next argument is taken whatever it looks like, which lets "--seed -5" and
                // "--script -" work.
                value = argv[++i];
            } else {
                return fail(std::string(name) + " needs a value");
            }
            if (value.empty()) return fail(std::string(name) + " needs a value");
        } else if (inlineValue) {
            return fail(std::string(name) + " takes no value");
        }

        if (name == "--resources") {
            o.resources = std::filesystem::path(value);
        } else if (name == "--data-dir") {
            o.dataDir = std::filesystem::path(value);
        } else if (name == "--group") {
            long g = 0;
            if (!parseLong(value, g) || g < 1 || g > 4)
                return fail("--group must be 1, 2, 3 or 4, not '" + std::string(value) + "'");
            o.group = static_cast<int>(g);
        } else if (name == "--seed") {
            long s = 0;
            if (!parseLong(value, s))
                return fail("--seed must be a whole number, not '" + std::string(value) + "'");
            // A repeated option overwrites the earlier one, so the last "--seed" counts.
            o.seed = s;
        } else if (name == "--script") {
            o.script = std::string(value);
        } else if (name == "--size") {
            if (!parseSize(value, o.width, o.height))
                return fail("--size must be WxH in pixels, not '" + std::string(value) + "'");
        } else if (name == "--network") {
            if (value != "on" && value != "off")
                return fail("--network must be on or off, not '" + std::string(value) + "'");
            o.network = value == "on";
        } else if (name == "--dashboard") {
            if (!value.starts_with("http://") && !value.starts_with("https://"))
                return fail("--dashboard must be an http:// or https:// address, not '" +
                            std::string(value) + "'");
            o.dashboard = std::string(value);
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--fullscreen") {
            o.fullscreen = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + std::string(arg) + "'");
        } else {
            return fail("unexpected argument '" + std::string(arg) + "'");
        }
    }
    return cl;
}

}  // namespace fen::app
