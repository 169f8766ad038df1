#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/host_log.h"
#include "core/app_delegate.h"
#include "platform/base/geometry.h"
#include "platform/input/touch.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace fen {
class Surface;
class Scene;
}  // namespace fen

namespace fen::app {

// The desktop host: window or off-screen surface, the frame loop, input, the lifecycle
// call-ins and the host log. One per process.
class Host {
  public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the store, the surface and the audio, then launches the game. On failure
    // `error` says why and nothing should be run.
    bool start(std::string& error);
    // The exit status for a failed start: kInUse when another copy holds the data folder.
    static constexpr int kInUse = 3;
    int failureStatus() const { return failureStatus_; }
    // Plays until the game ends or the window is closed (no script). Returns the status.
    int runFrameLoop();

    // --- what scripts and benchmarks drive ----------------------------------------------
    // Advances n frames of 1/60 s; in the background the frame loop stands still and
    // nothing advances. Stops early once the program should end.
    void advanceFrames(int n);
    // Draws the current frame (off-screen, or the window and shows it).
    void drawFrame();
    bool saveShot(const std::string& path);
    void touchDown(int id, Vec2 point);
    void touchMove(int id, Vec2 point);
    void touchUp(int id, Vec2 point);
    bool isTouchDown(int id) const { return touches_.count(id) != 0; }
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    // The game ended the director or the window was closed.
    bool shouldQuit() const;
    Scene* runningScene() const;
    const HostLog& hostLog() const { return log_; }
    bool isHeadless() const { return headless_; }

    // The resource folder used when none is named.
    static std::filesystem::path defaultResources();

  private:
    void pumpEvents();
    void handleEvent(const SDL_Event& e);
    void frame();
    void showSaveNotice();
    bool lockDataDir(const std::filesystem::path& dir);
    Vec2 windowToDesign(float x, float y) const;

    HostOptions options_;
    bool headless_;
    HostLog log_;
    core::AppDelegate delegate_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Surface> surface_;
    std::map<int, Touch> touches_;      // fingers and the mouse that are down
    std::map<long long, int> fingers_;  // SDL finger -> touch id
    bool background_ = false;
    bool closed_ = false;
    bool sdlStarted_ = false;
    int lockFd_ = -1;
    int failureStatus_ = 2;
    bool started_ = false;
};

}  // namespace fen::app
