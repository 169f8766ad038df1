#include "dashboard/user_info.h"

#include "core/launch_options.h"
#include "dashboard/dashboard_requests.h"
#include "dashboard/dashboard_responses.h"
#include "dashboard/score_outbox.h"
#include "platform/base/log.h"

namespace fen::dashboard {
int UserInfo::userId = -1;
std::string UserInfo::userName;

UserInfo* UserInfo::GetInstance() {
    static UserInfo* instance = new UserInfo();
    return instance;
}

UserInfo::UserInfo() : alive_(std::make_shared<int>(0)) {}

void UserInfo::reset() {
    userId = -1;
    userName.clear();
    // Responses of reports sent before the reset find their owner gone and are dropped.
    alive_ = std::make_shared<int>(0);
    inFlight_ = false;
}

void UserInfo::send(const std::string& pathAndQuery, std::weak_ptr<const void> owner,
                    fen::HttpClient::Handler handler) {
    fen::HttpClient::shared().get(
        fen::core::LaunchOptions::shared().dashboardBaseUrl() + pathAndQuery, std::move(owner),
        std::move(handler));
}

void UserInfo::SendUserInfoToSever(int module, int app, int /*topic*/, int game, int studentid,
                                   int game_score, int game_medal, int game_type) {
    ScoreOutbox::push({module, app, game, studentid, game_score, game_medal, game_type});
    sendPending();
}

void UserInfo::sendPending() {
    if (inFlight_) return;
    const auto report = ScoreOutbox::front();
    if (!report) return;
    inFlight_ = true;
    send(scoreReportRequest(*report), alive_,
         [this](const fen::HttpResponse& r) { onReportResponse(r); });
}

void UserInfo::serviceAnswered() {
    if (ScoreOutbox::size() > 0) sendPending();
}

void UserInfo::onReportResponse(const fen::HttpResponse& response) {
    inFlight_ = false;
    // Once the request went out the service may have stored the score, so it is not sent
    // again whatever came back; only a report that never left waits for another try.
    if (response.requestSent) ScoreOutbox::pop();
    std::string body;
    if (!readResponse(response, body)) {
        if (response.status != 0) sendPending();
        return;
    }
    switch (scoreReportAnswer(body)) {
        case ScoreReportAnswer::Sent:
            fen::log("sent");
            break;
        case ScoreReportAnswer::NotSent:
            fen::log("not sent");
            break;
        case ScoreReportAnswer::Other:
            break;
    }
    sendPending();
}

}  // namespace fen::dashboard
