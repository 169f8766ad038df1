/*
 * Checks an edit box made from a caption picture and a box picture: how much typed text it keeps,
 * how it shows a password, and where caption and text control land in world coordinates. The
 * fixture puts a fresh scene on the shared Director for each test and adds a box at (512, 300).
 * Typed text is sent to the scene, not to a box, so a test keeps one box in the scene while it
 * types.
 */
#include "profiles/wk_edit_box.h"

#include <gtest/gtest.h>

#include <string>

#include "app/field_typing.h"
#include "platform/director/director.h"
#include "platform/scene/node.h"
#include "platform/ui/text_field.h"

namespace fen::profiles {
namespace {

struct WKEditBoxTest : ::testing::Test {
    std::shared_ptr<fen::Scene> scene;
    void SetUp() override {
        fen::Director::instance().reset();
        scene = fen::Scene::create();
        fen::Director::instance().runWithScene(scene);
        fen::Director::instance().tick(1.0f / 60);
    }
    void TearDown() override { fen::Director::instance().reset(); }

    std::shared_ptr<WKEditBox> box(int maxLength, int placement, int inputFlag) {
        auto b =
            WKEditBox::create("B-C_Login Art/Reg_UserName.png", "B-C_Login Art/Reg_InputBox.png",
                              512, 300, maxLength, fen::colors::black, placement, 6, inputFlag);
        scene->addChild(b);
        return b;
    }
};

TEST_F(WKEditBoxTest, NameFieldKeepsNineCharactersWhole) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // The limit counts characters, not bytes: nine "é" take 18 bytes in UTF-8 and are all kept.
    const Case cases[] = {
        {"", ""},
        {"Zoë", "Zoë"},
        {"abcdefghijkl", "abcdefghi"},
        {"ZoëZoëZoëZoë", "ZoëZoëZoë"},
        {"ééééééééééé", "ééééééééé"},
        {"  ", "  "},
    };
    for (const Case& c : cases) {
        // Runs again on top of the framework's own call, so that each case types into a scene
        // without the boxes of earlier cases.
        SetUp();
        auto name = box(9, WKEditBox::TextImgAbove, -1);
        // The empty case types nothing and so checks the box as it was created.
        if (!c.typed.empty()) {
            ASSERT_TRUE(app::typeText(*scene, c.typed));
        }
        EXPECT_EQ(name->GetText(), c.kept) << c.typed;
        EXPECT_EQ(name->IsEmpty(), c.kept.empty()) << c.typed;  // spaces are a name
    }
}

TEST_F(WKEditBoxTest, PasswordFieldShowsItsTextMasked) {
    // Flag 0 gives the masked field, while the other tests pass -1. GetText still returns the
    // typed letters; only the inspected text has one bullet for each of the five.
    auto password = box(10, WKEditBox::TextImgAbove, 0);
    ASSERT_TRUE(app::typeText(*scene, "sesam"));
    EXPECT_EQ(password->GetText(), "sesam");
    fen::NodeInfo info;
    password->textControl()->inspect(info);
    EXPECT_EQ(info.text, "\u2022\u2022\u2022\u2022\u2022");
}

TEST_F(WKEditBoxTest, CaptionSitsAboveOrLeftOfTheBox) {
    auto above = box(9, WKEditBox::TextImgAbove, -1);
    const fen::Rect boxRect = above->worldBoundingBox();
    const fen::Rect over = above->caption()->worldBoundingBox();
    // Left edges line up and the caption's lower edge touches the box's upper edge, with y growing
    // upwards.
    EXPECT_FLOAT_EQ(over.minX(), boxRect.minX());
    EXPECT_FLOAT_EQ(over.minY(), boxRect.maxY());

    above->removeFromParent();
    auto left = box(7, WKEditBox::TextImgLeft, -1);
    const fen::Rect beside = left->caption()->worldBoundingBox();
    EXPECT_FLOAT_EQ(beside.maxX(), left->worldBoundingBox().minX());
    EXPECT_FLOAT_EQ(beside.center().y, left->worldBoundingBox().center().y);
}

TEST_F(WKEditBoxTest, TheTextControlIsCentredOnTheBox) {
    auto name = box(9, WKEditBox::TextImgAbove, -1);
    const fen::Rect control = name->textControl()->worldBoundingBox();
    EXPECT_FLOAT_EQ(control.width, WKEditBox::kControlWidth);
    EXPECT_FLOAT_EQ(control.height, WKEditBox::kControlHeight);
    EXPECT_FLOAT_EQ(control.center().x, 512);
    EXPECT_FLOAT_EQ(control.center().y, 300);
}

}  // namespace
}  // namespace fen::profiles
