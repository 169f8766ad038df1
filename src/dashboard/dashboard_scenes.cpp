/*
 * Ties the dashboard to the core through callbacks and named routes. One sink stores the account
 * id in UserInfo's static, the other passes score reports to the shared UserInfo. Waiting reports
 * are sent last, once sinks and routes are in place.
 */
#include "dashboard/dashboard_scenes.h"

#include "core/game_manager.h"
#include "core/reporting_id.h"
#include "core/scene_routes.h"
#include "core/score_report.h"
#include "dashboard/edit_profile_scene.h"
#include "dashboard/forgot_password_scene.h"
#include "dashboard/login_page.h"
#include "dashboard/password_prompt_scene.h"
#include "dashboard/registration_page.h"
#include "dashboard/registration_success_scene.h"
#include "dashboard/user_info.h"

namespace fen::dashboard {

namespace {
// The profile screens open the password prompt by name, one name for each thing a correct
// password goes on to, since they cannot reach the prompt's own setting.
void addPasswordRoute(const char* name, int operation) {
    // operation is captured by value, because the factory can run long after this function has
    // returned.
    core::routes::add(name, [operation] {
        // The setting is static and shared by all prompts, so each opening writes it anew before
        // the scene is built; otherwise the previous route's choice would still apply.
        PasswordPromptScene::userOperation = operation;
        return sceneWith<PasswordPromptScene>();
    });
}
}  // namespace

void registerScenes() {
    core::reporting::setUserIdSink([](int id) { UserInfo::userId = id; });
    core::reporting::setScoreReportSink([](const core::reporting::ScoreReport& r) {
        UserInfo::GetInstance()->SendUserInfoToSever(r.module, r.app, 0, r.game, r.student, r.score,
                                                     r.medal, r.type);
    });
    core::routes::add<LoginPage>();
    core::routes::add<ForgotPasswordScene>();
    core::routes::add<RegistrationPage>();
    core::routes::add<RegistrationSuccessScene>();
    core::routes::add<EditProfileScene>();
    // Opening the prompt by this plain name leaves userOperation at its last value.
    core::routes::add<PasswordPromptScene>();
    addPasswordRoute("PasswordPromptScene.load", PasswordPromptScene::kLoad);
    addPasswordRoute("PasswordPromptScene.delete", PasswordPromptScene::kDelete);
    addPasswordRoute("PasswordPromptScene.edit", PasswordPromptScene::kEdit);
    if (core::GameManager::sharedGameManager()->dashboardEnabled)
        UserInfo::GetInstance()->sendPending();
}

}  // namespace fen::dashboard
