#pragma once

#include <functional>

namespace fen::bridge {

// What a desktop host answers to the six calls (the phone's host activity answers them over
// JNI instead, see java_host.h). Every request is first written to the host log
// ("analytics NAME", "video NAME", "download WORD", "url ADDRESS"); a service left empty does
// nothing more, and an empty query answers false or 0, as a missing host method would.
struct HostServices {
    std::function<void(const char* eventName)> analyticsEvent;
    std::function<void(const char* videoName)> playVideo;
    std::function<void(const char* groupWord)> downloadVideos;
    std::function<void(const char* address)> openURL;
    std::function<bool()> networkAvailable;
    std::function<int()> versionCode;
};
void setHostServices(HostServices services);

// The six calls the game makes into the host application. A null argument is ignored
// rather than passed on.
void openFlueeyJNI(const char* eventName);
void openVideoJNI(const char* videoName);
void downloadVideos(const char* groupWord);
void openURLJNI(const char* address);
bool isNetworkAvailableJNI();
int getPackageVersionCodeJNI();

}  // namespace fen::bridge
