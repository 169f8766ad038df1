/*
 * Runs a small HTTP server that handles one request per connection. start() binds a loopback port
 * and launches the accept thread, which hands each connection to a thread of its own. That thread
 * reads the request head, picks a scripted or default answer, records the request line, and then
 * replies, closes or stays silent. One mutex guards the answers and the record, while the atomic
 * running flag is polled by the waiting loops so that stop() can join the threads.
 */
#include "test_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace fen::test {

namespace {

// Reads up to the blank line that ends the head. It also stops when the peer closes, at about 64
// KiB or when the service stops, so the result may be partial or empty.
std::string readRequestHead(int fd, const std::atomic<bool>& running) {
    std::string head;
    char buf[1024];
    while (running && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        // The 50 ms limit brings the loop back to `running`, so an idle connection cannot hold up
        // stop().
        if (poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    return head;
}

// send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has hung
// up into an error return, where SIGPIPE would end the whole test process.
void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

// "GET /dashboard/studentlogin.php?userid=a HTTP/1.1" gives "dashboard/studentlogin.php". The
// leading slash is dropped to match the keys of the answer maps, and a line without a slash gives
// an empty path.
std::string requestPath(const std::string& line) {
    const size_t slash = line.find('/');
    if (slash == std::string::npos) return {};
    const size_t end = line.find_first_of("? ", slash);
    return line.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
}

// Percent escapes stay as they were sent, so tests can check the client's encoding. A line without
// "?" gives an empty query.
std::string requestQuery(const std::string& line) {
    const size_t q = line.find('?');
    if (q == std::string::npos) return {};
    const size_t end = line.find(' ', q);
    return line.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
}

TestService::TestService() {
    // Unscripted requests get an empty 200 (which reads as no answer) and score reports "1";
    // a path the service does not know gets a 404.
    for (const char* p : {"dashboard/studentlogin.php", "dashboard/studentforgotpwd.php",
                          "dashboard/studentpwdcheck.php", "dashboard/studentregistration.php",
                          "dashboard/studenteditprofile.php", "dashboard/studentgamescore.php"}) {
        defaults_[p] = Answer::reply("", 200);
    }
    defaults_["dashboard/studentgamescore.php"] = Answer::reply("1");
}

TestService::~TestService() {
    stop();
}

bool TestService::start(int port) {
    // Starting a running service restarts it, and on a stopped one this does nothing.
    stop();
    // Close-on-exec: a program a test starts must not inherit the port and keep it open.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const int yes = 1;
    // Lets a restarted service bind the same port while connections from its earlier run still
    // linger in the system.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    // For port 0 the system has chosen a number, and this reads it back for port() and baseUrl().
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listenFd_ = fd;
    // The flag must be set before the thread starts, or acceptLoop() could see false and return at
    // once.
    running_ = true;
    acceptThread_ = std::thread([this, fd] { acceptLoop(fd); });
    return true;
}

void TestService::stop() {
    // The exchange makes a second call a no-op, so the destructor can follow an explicit stop().
    // The port number and the request record are kept.
    if (!running_.exchange(false)) return;
    // Only the accept thread adds to connections_. Once it is joined the list no longer changes
    // and can be walked without a lock.
    acceptThread_.join();
    close(listenFd_);
    listenFd_ = -1;
    for (auto& t : connections_) t.join();
    connections_.clear();
}

std::string TestService::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void TestService::script(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_[path].push_back(std::move(answer));
}

void TestService::setDefault(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    defaults_[path] = std::move(answer);
}

std::vector<std::string> TestService::requestLines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::vector<std::string> TestService::requestsFor(const std::string& path) const {
    std::vector<std::string> out;
    // requestLines() returns a copy, so the lock is not held while the lines are filtered.
    for (const auto& l : requestLines())
        if (requestPath(l) == path) out.push_back(l);
    return out;
}

bool TestService::waitForRequests(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts the lines since the last clearRecord(). Requests that are already there end the wait
    // at once.
    return arrived_.wait_for(lock, limit, [&] { return lines_.size() >= count; });
}

void TestService::clearRecord() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

TestService::Answer TestService::answerFor(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Looking up a path that was never scripted adds an empty queue, which then falls through to
    // the default answer or the 404.
    auto& queue = scripted_[path];
    if (!queue.empty()) {
        Answer a = queue.front();
        queue.pop_front();
        return a;
    }
    auto d = defaults_.find(path);
    return d != defaults_.end() ? d->second : Answer::reply("", 404);
}

void TestService::acceptLoop(int listenFd) {
    while (running_) {
        pollfd p{listenFd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void TestService::serve(int fd) {
    const std::string head = readRequestHead(fd, running_);
    const size_t eol = head.find("\r\n");
    // Without one complete line there is nothing to answer, so the connection closes unrecorded.
    if (eol == std::string::npos) {
        close(fd);
        return;
    }
    const std::string line = head.substr(0, eol);
    const Answer answer = answerFor(requestPath(line));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recording comes before the delay and the reply, so waitForRequests() also sees requests
        // that are answered late or never.
        lines_.push_back(line);
    }
    arrived_.notify_all();
    const auto until = std::chrono::steady_clock::now() + answer.delay;
    // Sleeping in small steps lets stop() cut a long delay short. The reply is then skipped.
    while (running_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (answer.kind == Answer::Kind::Silent) {
        while (running_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else if (answer.kind == Answer::Kind::Reply && running_) {
        std::string reply =
            "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) +
            "\r\nContent-Type: text/html\r\n" +
            (answer.location.empty() ? "" : "Location: " + answer.location + "\r\n") +
            "Content-Length: " + std::to_string(answer.body.size()) +
            "\r\nConnection: close\r\n\r\n" + answer.body;
        sendAll(fd, reply);
    }
    // A Close answer comes straight here with nothing sent, which the client sees as a connection
    // closed without a response.
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

}  // namespace fen::test
