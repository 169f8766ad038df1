/*
 * Drives text fields through a running scene and checks how typed, pasted and assigned text is
 * limited, filtered, capitalised, masked and shown. Text enters either straight through a field's
 * insertText or, as from a keyboard, through the shared TextInput, which passes it to the field
 * that has the focus. Taps go through the Director and move that focus. Callbacks write into the
 * fixture's event list, so a test can compare the order in which editing began, ended and
 * returned. The Director is shared by the whole program, so the fixture resets it before and after
 * each test.
 */
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/director/director.h"
#include "platform/input/text_input.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"

namespace fen {
namespace {

struct TextFieldTest : ::testing::Test {
    std::shared_ptr<Scene> scene;
    std::vector<std::string> events;

    void SetUp() override {
        Director::instance().reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().tick(1.0f / 60);
    }
    void TearDown() override { Director::instance().reset(); }

    // A 255 x 38 field centred at `at`, in the running scene.
    std::shared_ptr<TextField> field(int maxLength, Vec2 at = {512, 300}) {
        auto f = TextField::create({255, 38}, "");
        f->setMaxLength(maxLength);
        f->setPosition(at);
        f->events().editingBegan = [this](TextField&) { events.push_back("began"); };
        f->events().editingEnded = [this](TextField&) { events.push_back("ended"); };
        f->events().returned = [this](TextField& t) {
            events.push_back("returned " + t.getText());
        };
        scene->addChild(f);
        return f;
    }
    void tap(Vec2 p) {
        Director::instance().touchBegan({1, p, p, p});
        Director::instance().touchEnded({1, p, p, p});
    }
};

TEST_F(TextFieldTest, MaximumLengthCountsCharactersAndNeverCutsOne) {
    struct Case {
        const char* name;
        int max;
        std::vector<std::string> typed;  // one insert each
        std::string expected;
    };
    // In the third case eight letters leave one place: the emoji takes it and the x is dropped. In
    // the fifth, two of five places are used, so ç, d and é fit and f does not.
    const Case cases[] = {
        {"accented letter counts once", 3, {"Zoë", "x"}, "Zoë"},
        {"long paste keeps what fits", 9, {"abcdefghijkl"}, "abcdefghi"},
        {"emoji fills the last place whole", 9, {"abcdefgh", "😀x"}, "abcdefgh😀"},
        {"emoji at the limit is dropped whole", 9, {"abcdefghi", "😀"}, "abcdefghi"},
        {"paste into a part-filled field", 5, {"ab", "çdéf"}, "abçdé"},
        {"no limit", 0, {"a much longer name than nine"}, "a much longer name than nine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = field(c.max);
        for (const auto& t : c.typed) f->insertText(t);
        EXPECT_EQ(f->getText(), c.expected);
        if (c.max > 0) {
            // The emoji result is 12 bytes long but 9 characters, so a byte count would fail here.
            // A maximum of 0 has no bound to check.
            EXPECT_LE(utf8::length(f->getText()), static_cast<size_t>(c.max));
        }
        f->removeFromParent();
    }
    EXPECT_EQ(utf8::length("Zoë"), 3u);
}

TEST_F(TextFieldTest, AFieldForNamesDropsWhatItsFontCannotDraw) {
    // Liberation Sans (our "Arial") has Latin, accents and the euro sign, but no Chinese
    // letters and no emoji: those would be empty boxes on the profile buttons.
    auto name = field(9);
    name->setOnlyDrawable(true);
    name->insertText("Li李😀ë€");
    name->insertText("小");
    EXPECT_EQ(name->getText(), "Lië€");
    // Only on request: other fields, and a password's bullets, take everything.
    auto plain = field(9);
    plain->insertText("李😀");
    EXPECT_EQ(plain->getText(), "李😀");
    auto secret = field(9);
    secret->setOnlyDrawable(true);
    // The password flag outranks the drawable filter, since bullets are drawn in place of the
    // letters.
    secret->setInputFlag(InputFlag::Password);
    secret->insertText("李😀");
    EXPECT_EQ(secret->getText(), "李😀");
}

TEST_F(TextFieldTest, SetTextIsCutToTheLimitOnACharacterBoundary) {
    auto f = field(3);
    // Four characters against a limit of three: the second emoji goes whole, leaving 6 bytes.
    f->setText("ab😀😀");
    EXPECT_EQ(f->getText(), "ab😀");
    // F0 announces a four-byte character, but y comes after only two bytes. Both bytes must go
    // without taking the y with them.
    f->setText(
        "x\xF0\x9F"
        "y");  // a truncated sequence in the middle is dropped, not kept
    EXPECT_EQ(f->getText(), "xy");
}

TEST_F(TextFieldTest, BackspaceRemovesOneWholeCharacter) {
    auto f = field(0);
    // The characters take 1, 2 and 4 bytes, so the deletions must remove 4, then 2, then 1.
    f->insertText("aé😀");
    f->deleteBackward();
    EXPECT_EQ(f->getText(), "aé");
    f->deleteBackward();
    EXPECT_EQ(f->getText(), "a");
    f->deleteBackward();
    f->deleteBackward();  // on an empty field: nothing happens
    EXPECT_EQ(f->getText(), "");
}

TEST_F(TextFieldTest, PasswordShowsOneBulletPerCharacter) {
    auto f = field(10);
    f->setInputFlag(InputFlag::Password);
    f->insertText("pä55");
    EXPECT_EQ(f->getText(), "pä55");
    EXPECT_EQ(f->shownText(), "\u2022\u2022\u2022\u2022");
    NodeInfo info;
    f->inspect(info);
    EXPECT_EQ(info.kind, "field");
    // Inspection reports the bullets, not the typed text, so the password does not show up there.
    EXPECT_EQ(info.text, "\u2022\u2022\u2022\u2022");
    EXPECT_TRUE(info.hasEnabled);
}

TEST_F(TextFieldTest, InputFlagsAndModesShapeTypedText) {
    struct Case {
        InputMode mode;
        InputFlag flag;
        std::vector<std::string> typed;
        std::string expected;
    };
    // Letters typed one at a time must be judged with the text before them: é starts a word and
    // becomes É, while ï follows o and stays small. In the decimal case the second dot is dropped
    // and the 5 kept, giving 1.25.
    const Case cases[] = {
        {InputMode::SingleLine, InputFlag::InitialCapsWord, {"john van dam"}, "John Van Dam"},
        {InputMode::SingleLine, InputFlag::InitialCapsWord, {"é", "l", "o", "ï", "se"}, "Éloïse"},
        {InputMode::Any,
         InputFlag::InitialCapsSentence,
         {"hi. how are you? ok"},
         "Hi. How are you? Ok"},
        {InputMode::Any, InputFlag::InitialCapsAllCharacters, {"ab1"}, "AB1"},
        {InputMode::SingleLine, InputFlag::None, {"a\nb\tc"}, "abc"},
        {InputMode::Numeric, InputFlag::None, {"1a2.3"}, "123"},
        {InputMode::Decimal, InputFlag::None, {"1.2.5"}, "1.25"},
        {InputMode::EmailAddress, InputFlag::Sensitive, {"ann @school.org"}, "ann@school.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto f = field(50);
        f->setInputMode(c.mode);
        f->setInputFlag(c.flag);
        for (const auto& t : c.typed) f->insertText(t);
        EXPECT_EQ(f->getText(), c.expected);
        f->removeFromParent();
    }
}

TEST_F(TextFieldTest, TapFocusesEnterConfirmsAndUnfocuses) {
    auto f = field(9);
    tap({900, 500});  // elsewhere: nothing
    EXPECT_EQ(TextInput::instance().focused(), nullptr);
    // The field spans x 384.5 to 639.5 and y 281 to 319, so this point is inside though off
    // centre.
    tap({600, 310});
    EXPECT_TRUE(f->isEditing());
    EXPECT_EQ(TextInput::instance().focused(), f.get());
    TextInput::instance().insertText("Zoë");
    TextInput::instance().confirm();
    EXPECT_FALSE(f->isEditing());
    EXPECT_EQ(TextInput::instance().focused(), nullptr);
    // Confirming ends the editing before it reports the return, so a listener sees "ended" first.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended", "returned Zoë"}));
    TextInput::instance().insertText("x");  // no field has the keyboard now
    EXPECT_EQ(f->getText(), "Zoë");
}

TEST_F(TextFieldTest, TapElsewhereOrOnAnotherFieldMovesTheFocus) {
    auto a = field(9, {512, 400});
    auto b = field(9, {512, 200});
    tap({512, 400});
    EXPECT_TRUE(a->isEditing());
    tap({512, 200});
    EXPECT_FALSE(a->isEditing());
    EXPECT_TRUE(b->isEditing());
    tap({100, 100});
    EXPECT_FALSE(b->isEditing());
    EXPECT_EQ(TextInput::instance().focused(), nullptr);
}

TEST_F(TextFieldTest, LeavingTheSceneGivesTheKeyboardBack) {
    auto f = field(9);
    f->beginEditing();
    // f still holds the field, so it is leaving the scene, not destruction, that has to clear the
    // focus.
    f->removeFromParent();
    EXPECT_EQ(TextInput::instance().focused(), nullptr);
}

// The label as a script sees it: a headless run never draws between keystrokes.
std::string labelText(const TextField& f) {
    for (const auto& c : f.children())
        if (auto* l = dynamic_cast<const Label*>(c.get())) return l->getString();
    return "<no label>";
}

// No tick happens between the steps, so each setter has to refresh the label itself.
TEST_F(TextFieldTest, TheLabelShowsPlaceholderAndTypedTextWithoutADraw) {
    auto f = field(0);
    f->setPlaceholder("Your name");
    EXPECT_EQ(labelText(*f), "Your name");
    f->insertText("Ann");
    EXPECT_EQ(labelText(*f), "Ann");
    f->setInputFlag(InputFlag::Password);
    EXPECT_EQ(labelText(*f), "\u2022\u2022\u2022");
    // The password flag is still set, yet the placeholder appears as plain text, not as bullets.
    f->setText("");
    EXPECT_EQ(labelText(*f), "Your name");
}

}  // namespace
}  // namespace fen
