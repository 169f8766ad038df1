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

namespace {
// The profile screens open the password prompt by name, one name for each thing a correct
// password goes on to, since they cannot reach the prompt's own setting.
void addPasswordRoute(const char* name, int operation) {
    routes::add(name, [operation] {
        PasswordPromptScene::userOperation = operation;
        return PasswordPromptScene::scene();
    });
}
}  // namespace

void registerDashboardScenes() {
    reporting::setUserIdSink([](int id) { UserInfo::userId = id; });
    reporting::setScoreReportSink([](const reporting::ScoreReport& r) {
        UserInfo::GetInstance()->SendUserInfoToSever(r.module, r.app, 0, r.game, r.student,
                                                     r.score, r.medal, r.type);
    });
    routes::add("LoginPage", [] { return LoginPage::scene(); });
    routes::add("ForgotPasswordScene", [] { return ForgotPasswordScene::scene(); });
    routes::add("RegistrationPage", [] { return RegistrationPage::scene(); });
    routes::add("RegistrationSuccessScene", [] { return RegistrationSuccessScene::scene(); });
    routes::add("EditProfileScene", [] { return EditProfileScene::scene(); });
    routes::add("PasswordPromptScene", [] { return PasswordPromptScene::scene(); });
    addPasswordRoute("PasswordPromptScene.load", PasswordPromptScene::kLoad);
    addPasswordRoute("PasswordPromptScene.delete", PasswordPromptScene::kDelete);
    addPasswordRoute("PasswordPromptScene.edit", PasswordPromptScene::kEdit);
    if (GameManager::sharedGameManager()->dashboardEnabled) UserInfo::GetInstance()->sendPending();
}
