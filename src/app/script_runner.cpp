/*
 * Executes parsed automation commands one at a time against a Host, either from a complete Script
 * or line by line from a stream. run() and runStream() both pass each command to execute(), whose
 * Step result decides whether the loop goes on, ends normally or ends as a failure. Input commands
 * drive the host's touches and frames, the expect commands read a fresh walk of the scene tree,
 * and the output commands write text to a file or to stdout. Failures go to stderr with the script
 * line, and scene-related ones add what was on the screen. The runner keeps no state between
 * commands except the host reference, so the order of commands is the order of effects.
 */
#include "app/script_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>

#include "app/field_typing.h"
#include "app/game_state_json.h"
#include "app/host.h"
#include "app/json_writer.h"
#include "app/scene_tree.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/net/http_client.h"
#include "platform/scene/node.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text_field.h"

namespace fen::app {

namespace {

// tap, down, move and up share this one touch id, so a move or up continues the touch that an
// earlier down began. A script therefore drives a single finger.
constexpr int kScriptTouch = 1;
using Op = ScriptCommand::Op;

// Script lines come from anywhere: they are echoed escaped, whole (a NUL does not end them).
void reportSyntax(const ScriptError& e) {
    // The escaped strings are temporaries that live until the end of this statement, which keeps
    // the c_str() pointers valid for the whole call.
    std::fprintf(stderr, "fennora: script line %d: %s\n  syntax error: %s\n", e.line,
                 escapeControls(e.source).c_str(), escapeControls(e.message).c_str());
}

// Collects the nodes that are visible in the tree, in walk order, or an empty list when no scene
// runs. Keep the order: press() relies on it to choose between buttons with the same label.
std::vector<SeenNode> visibleNodes(Host& host) {
    std::vector<SeenNode> out;
    if (Scene* scene = host.runningScene())
        for (auto& s : SceneTree::walk(*scene))
            if (s.visibleInTree) out.push_back(std::move(s));
    return out;
}

// A button that reports no enabled state counts as usable; only one that reports itself disabled
// is refused.
bool isUsableButton(const SeenNode& s) {
    return s.info.kind == "button" && (!s.info.hasEnabled || s.info.enabled);
}

// What is on the screen, briefly, for a failure message.
std::string describeScreen(Host& host) {
    // At most 24 different entries are listed. The count goes on past that limit so the tail can
    // tell how many were left out: 30 different entries give 24 and "(6 more)".
    constexpr int kMost = 24;
    std::string seen;
    std::set<std::string> said;
    int count = 0;
    auto add = [&](const std::string& what) {
        // The duplicate test comes first, so a repeated text or picture neither appears again nor
        // uses up one of the places.
        if (!said.insert(what).second || ++count > kMost) return;
        seen += seen.empty() ? "" : ", ";
        seen += what;
    };
    for (const auto& s : visibleNodes(host)) {
        if (!s.info.text.empty()) add(s.info.kind + " \"" + s.info.text + "\"");
        if (!s.info.picture.empty()) add(s.info.kind + " " + s.info.picture);
    }
    if (count > kMost) seen += ", ... (" + std::to_string(count - kMost) + " more)";
    Scene* scene = host.runningScene();
    // No scene and a scene without a class name get different words, so a failure message shows
    // which of the two it was.
    const std::string name = !scene                       ? "(none)"
                             : scene->className().empty() ? "(unnamed)"
                                                          : scene->className();
    return "seen in scene " + name + ": " + (seen.empty() ? "nothing" : seen);
}

}  // namespace

bool ScriptRunner::checkSyntax(const Script& script) {
    // A file of garbage must not bury the terminal: the first few errors show what is wrong.
    constexpr size_t kShown = 20;
    for (size_t i = 0; i < script.errors.size() && i < kShown; ++i) reportSyntax(script.errors[i]);
    if (script.errors.size() > kShown)
        std::fprintf(stderr, "fennora: %zu more script lines with errors\n",
                     script.errors.size() - kShown);
    // The result depends on the whole error list, not on the part printed: with 25 errors, 20 are
    // shown, one line counts the other 5, and the result is false.
    return script.errors.empty();
}

int ScriptRunner::run(const Script& script) {
    // One bad line anywhere stops the script before its first command, so a script with a syntax
    // error has no effect on the host.
    if (!checkSyntax(script)) return kSyntax;
    for (const auto& cmd : script.commands) {
        // Asked before each command, because the frames advanced by the previous one may have led
        // the host to quit. That is a normal end, not a failure.
        if (host_.shouldQuit()) return kEnded;
        const Step step = execute(cmd);
        if (step == Step::Fail) return kFailed;
        if (step == Step::Quit) return kEnded;
    }
    return kEnded;
}

// Unlike run(), this has already carried out the earlier commands when it meets a bad line, since
// each line is parsed only on arrival. End of input is a normal end.
int ScriptRunner::runStream(std::istream& in) {
    std::string line;
    int number = 0;
    // The quit test stands before getline(), so a host that is quitting does not block waiting for
    // another line.
    while (!host_.shouldQuit() && std::getline(in, line)) {
        // Blank lines and comments are counted too, which keeps the numbers in messages equal to
        // the line numbers of the input.
        const ParsedLine p = parseScriptLine(line, ++number);
        if (p.hasError) {
            reportSyntax(p.error);
            return kSyntax;
        }
        if (!p.hasCommand) continue;
        const Step step = execute(p.command);
        if (step == Step::Fail) return kFailed;
        if (step == Step::Quit) return kEnded;
    }
    return kEnded;
}

// Prints the failure and returns Step::Fail, so a handler can report and leave in one statement;
// run() and runStream() turn it into kFailed.
ScriptRunner::Step ScriptRunner::fail(const ScriptCommand& cmd, const std::string& what) {
    std::fprintf(stderr, "fennora: script line %d: %s\n  failed: %s\n", cmd.line,
                 escapeControls(cmd.source).c_str(), escapeControls(what).c_str());
    return Step::Fail;
}

bool ScriptRunner::writeOutput(const std::string& file, const std::string& content,
                               std::string& error) {
    // On stdout each output ends with a line holding a single dot, so a reader of the stream can
    // tell where it stops. A missing final newline is added first to keep the dot on its own line;
    // empty content gives just the dot line.
    if (file == "-") {
        std::fwrite(content.data(), 1, content.size(), stdout);
        if (!content.empty() && content.back() != '\n') std::fputc('\n', stdout);
        std::fputs(".\n", stdout);
        // Flushed at once, since a program driving the script through a pipe may wait for this
        // answer before sending its next command.
        std::fflush(stdout);
        return true;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing before the test pushes out buffered data, so a write that fails only at that point
    // is still reported.
    out.close();
    if (!out) {
        error = "cannot write '" + file + "'";
        return false;
    }
    return true;
}

void ScriptRunner::tap(Vec2 point) {
    host_.touchDown(kScriptTouch, point);
    // One frame passes with the touch held, so the press and the release do not fall in the same
    // frame. No frame follows the release; a script that needs one must advance it.
    host_.advanceFrames(1);
    host_.touchUp(kScriptTouch, point);
}

ScriptRunner::Step ScriptRunner::execute(const ScriptCommand& cmd) {
    std::string error;
    switch (cmd.op) {
        case Op::Wait:
        case Op::Frames:
            host_.advanceFrames(cmd.frames);
            return Step::Next;
        case Op::WaitAnswers:
            return waitAnswers(cmd);
        case Op::Tap:
            tap(cmd.point);
            return Step::Next;
        case Op::Down:
            host_.touchDown(kScriptTouch, cmd.point);
            return Step::Next;
        case Op::Move:
            host_.touchMove(kScriptTouch, cmd.point);
            return Step::Next;
        case Op::Up:
            host_.touchUp(kScriptTouch, cmd.point);
            return Step::Next;
        case Op::Press:
            return press(cmd);
        case Op::Type:
            return type(cmd);
        case Op::Expect:
            return expect(cmd, true);
        case Op::ExpectNot:
            return expect(cmd, false);
        case Op::ExpectStore:
            return expectStore(cmd);
        case Op::Shot:
            if (!host_.saveShot(cmd.text)) return fail(cmd, "cannot write the screenshot");
            return Step::Next;
        case Op::Dump: {
            Scene* scene = host_.runningScene();
            // Without a scene the output is still valid JSON, the literal null.
            const std::string json = scene ? SceneTree::toJson(*scene) : "null\n";
            if (!writeOutput(cmd.text, json, error)) return fail(cmd, error);
            return Step::Next;
        }
        case Op::State:
            if (!writeOutput(cmd.text, runningGameStateJson(), error)) return fail(cmd, error);
            return Step::Next;
        case Op::Store:
            if (!writeOutput(cmd.text, storeToJson(SettingsStore::shared()), error))
                return fail(cmd, error);
            return Step::Next;
        case Op::Log:
            if (!writeOutput(cmd.text, host_.hostLog().text(), error)) return fail(cmd, error);
            return Step::Next;
        case Op::Memory:
            if (!writeOutput(cmd.text, runtimeMemoryJson(), error)) return fail(cmd, error);
            return Step::Next;
        case Op::Set:
            SettingsStore::shared().set(cmd.key, cmd.value);
            // Flushed straight away, so the command succeeds only once the store reports the write
            // as done.
            if (!SettingsStore::shared().flush())
                return fail(cmd, "the store could not be written");
            return Step::Next;
        case Op::Background:
            host_.enterBackground();
            return Step::Next;
        case Op::Foreground:
            host_.enterForeground();
            return Step::Next;
        case Op::Quit:
            return Step::Quit;
    }
    return Step::Next;
}

namespace {
// Beyond the client's own time-outs, so a silent service ends in a failed request first.
constexpr std::chrono::seconds kAnswersLimit{40};
}  // namespace

ScriptRunner::Step ScriptRunner::press(const ScriptCommand& cmd) {
    const SeenNode* target = nullptr;
    // The list must outlive the loop, because target points into it until the tap below.
    const auto nodes = visibleNodes(host_);
    for (const auto& s : nodes)
        if (isUsableButton(s) && (s.info.text == cmd.text || s.info.picture == cmd.text))
            target = &s;  // the last one found is drawn on top
    if (!target)
        return fail(cmd,
                    "no visible, enabled button \"" + cmd.text + "\"; " + describeScreen(host_));
    tap(target->box.center());
    return Step::Next;
}

ScriptRunner::Step ScriptRunner::waitAnswers(const ScriptCommand& cmd) {
    // Frames advance only when an answer is ready, one each, so a script sees the same
    // frames however fast the service is.
    auto& client = HttpClient::shared();
    // The deadline covers the whole command, not each request, and the steady clock keeps it
    // unaffected by changes to the system time.
    const auto limit = std::chrono::steady_clock::now() + kAnswersLimit;
    while (client.pending() > 0) {
        if (std::chrono::steady_clock::now() > limit)
            return fail(cmd, std::to_string(client.pending()) + " request(s) still unanswered");
        // Each wait is at most 20 ms, so the deadline is checked regularly even when nothing
        // arrives. pending() is read again on every pass, so requests started during an advanced
        // frame are waited for as well.
        if (client.waitForResponse(std::chrono::milliseconds(20))) host_.advanceFrames(1);
    }
    return Step::Next;
}

ScriptRunner::Step ScriptRunner::type(const ScriptCommand& cmd) {
    // The field types the text key by key and confirms it, as the keyboard would.
    Node* scene = Director::instance().runningScene();
    if (!scene || !typeText(*scene, cmd.text))
        return fail(cmd, "no text field has the focus and there is not exactly one visible; " +
                             describeScreen(host_));
    return Step::Next;
}

// Texts and picture names must match in full. A placeholder still counts as found, so it fails
// both forms: expect because the picture did not load, expect-not because something stands there
// under that name.
ScriptRunner::Step ScriptRunner::expect(const ScriptCommand& cmd, bool wanted) {
    bool found = false, placeholder = false;
    for (const auto& s : visibleNodes(host_)) {
        if (!s.info.text.empty() && s.info.text == cmd.text) found = true;
        if (s.info.picture == cmd.text) {
            found = true;
            placeholder = placeholder || s.info.missing;
        }
    }
    // A placeholder is not the picture the script expects to see.
    if (wanted && placeholder)
        return fail(cmd, "\"" + cmd.text + "\" did not load; a placeholder stands in for it");
    if (found == wanted) return Step::Next;
    return fail(cmd, std::string(wanted ? "nothing visible shows" : "still visible:") + " \"" +
                         cmd.text + "\"; " + describeScreen(host_));
}

// Passes only when the value is equal and also saved. The two failures have separate messages, so
// an unsaved value is not mistaken for a wrong one.
ScriptRunner::Step ScriptRunner::expectStore(const ScriptCommand& cmd) {
    const SettingsStore& store = SettingsStore::shared();
    const auto held = store.get(cmd.key);
    // A value only in memory is lost when the program ends: a script must not take it as kept.
    if (held && *held == cmd.value) {
        if (store.isSaved(cmd.key)) return Step::Next;
        return fail(cmd, cmd.key + " holds " + describeStoreValue(*held) + " but it is not saved");
    }
    return fail(cmd, "the store holds " +
                         (held ? describeStoreValue(*held) : std::string("nothing")) + " under " +
                         cmd.key + ", not " + describeStoreValue(cmd.value));
}

}  // namespace fen::app
