#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fen {

// What came back for one GET. `succeeded` means an answer with a 2xx status arrived; any
// other status, a refused connection, a time-out or a broken transfer is a failure with
// `errorText` saying which.
struct HttpResponse {
    bool succeeded = false;
    long status = 0;  // HTTP status, 0 when no answer arrived
    std::vector<char> body;
    std::string errorText;
    // The request went out on a connection, so the service may have acted on it even when
    // no answer came back; false when no connection was made at all.
    bool requestSent = false;

    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

// Asynchronous GET through libcurl. Transfers run on one worker thread of the client;
// finished responses wait until the main thread collects them with `deliverResponses`
// (the shared client does so at the start of every frame). Each request names an owner:
// when the owner is gone by then, the response is dropped and only its status is logged,
// so a handler never runs on a freed screen. Redirects are not followed, https peers are
// verified, and addresses (which carry passwords) are never logged.
class HttpClient {
  public:
    struct Options {
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds totalTimeout{30000};
    };
    using Handler = std::function<void(const HttpResponse&)>;

    // The client the game uses; delivers on the director's frame-start hook.
    static HttpClient& shared();

    HttpClient();
    explicit HttpClient(Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of `url`; `handler` runs on a later `deliverResponses` while `owner`
    // is still alive.
    void get(std::string url, std::weak_ptr<const void> owner, Handler handler);

    // Runs the handlers of every response that finished since the last call, in the
    // order they finished; returns how many ran (dropped ones not counted).
    int deliverResponses();
    // Requests sent and not yet delivered or dropped.
    int pending() const;
    // Blocks until a response is ready to deliver or `limit` passes; for tests.
    bool waitForResponse(std::chrono::milliseconds limit);

    void setOptions(Options options);
    Options options() const;

  private:
    struct Job;
    void worker();

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    Options options_;
    std::deque<std::unique_ptr<Job>> inbox_;  // main thread -> worker
    std::deque<std::unique_ptr<Job>> done_;   // worker -> main thread
    int pending_ = 0;                         // main thread only
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*, touched by the worker (and wakeup)
    std::thread thread_;
};

}  // namespace fen
