#include "app/field_typing.h"

#include <gtest/gtest.h>

#include "platform/director/director.h"
#include "platform/input/text_input.h"
#include "platform/scene/node.h"
#include "platform/ui/text_field.h"

namespace fen::app {
namespace {

struct FieldTypingTest : ::testing::Test {
    ScenePtr scene;
    void SetUp() override {
        Director::instance().reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override { Director::instance().reset(); }
    // A field inside a layer, as screens nest them.
    std::shared_ptr<TextField> field() {
        auto layer = Node::make<Layer>();
        auto f = TextField::create({255, 38}, "");
        f->setMaxLength(9);
        layer->addChild(f);
        scene->addChild(layer);
        return f;
    }
};

TEST_F(FieldTypingTest, TypesIntoTheOnlyVisibleFieldOrTheFocusedOne) {
    auto a = field();
    auto b = field();
    EXPECT_FALSE(typeText(*scene, "Ann"));  // two candidates, none focused
    b->parent()->setVisible(false);         // hidden with its layer
    EXPECT_TRUE(typeText(*scene, "Ann"));
    EXPECT_EQ(a->getText(), "Ann");
    EXPECT_FALSE(a->isEditing());  // confirmed
    b->parent()->setVisible(true);
    b->beginEditing();
    EXPECT_TRUE(typeText(*scene, "Bo"));
    EXPECT_EQ(b->getText(), "Bo");
    EXPECT_EQ(a->getText(), "Ann");
    a->setEnabled(false);
    b->setVisible(false);
    EXPECT_EQ(fieldToType(*scene), nullptr);  // the only visible field takes no text
}

}  // namespace
}  // namespace fen::app
