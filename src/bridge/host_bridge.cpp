#include "bridge/host_bridge.h"

#include <utility>

#include "platform/base/log.h"

namespace fen::bridge {

namespace {
HostQueries& queries() {
    static HostQueries q;
    return q;
}

void request(const char* kind, const char* argument) {
    if (argument) fen::hostEvent(kind, argument);
}
}  // namespace

void setHostQueries(HostQueries q) {
    queries() = std::move(q);
}

}  // namespace fen::bridge

void openFlueeyJNI(const char* eventName) {
    fen::bridge::request("analytics", eventName);
}

void openVideoJNI(const char* videoName) {
    fen::bridge::request("video", videoName);
}

void downloadVideos(const char* groupWord) {
    fen::bridge::request("download", groupWord);
}

void openURLJNI(const char* address) {
    fen::bridge::request("url", address);
}

bool isNetworkAvailableJNI() {
    const auto& ask = fen::bridge::queries().networkAvailable;
    return ask ? ask() : false;
}

int getPackageVersionCodeJNI() {
    const auto& ask = fen::bridge::queries().versionCode;
    return ask ? ask() : 0;
}
