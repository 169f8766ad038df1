/*
 * Runs GET requests on a worker thread and hands the results back to the main thread. `get` queues
 * a job and wakes the worker, which drives all transfers through one curl multi handle and moves
 * finished jobs to `done_`. `deliverResponses` then runs their handlers on the calling thread. The
 * mutex guards both queues, the options and the stop flag, and is never held while a handler runs.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include "platform/base/log.h"
#include "platform/director/director.h"

namespace fen {

// One request from queue to handler. Curl keeps pointers to its body and error buffer, so it lives
// on the heap and only its unique_ptr moves between queues.
struct HttpClient::Job {
    std::string url;
    std::weak_ptr<const void> owner;
    Handler handler;
    Options options;
    HttpResponse response;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

void initCurlOnce() {
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<char>*>(user);
    body->insert(body->end(), data, data + size * count);
    // Curl aborts the transfer if this differs from the number of bytes it passed in.
    return size * count;
}

void configure(HttpClient::Options o, CURL* easy, const std::string& url, std::vector<char>* body,
               char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could carry the query, and with it a password, to another host.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Verbose output would print the request line, and the password with it.
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
    // Time-outs must not use signals, because transfers run off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count()));
    // The total limit includes connecting: by default 10 s of the 30 s may go on the connection.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
}

void finish(HttpResponse& r, CURL* easy, CURLcode code, const char* errorBuffer) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    long requestSize = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestSize);
    r.status = status;
    r.requestSent = requestSize > 0;
    // The transfer result is checked before the status: a download cut off after a 200 header is
    // still a failure, though `status` stays 200. A complete 404 also fails, but keeps its body.
    if (code != CURLE_OK) {
        r.succeeded = false;
        // Curl may leave the buffer empty, in which case the general text for the code is used.
        r.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
        r.succeeded = false;
        r.errorText = "The service answered with status " + std::to_string(status);
    } else {
        r.succeeded = true;
    }
}

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient client;
    // The hook is added once, on first use, and is lasting, so a director reset does not stop
    // deliveries.
    static const bool hooked = [] {
        Director::instance().addFrameStartHook([] { HttpClient::shared().deliverResponses(); },
                                               true);
        return true;
    }();
    (void)hooked;
    return client;
}

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : options_(options) {
    initCurlOnce();
    multi_ = curl_multi_init();
    // The thread starts last because it uses `multi_` at once.
    thread_ = std::thread([this] { worker(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Cuts the worker's poll short so that it sees the flag. The multi handle may be freed only
    // after the join.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::setOptions(Options options) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_ = options;
}

HttpClient::Options HttpClient::options() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return options_;
}

void HttpClient::get(std::string url, std::weak_ptr<const void> owner, Handler handler) {
    auto job = std::make_unique<Job>();
    job->url = std::move(url);
    job->owner = std::move(owner);
    job->handler = std::move(handler);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Each job takes its own copy, so `setOptions` affects only later requests.
        job->options = options_;
        inbox_.push_back(std::move(job));
    }
    ++pending_;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

int HttpClient::pending() const {
    return pending_;
}

bool HttpClient::waitForResponse(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Only waits: the response stays queued until `deliverResponses` is called.
    return ready_.wait_for(lock, limit, [this] { return !done_.empty(); });
}

int HttpClient::deliverResponses() {
    std::deque<std::unique_ptr<Job>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole queue lets handlers call `get` without deadlock; anything finishing
        // meanwhile waits for the next call.
        finished.swap(done_);
    }
    int delivered = 0;
    for (auto& job : finished) {
        // Counted down before the handler runs, so `pending` called inside it no longer includes
        // this job.
        --pending_;
        // Held for the handler's run, so the owner cannot vanish under it.
        auto owner = job->owner.lock();
        if (!owner) {
            log("response code: %ld (its screen has gone; dropped)", job->response.status);
            continue;
        }
        if (job->handler) job->handler(job->response);
        ++delivered;
    }
    return delivered;
}

// Each round takes new jobs, advances the transfers, passes on the finished ones, then sleeps in
// poll. It leaves the loop only at the stop check.
void HttpClient::worker() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Job>> running;
    for (;;) {
        std::deque<std::unique_ptr<Job>> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            incoming.swap(inbox_);
        }
        for (auto& job : incoming) {
            job->easy = curl_easy_init();
            configure(job->options, job->easy, job->url, &job->response.body, job->errorBuffer);
            curl_easy_setopt(job->easy, CURLOPT_PRIVATE, job.get());
            curl_multi_add_handle(multi, job->easy);
            running.push_back(std::move(job));
        }
        int still = 0;
        curl_multi_perform(multi, &still);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto it = running.begin(); it != running.end(); ++it) {
                if ((*it)->easy != msg->easy_handle) continue;
                Job& job = **it;
                // The message must be read before the handle is removed, which invalidates it.
                finish(job.response, job.easy, msg->data.result, job.errorBuffer);
                curl_multi_remove_handle(multi, job.easy);
                curl_easy_cleanup(job.easy);
                job.easy = nullptr;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    done_.push_back(std::move(*it));
                }
                ready_.notify_all();
                running.erase(it);
                // The erase invalidated the iterator, and one message matches one job.
                break;
            }
        }
        // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
        // before the poll begins makes it return at once, so a new job is not left waiting.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // On shutdown unfinished transfers are abandoned and their handlers never run. Each handle
    // leaves the multi handle before it is freed.
    for (auto& job : running) {
        curl_multi_remove_handle(multi, job->easy);
        curl_easy_cleanup(job->easy);
    }
}

}  // namespace fen
