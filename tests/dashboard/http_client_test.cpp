// The runtime's HTTP client against a real server on 127.0.0.1.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "test_service.h"

using namespace std::chrono_literals;
using fen::HttpClient;
using fen::HttpResponse;
using fen::test::TestService;
using Answer = TestService::Answer;

namespace fen::dashboard {
namespace {

// There is no leading slash because baseUrl() already ends in one, and because the service looks
// up its scripts by the path without it.
constexpr const char* kPath = "dashboard/studentlogin.php";

// Delivers on this (the main) thread until `count` handlers ran or `limit` passed.
int deliverUntil(HttpClient& client, int count, std::chrono::milliseconds limit = 10s) {
    // One call to deliverResponses() may run several handlers, so the result can pass `count`. A
    // result below `count` means the time ran out.
    int ran = 0;
    const auto until = std::chrono::steady_clock::now() + limit;
    while (ran < count && std::chrono::steady_clock::now() < until) {
        // The short wait keeps the loop coming back to check the deadline even when nothing
        // arrives.
        client.waitForResponse(20ms);
        ran += client.deliverResponses();
    }
    return ran;
}

// Members are destroyed in reverse order: the owner, then the client, then the service. The client
// is therefore torn down while the server still runs.
struct HttpClientTest : ::testing::Test {
    TestService service;
    HttpClient client{HttpClient::Options{2000ms, 1500ms}};
    // The number is never read. Only the lifetime of the pointer matters: a test resets it to play
    // an owner that has gone away.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(service.start()); }
    std::string url(const std::string& query = "?userid=a&pwd=b") {
        return service.baseUrl() + kPath + query;
    }
};

TEST_F(HttpClientTest, AnswersArriveOnTheCallingThreadOnlyWhenDelivered) {
    service.script(kPath, Answer::reply("57"));
    std::vector<HttpResponse> seen;
    const auto mainThread = std::this_thread::get_id();
    // The handler captures locals by reference, which works because it runs inside
    // deliverResponses(), further down in this same function.
    client.get(url(), owner, [&](const HttpResponse& r) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back(r);
    });
    // Waiting only tells that a response is ready. The handler has not run yet, and the request
    // still counts as pending until it is delivered.
    ASSERT_TRUE(client.waitForResponse(5s));
    EXPECT_TRUE(seen.empty()) << "a response must wait for the frame that delivers it";
    EXPECT_EQ(client.pending(), 1);
    EXPECT_EQ(client.deliverResponses(), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].succeeded);
    EXPECT_EQ(seen[0].status, 200);
    EXPECT_EQ(seen[0].bodyText(), "57");
    EXPECT_TRUE(seen[0].requestSent);
    EXPECT_EQ(client.pending(), 0);
    // The service records a request line before it answers, so a client that holds the answer can
    // rely on the line being there.
    EXPECT_EQ(service.requestLines(),
              std::vector<std::string>{"GET /dashboard/studentlogin.php?userid=a&pwd=b HTTP/1.1"});
}

// Every way a GET can go wrong is a failure with a reason; the flag that says whether
// the request left decides whether a score report may be sent again.
TEST_F(HttpClientTest, FailuresCarryTheirReasonAndWhetherTheRequestLeft) {
    struct Case {
        const char* name;
        Answer answer;
        long status;
        bool sent;
    } cases[] = {
        {"server error", Answer::reply("<html>oops</html>", 500), 500, true},
        {"not found", Answer::reply("", 404), 404, true},
        {"redirect is not followed", Answer::redirect("/dashboard/elsewhere.php"), 302, true},
        {"connection closed without an answer", Answer::closed(), 0, true},
        {"no answer at all: total time-out", Answer::silent(), 0, true},
    };
    // Each round queues one answer and sends one request, so no scripted answer is left over for
    // the next case. Status 0 stands for a connection that never produced a status line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.script(kPath, c.answer);
        HttpResponse got;
        client.get(url(), owner, [&](const HttpResponse& r) { got = r; });
        ASSERT_EQ(deliverUntil(client, 1), 1);
        EXPECT_FALSE(got.succeeded);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.requestSent, c.sent);
        EXPECT_FALSE(got.errorText.empty());
    }

    // A status of 302 alone would not show that the client stayed put. The empty record for the
    // target path does.
    EXPECT_TRUE(service.requestsFor("dashboard/elsewhere.php").empty());

    // https to a server that does not speak TLS: the handshake fails before anything is sent.
    HttpResponse tls;
    // The address is put together by hand because baseUrl() gives http only. The service sends
    // nothing until it has read a full request head, so the client gets no handshake reply.
    client.get("https://127.0.0.1:" + std::to_string(service.port()) + "/" + kPath, owner,
               [&](const HttpResponse& r) { tls = r; });
    ASSERT_EQ(deliverUntil(client, 1), 1);
    EXPECT_FALSE(tls.succeeded);
    EXPECT_FALSE(tls.requestSent);

    // A port nobody listens on: no connection, nothing sent.
    const int port = service.port();
    // stop() has closed the listening socket by the time it returns, so the next connection finds
    // nobody there.
    service.stop();
    HttpResponse refused;
    client.get("http://127.0.0.1:" + std::to_string(port) + "/" + kPath, owner,
               [&](const HttpResponse& r) { refused = r; });
    ASSERT_EQ(deliverUntil(client, 1), 1);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_FALSE(refused.requestSent);
    EXPECT_EQ(refused.status, 0);
}

TEST_F(HttpClientTest, SlowAnswersDoNotHoldUpOthers) {
    // The service gives every connection its own thread, so the 800 ms delay holds back this
    // answer alone. If the order came out as "slow", "fast", the client would be the one queueing.
    service.script(kPath, Answer::reply("slow").after(800ms));
    service.script("dashboard/studentpwdcheck.php", Answer::reply("fast"));
    std::vector<std::string> order;
    client.get(url(), owner, [&](const HttpResponse& r) { order.push_back(r.bodyText()); });
    client.get(service.baseUrl() + "dashboard/studentpwdcheck.php?uid=1&pwd=x", owner,
               [&](const HttpResponse& r) { order.push_back(r.bodyText()); });
    ASSERT_EQ(deliverUntil(client, 2), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpClientTest, AResponseWhoseOwnerHasGoneIsDropped) {
    // The delay lets the owner go away while the request is still under way, before there is a
    // response.
    service.script(kPath, Answer::reply("57").after(100ms));
    bool ran = false;
    client.get(url(), owner, [&](const HttpResponse&) { ran = true; });
    owner.reset();
    // The response still arrives and ends the wait. Delivery then discards it: no handler is
    // counted, and nothing stays pending.
    ASSERT_TRUE(client.waitForResponse(5s));
    EXPECT_EQ(client.deliverResponses(), 0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(client.pending(), 0);
}

TEST_F(HttpClientTest, ShuttingDownWithATransferUnderWayReturnsPromptly) {
    // A silent answer holds the connection open until the service stops, so the transfer cannot
    // finish by itself during the test.
    service.script(kPath, Answer::silent());
    const auto start = std::chrono::steady_clock::now();
    {
        // The client lives in an inner scope so that its destructor runs at the closing brace,
        // inside the measured time.
        HttpClient shortLived;
        shortLived.get(url(), owner, [](const HttpResponse&) { FAIL() << "never delivered"; });
        // Without this wait the client could be destroyed before the request reached the service,
        // and the test would not cover a transfer under way.
        ASSERT_TRUE(service.waitForRequests(1, 5s));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

// A port nobody listens on right now.
int freePort() {
    // The port in `addr` stays 0, which makes bind() pick a free one, and getsockname() reads back
    // which it was. Closing the socket gives the port up again for the server that is to use it.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// A TLS server with a certificate nobody vouches for: the client must not talk to it.
TEST(HttpClientTls, AServiceWithAnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("fennora-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    // With -nodes the key has no passphrase and with -subj the name is given, so openssl has
    // nothing to ask and cannot stall the test.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" + key +
        "' -out '" + cert + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const std::string port = std::to_string(freePort());
    const pid_t server = fork();
    ASSERT_GE(server, 0);
    // The child only redirects its output and becomes openssl. If that fails, _exit leaves without
    // running the exit handlers or flushing the buffers copied from the test process.
    if (server == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", port.c_str(), "-cert",
               cert.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The client is made after the fork, so the child never holds a copy of it.
    HttpClient client{HttpClient::Options{2000ms, 3000ms}};
    auto owner = std::make_shared<int>(0);
    HttpResponse got;
    // The server takes a moment to listen; a refused connection means "not yet".
    for (int attempt = 0; attempt < 50; ++attempt) {
        client.get("https://127.0.0.1:" + port + "/" + kPath + "?userid=a&pwd=b", owner,
                   [&](const HttpResponse& r) { got = r; });
        ASSERT_EQ(deliverUntil(client, 1), 1);
        // Leaving out the first letter matches both "Connect" and "connect". Any other outcome, a
        // success with no error text included, ends the loop and is judged below.
        if (got.errorText.find("onnect") == std::string::npos) break;
        std::this_thread::sleep_for(100ms);
    }
    kill(server, SIGTERM);
    // The child is reaped before its key and certificate are deleted, so it leaves no zombie and
    // no longer needs the files.
    waitpid(server, nullptr, 0);
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(got.succeeded);
    EXPECT_FALSE(got.requestSent);
    // If the server never came up, the last error would still be about connecting. Asking for
    // "certificate" keeps that from passing as a refusal.
    EXPECT_NE(got.errorText.find("certificate"), std::string::npos) << got.errorText;
}

}  // namespace

}  // namespace fen::dashboard
