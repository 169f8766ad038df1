#pragma once

#include <functional>

namespace fen::bridge {

// The host's side of the two queries. A host that cannot answer leaves them empty and
// the queries answer false and 0, as a missing host method would.
struct HostQueries {
    std::function<bool()> networkAvailable;
    std::function<int()> versionCode;
};
void setHostQueries(HostQueries queries);

}  // namespace fen::bridge

// The six calls the game makes into the host application. The desktop host records the
// four requests in its log ("analytics NAME", "video NAME", "download WORD", "url ADDRESS").
// A null argument is ignored rather than passed on.
void openFlueeyJNI(const char* eventName);
void openVideoJNI(const char* videoName);
void downloadVideos(const char* groupWord);
void openURLJNI(const char* address);
bool isNetworkAvailableJNI();
int getPackageVersionCodeJNI();
