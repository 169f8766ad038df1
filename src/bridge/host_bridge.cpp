#include "bridge/host_bridge.h"

#include <utility>

#include "platform/base/log.h"

namespace fen::bridge {

namespace {
HostServices& services() {
    static HostServices s;
    return s;
}

using Service = std::function<void(const char*)> HostServices::*;

void request(const char* kind, Service service, const char* argument) {
    if (!argument) return;
    fen::hostEvent(kind, argument);
    if (const auto& serve = services().*service) serve(argument);
}
}  // namespace

void setHostServices(HostServices s) {
    services() = std::move(s);
}

}  // namespace fen::bridge

using fen::bridge::HostServices;

void openFlueeyJNI(const char* eventName) {
    fen::bridge::request("analytics", &HostServices::analyticsEvent, eventName);
}

void openVideoJNI(const char* videoName) {
    fen::bridge::request("video", &HostServices::playVideo, videoName);
}

void downloadVideos(const char* groupWord) {
    fen::bridge::request("download", &HostServices::downloadVideos, groupWord);
}

void openURLJNI(const char* address) {
    fen::bridge::request("url", &HostServices::openURL, address);
}

bool isNetworkAvailableJNI() {
    const auto& ask = fen::bridge::services().networkAvailable;
    return ask ? ask() : false;
}

int getPackageVersionCodeJNI() {
    const auto& ask = fen::bridge::services().versionCode;
    return ask ? ask() : 0;
}
