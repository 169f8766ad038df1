/*
 * Serves the game's host calls through callbacks kept in one function-local HostServices. The four
 * requests share a single path, while the two queries ask their callback directly. setHostServices
 * replaces the whole set, so a callback missing from the new one is dropped.
 */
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

// The member pointer selects the callback to run. It is tested first because calling an empty
// std::function throws.
void request(const char* kind, Service service, const char* argument) {
    if (!argument) return;
    fen::hostEvent(kind, argument);
    if (const auto& serve = services().*service) serve(argument);
}
}  // namespace

void setHostServices(HostServices s) {
    services() = std::move(s);
}

void openFlueeyJNI(const char* eventName) {
    request("analytics", &HostServices::analyticsEvent, eventName);
}

void openVideoJNI(const char* videoName) {
    request("video", &HostServices::playVideo, videoName);
}

void downloadVideos(const char* groupWord) {
    request("download", &HostServices::downloadVideos, groupWord);
}

void openURLJNI(const char* address) {
    request("url", &HostServices::openURL, address);
}

bool isNetworkAvailableJNI() {
    const auto& ask = services().networkAvailable;
    return ask ? ask() : false;
}

int getPackageVersionCodeJNI() {
    const auto& ask = services().versionCode;
    return ask ? ask() : 0;
}

}  // namespace fen::bridge
