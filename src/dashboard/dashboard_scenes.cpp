#include "dashboard/dashboard_scenes.h"

#include "core/game_manager.h"
#include "core/reporting_id.h"
#include "core/score_report.h"
#include "dashboard/user_info.h"

void registerDashboardScenes() {
    reporting::setUserIdSink([](int id) { UserInfo::userId = id; });
    reporting::setScoreReportSink([](const reporting::ScoreReport& r) {
        UserInfo::GetInstance()->SendUserInfoToSever(r.module, r.app, 0, r.game, r.student,
                                                     r.score, r.medal, r.type);
    });
    if (GameManager::sharedGameManager()->dashboardEnabled) UserInfo::GetInstance()->sendPending();
}
