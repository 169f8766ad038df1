/*
 * Checks how a route name becomes the running scene, for a screen still waiting to be built and
 * for a name that was never registered. Both tests start with an empty route table and a reset
 * director that already runs a plain scene, so a refused replacement shows as that same scene
 * still running.
 */
#include "core/scene_routes.h"

#include <gtest/gtest.h>

#include "platform/director/director.h"

namespace fen::core {
namespace {

struct RoutesTest : ::testing::Test {
    void SetUp() override {
        routes::clear();
        Director::instance().reset();
        start = Scene::create();
        Director::instance().runWithScene(start);
    }
    void TearDown() override {
        routes::clear();
        Director::instance().reset();
    }
    ScenePtr start;
};

TEST_F(RoutesTest, AScreenNotBuiltYetLeavesTheRunningSceneInPlace) {
    if (routes::notBuiltYet().empty()) GTEST_SKIP() << "every screen is built";
    const std::string name = routes::notBuiltYet().front();
    EXPECT_FALSE(routes::replaceWith(name));
    // A frame runs before the check, so a replacement queued in spite of the false result would
    // show.
    Director::instance().tick(1.0f / 60);
    EXPECT_EQ(Director::instance().runningScene(), start.get());
    routes::addPlaceholder(name);
    EXPECT_TRUE(routes::replaceWith(name));
    Director::instance().tick(1.0f / 60);
    EXPECT_EQ(Director::instance().runningScene()->className(), name);
}

// A misspelt name is a programmer's mistake: it says which name, and stops a debug build.
TEST_F(RoutesTest, AnUnknownNameIsReportedAndFailsInDebugBuilds) {
    ::testing::internal::CaptureStderr();
#ifdef NDEBUG
    EXPECT_FALSE(routes::replaceWith("MainRom"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("ROUTES: [MainRom] not registered"),
              std::string::npos);
#else
    ::testing::internal::GetCapturedStderr();
    // EXPECT_DEATH takes a regular expression, hence the escaped brackets.
    EXPECT_DEATH(routes::replaceWith("MainRom"), "ROUTES: \\[MainRom\\] not registered");
#endif
}

}  // namespace
}  // namespace fen::core
