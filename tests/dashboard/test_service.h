#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fen::test {

// A real HTTP server on 127.0.0.1 that stands in for the dashboard service. It records
// every raw request line in arrival order and answers each path with what a test scripted:
// a status and a body, after an optional delay, or a connection closed without an answer,
// or no answer at all (held open until the service stops).
class TestService {
  public:
    struct Answer {
        enum class Kind { Reply, Close, Silent };
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        Kind kind = Kind::Reply;
        std::string location;  // sent as a Location header when not empty

        static Answer reply(std::string body, int status = 200) {
            Answer a;
            a.body = std::move(body);
            a.status = status;
            return a;
        }
        static Answer closed() {
            Answer a;
            a.kind = Kind::Close;
            return a;
        }
        static Answer silent() {
            Answer a;
            a.kind = Kind::Silent;
            return a;
        }
        static Answer redirect(std::string to) {
            Answer a = reply("", 302);
            a.location = std::move(to);
            return a;
        }
        Answer after(std::chrono::milliseconds d) const {
            Answer a = *this;
            a.delay = d;
            return a;
        }
    };

    TestService();
    ~TestService();

    // Listens on `port` (0: a free one); false when the port cannot be had.
    bool start(int port = 0);
    // Closes the listening socket and every open connection; the port refuses until the
    // next start.
    void stop();
    int port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    std::string baseUrl() const;

    // The next request for `path` ("dashboard/studentlogin.php") gets `answer`; answers
    // queue up in order. Once the queue is empty the path's default applies.
    void script(const std::string& path, Answer answer);
    void setDefault(const std::string& path, Answer answer);

    // Raw request lines ("GET /dashboard/...?... HTTP/1.1"), in arrival order.
    std::vector<std::string> requestLines() const;
    // Request lines whose path is `path`.
    std::vector<std::string> requestsFor(const std::string& path) const;
    // Waits until at least `count` requests arrived in all.
    bool waitForRequests(size_t count, std::chrono::milliseconds limit) const;
    void clearRecord();

  private:
    void acceptLoop(int listenFd);
    void serve(int fd);
    Answer answerFor(const std::string& path);

    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::map<std::string, std::deque<Answer>> scripted_;
    std::map<std::string, Answer> defaults_;
    std::vector<std::string> lines_;
    std::atomic<bool> running_{false};
    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptThread_;
    std::vector<std::thread> connections_;
};

// The part of a request line between "/" and "?" ("dashboard/studentlogin.php"), and the
// query after "?" up to the blank before "HTTP/1.1".
std::string requestPath(const std::string& requestLine);
std::string requestQuery(const std::string& requestLine);

}  // namespace fen::test
