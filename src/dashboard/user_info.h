#pragma once

#include <memory>
#include <string>

#include "platform/net/http_client.h"

namespace fen::dashboard {
// The dashboard account of the current student and the score report. Reports go through
// an outbox in the store: one is on its way at a time, oldest first; one that could not
// reach the service waits for the next start or the next request the service answers,
// and one that reached it is never sent again.
class UserInfo {
  public:
    static UserInfo* GetInstance();

    static int userId;
    static std::string userName;

    // `topic` is not sent; the service always gets "topic=".
    void SendUserInfoToSever(int module, int app, int topic, int game, int studentid,
                             int game_score, int game_medal, int game_type);

    // Sends the oldest waiting report unless one is already on its way.
    void sendPending();
    // Every dashboard handler calls this when the service answered: the way is open again.
    void serviceAnswered();
    bool reportInFlight() const { return inFlight_; }

    // A GET of the service's base address followed by `pathAndQuery`.
    static void send(const std::string& pathAndQuery, std::weak_ptr<const void> owner,
                     fen::HttpClient::Handler handler);

    // Forgets the account and any report on its way (tests, a fresh launch in-process).
    void reset();

  private:
    UserInfo();
    void onReportResponse(const fen::HttpResponse& response);

    std::shared_ptr<int> alive_;
    bool inFlight_ = false;
};

}  // namespace fen::dashboard
