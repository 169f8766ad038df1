/*
 * Runs the game as a desktop program, in a window or off screen. Start-up goes from the resource
 * folder and the locked data folder to the settings store, the host callbacks, the drawing surface
 * and sound, and ends by handing over to the launch handler. After that each frame ticks the
 * director by a fixed step and moves the clock on by the same amount, while SDL events become
 * touches, text input and background changes. The destructor takes it all down in an order that
 * depends on who uses what.
 */
#include "app/host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/desktop_services.h"
#include "app/game_scenes.h"
#include "core/launch_options.h"
#include "platform/audio/audio.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/input/text_input.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/scene/node.h"
#include "platform/store/settings_store.h"
#include "platform/text/label.h"

namespace fen::app {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kDefaultWidth = 1024, kDefaultHeight = 600;
// A seeded run's clock starts at 2024-01-01 00:00 UTC, moved on by the seed so that
// games seeding from the time still differ between seeds.
constexpr double kFixedEpoch = 1704067200.0;
// The mouse holds id 0 and fingers count up from 10, so a click and a finger can be down together
// without sharing an entry in the touch map.
constexpr int kMouseTouch = 0;
constexpr int kFirstFingerTouch = 10;
// The strip that tells the player the store cannot keep anything; above every game layer.
constexpr int kSaveNoticeTag = 0x5A7E;
constexpr int kSaveNoticeZ = 1 << 20;
constexpr const char* kSaveNoticeText =
    "Progress cannot be saved: the computer's disk is full or cannot be written to.";

// Where the store lives unless --data-dir says otherwise: the platform's folder for the
// user's application data, else the XDG one, else the working folder.
std::filesystem::path defaultDataDir() {
    // SDL hands over ownership of this string, so it is copied into a path and then freed.
    if (char* pref = SDL_GetPrefPath("Fennora", "fennora")) {
        std::filesystem::path dir(pref);
        SDL_free(pref);
        return dir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "fennora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "fennora";
    return std::filesystem::current_path();
}

}  // namespace

// headless_ is worked out from the member, since the parameter has been moved from by then. This
// needs options_ to be declared before headless_ in the class, because members are initialised in
// declaration order.
Host::Host(HostOptions options)
    : options_(std::move(options)), headless_(options_.runsHeadless()) {}

// Returns false only when another holder has the lock. If the file cannot be opened, or locking
// fails for some other reason, the program carries on without a lock.
bool Host::lockDataDir(const std::filesystem::path& dir) {
    const std::string file = (dir / "fennora.lock").string();
    // The descriptor stays open for the life of the host, because closing it gives up the flock.
    // The file itself may remain on disk; its existence alone means nothing.
    lockFd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder we may not write to cannot take a second copy's writes either.
    if (lockFd_ < 0) lockFd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd_ < 0) return true;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    // Read before close(), which may change errno.
    const bool held = errno == EWOULDBLOCK;
    ::close(lockFd_);
    // Marks the descriptor as gone so that the destructor does not close it a second time.
    lockFd_ = -1;
    return !held;
}

// Also runs after a start() that failed halfway, so the window, renderer, SDL and lock are each
// released only if they were obtained.
Host::~Host() {
    // The event sink holds a pointer to this host, so it is detached before the members it writes
    // to are destroyed.
    bridge::setHostServices({});
    setHostEventSink({});
    Director::instance().reset();
    // Textures belong to the renderer and must go before it does.
    SpriteFrameCache::shared().removeAllSpriteFrames();
    TextureCache::shared().removeAll();
    // The window's surface was made from the renderer and the window, so it goes before both.
    surface_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    Audio::shared().shutdown();
    SettingsStore::shared().close();
    TextInput::instance().onActiveChanged = nullptr;
    if (sdlStarted_) SDL_Quit();
    // Released last: the store is closed and flushed by now.
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::filesystem::path Host::defaultResources() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "resources";
        SDL_free(base);
        std::error_code ec;
        // The error_code form returns false for a folder that cannot be examined instead of
        // throwing.
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return FENNORA_RESOURCE_DIR;
}

// On failure `error` holds the message and whatever was already set up stays for the destructor.
// The order matters: the lock comes before the store is opened, and the surface and scenes are
// ready before the launch handler runs.
bool Host::start(std::string& error) {
    std::error_code ec;
    const std::filesystem::path resources =
        options_.resources ? *options_.resources : defaultResources();
    // A folder named by the user must exist; a missing default folder is only logged.
    if (!std::filesystem::is_directory(resources, ec)) {
        if (options_.resources) {
            error = "resource folder '" + resources.string() + "' does not exist";
            return false;
        }
        log("resource folder %s does not exist; pictures will be placeholders",
            resources.string().c_str());
    }
    Files::shared().setRoot(resources);

    const std::filesystem::path dataDir = options_.dataDir ? *options_.dataDir : defaultDataDir();
    // Two copies on one folder would each keep their own view and overwrite the other's
    // profiles: the second one leaves before it reads or writes anything.
    std::filesystem::create_directories(dataDir, ec);
    // An error from creating the folder is not tested above: if the folder is missing, the lock
    // file cannot be opened either and lockDataDir lets the start go on.
    if (!lockDataDir(dataDir)) {
        error = "another copy of Fennora is already using the data folder " + dataDir.string() +
                "; close it first";
        failureStatus_ = kInUse;
        return false;
    }
    SettingsStore::shared().openInDirectory(dataDir);

    if (options_.seed) {
        srand48(*options_.seed);
        // The remainder keeps the shift below a million seconds, about eleven and a half days:
        // seed 1234567 moves the clock by 234567 s. Seeds 1 and 1000001 share a start time but
        // still seed srand48 differently.
        Clock::fix(kFixedEpoch + static_cast<double>(*options_.seed % 1000000));
    }
    core::LaunchOptions::shared().groupOverride = options_.group;
    core::LaunchOptions::shared().dashboardOverride = options_.dashboard;

    setHostEventSink(
        [this](std::string_view kind, std::string_view arg) { log_.record(kind, arg); });
    bridge::setHostServices(desktopServices({.dataDir = dataDir,
                                             .headless = headless_,
                                             .network = options_.network,
                                             .versionCode = versionCodeOf(FENNORA_VERSION)}));

    const int width = options_.hasSize() ? options_.width : kDefaultWidth;
    const int height = options_.hasSize() ? options_.height : kDefaultHeight;
    if (headless_) {
        // This path makes no SDL_Init call, so sdlStarted_ stays false and no window events are
        // pumped.
        surface_ = Surface::createOffscreen(width, height, core::AppDelegate::kDesignSize);
        if (!surface_) {
            error = "cannot create the off-screen surface";
            return false;
        }
    } else {
        // Touches arrive as finger events; the mouse copies SDL makes of them would double them.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start the video system (") + SDL_GetError() +
                    "); use --headless to run without a window";
            return false;
        }
        sdlStarted_ = true;
        // With no display SDL falls back to a driver that draws nowhere, and the game would
        // run unseen for good; only a test that asks for such a driver gets one.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (driver &&
            (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy" ||
             std::string_view(driver) == "evdev") &&
            !(asked && std::string_view(asked) == driver)) {
            error = "no display to open a window on; use --headless to run without one";
            return false;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Fennora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags);
        if (!window_) {
            error = std::string("cannot open the window: ") + SDL_GetError();
            return false;
        }
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Second try without hardware acceleration or vsync; the frame loop's own pacing then sets
        // the speed.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = std::string("cannot create a renderer: ") + SDL_GetError();
            return false;
        }
        surface_ = Surface::forWindow(window_, renderer_, core::AppDelegate::kDesignSize);
        // Keeps SDL's text input on only while a field is being edited. The handler captures
        // nothing, but it calls SDL, so the destructor clears it before SDL_Quit.
        TextInput::instance().onActiveChanged = [](bool active) {
            if (active)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        };
        SDL_StopTextInput();
    }
    surface_->makeCurrent();
    Audio::shared().start(headless_ ? Audio::Output::Silent : Audio::Output::Device);

    registerGameScenes();
    started_ = true;
    // The launch handler is given the surface's real pixel size, which on a high-density display
    // can be larger than the window size asked for.
    delegate_.applicationDidFinishLaunching(
        {static_cast<float>(surface_->pixelWidth()), static_cast<float>(surface_->pixelHeight())});
    return true;
}

bool Host::shouldQuit() const {
    return closed_ || Director::instance().hasEnded();
}

Scene* Host::runningScene() const {
    return Director::instance().runningScene();
}

// Every step is 1/60 s however long the last frame really took, so a slow machine slows the game
// down instead of skipping. The notice comes last and thus looks at the scene that is running
// after the tick.
void Host::frame() {
    Director& director = Director::instance();
    if (!director.isAnimating()) return;
    director.tick(kFrameSeconds);
    Clock::advance(kFrameSeconds);
    showSaveNotice();
}

// Each new scene gets the notice again while the store cannot save, and loses it once it can.
void Host::showSaveNotice() {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    // The strip is looked up by tag in the running scene rather than remembered, so no pointer to
    // a strip can outlive its scene.
    Node* shown = scene->getChildByTag(kSaveNoticeTag);
    const bool failing = SettingsStore::shared().cannotSave();
    if (shown && !failing) scene->removeChildByTag(kSaveNoticeTag);
    // Goes on only when saving fails and this scene has no strip yet, so the strip is not added
    // again on each frame.
    if (shown || !failing) return;
    const Size design = core::AppDelegate::kDesignSize;
    auto strip = std::make_shared<LayerColor>(Color4{255, 244, 200, 235}, Size{design.width, 34});
    strip->setPosition(0, design.height - 34);
    auto text = Label::create(kSaveNoticeText, "Arial", 17, Size{design.width - 20, 34});
    text->setColor({150, 30, 20});
    // Half of the strip's 34 units, which centres the text in it.
    text->setPosition(design.width / 2, 17);
    strip->addChild(text);
    scene->addChild(strip, kSaveNoticeZ, kSaveNoticeTag);
}

// Counts turns, not game steps: a turn spent in the background or with the director stopped is
// used up without a tick. With n = 60 and 20 such turns, the game moves 40 frames. Zero frames
// still handles waiting window events.
void Host::advanceFrames(int n) {
    for (int i = 0; i < n && !shouldQuit(); ++i) {
        pumpEvents();
        if (background_ || !Director::instance().isAnimating()) continue;
        frame();
        // A window shows every frame; headless draws only for a screenshot.
        if (!headless_) drawFrame();
    }
    if (n == 0) pumpEvents();
}

void Host::drawFrame() {
    Director::instance().draw(surface_->context());
    surface_->present();
}

// Draws afresh, since headless frames are not drawn as they go. The picture is saved before
// present(), because SDL does not promise the back buffer's contents afterwards.
bool Host::saveShot(const std::string& path) {
    Director::instance().draw(surface_->context());
    const bool ok = surface_->savePNG(path);
    surface_->present();
    return ok;
}

// Headless runs go as fast as they can in batches of 60. With a window, each frame has a due time
// on the performance counter, and the loop sleeps until it comes.
int Host::runFrameLoop() {
    Director& director = Director::instance();
    if (headless_) {
        while (!shouldQuit()) advanceFrames(60);
        return 0;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // Rounded down to whole ticks: a counter of 1,000,000,000 a second gives 16,666,666 ticks a
    // frame.
    const Uint64 frameTicks = frequency / 60;
    Uint64 nextFrame = SDL_GetPerformanceCounter();
    while (!shouldQuit()) {
        if (background_ || !director.isAnimating()) {
            SDL_Event e;
            // While paused the loop sleeps until an event comes or 100 ms pass, instead of
            // spinning. The event it returns is already off the queue, so it must be handled here;
            // pumpEvents takes the rest.
            if (SDL_WaitEventTimeout(&e, 100)) handleEvent(e);
            pumpEvents();
            // Restarts the schedule, so that time spent paused does not count as being late.
            nextFrame = SDL_GetPerformanceCounter();
            continue;
        }
        pumpEvents();
        frame();
        drawFrame();
        // Vsync paces most displays; this keeps the game at 60 on faster ones and without it.
        nextFrame += frameTicks;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The counters are unsigned, so each subtraction is made only after the comparison shows
        // which one is larger.
        if (now < nextFrame) {
            // Milliseconds are rounded down: with 5.5 ms left it asks for 5. Because the due time
            // advances by a fixed amount, the leftover does not add up from frame to frame.
            SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / frequency));
        } else if (now - nextFrame > frequency / 4) {
            // Applies beyond a quarter of a second, or 15 frames; smaller delays are made up by
            // running the next frames without a sleep.
            nextFrame = now;  // fell far behind (a stall): do not race to catch up
        }
    }
    return 0;
}

void Host::enterBackground() {
    // Minimising and the system's own background event may both arrive for one change; the flag
    // lets the delegate hear of it once.
    if (background_) return;
    background_ = true;
    delegate_.applicationDidEnterBackground();
}

void Host::enterForeground() {
    if (!background_) return;
    background_ = false;
    delegate_.applicationWillEnterForeground();
}

void Host::touchDown(int id, Vec2 point) {
    // A second press without a release first ends the old touch where it last was, so each
    // touchBegan for an id is matched by a touchEnded before the next.
    if (touches_.count(id)) touchUp(id, touches_[id].location);
    Touch t{id, point, point, point};
    touches_[id] = t;
    Director::instance().touchBegan(t);
}

void Host::touchMove(int id, Vec2 point) {
    auto it = touches_.find(id);
    // Mouse motion arrives with no button held too; without a stored touch it is ignored.
    if (it == touches_.end()) return;
    Touch& t = it->second;
    t.previous = t.location;
    t.location = point;
    Director::instance().touchMoved(t);
}

void Host::touchUp(int id, Vec2 point) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Copied because the erase below invalidates the iterator. The entry is gone before the
    // director is told, so code reached from there already sees the id as free.
    Touch t = it->second;
    touches_.erase(it);
    t.previous = t.location;
    t.location = point;
    Director::instance().touchEnded(t);
}

// Scales window coordinates, as SDL mouse events carry them, to the design size and turns the
// vertical axis over: y = 0 at the top of the window becomes the design height. The lower bound of
// 1 avoids dividing by zero.
Vec2 Host::windowToDesign(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const Size design = core::AppDelegate::kDesignSize;
    return {x * design.width / static_cast<float>(std::max(1, w)),
            design.height - y * design.height / static_cast<float>(std::max(1, h))};
}

void Host::pumpEvents() {
    if (headless_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

// Translates one SDL event. Mouse and finger positions are both brought to design coordinates with
// the origin at the bottom left before they reach the touch methods.
void Host::handleEvent(const SDL_Event& e) {
    const Size design = core::AppDelegate::kDesignSize;
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                enterBackground();
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                enterForeground();
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Director::instance().setWindowPixels({static_cast<float>(surface_->pixelWidth()),
                                                      static_cast<float>(surface_->pixelHeight())});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Events that SDL derives from a touch are left out, since the finger events below
            // already report it, and only the left button presses.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                touchDown(kMouseTouch, windowToDesign(static_cast<float>(e.button.x),
                                                      static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                touchMove(kMouseTouch, windowToDesign(static_cast<float>(e.motion.x),
                                                      static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                touchUp(kMouseTouch, windowToDesign(static_cast<float>(e.button.x),
                                                    static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, top-left origin.
            const Vec2 p{e.tfinger.x * design.width, (1.0f - e.tfinger.y) * design.height};
            const long long finger = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                int id = kFirstFingerTouch;
                // Takes one more than the highest id in use, so ids of fingers still down are not
                // handed out twice. With 10 lifted and 11 still down the next finger gets 12; once
                // all are up, counting starts at 10 again.
                for (const auto& [f, used] : fingers_) id = std::max(id, used + 1);
                fingers_[finger] = id;
                touchDown(id, p);
            } else if (auto it = fingers_.find(finger); it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    touchMove(it->second, p);
                } else {
                    touchUp(it->second, p);
                    // Erased after touchUp, which still reads the id through this iterator.
                    fingers_.erase(it);
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters arrive here as finished UTF-8 text; the key events below serve only
            // backspace and Enter, which produce no text event.
            TextInput::instance().insertText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                TextInput::instance().deleteBackward();
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                TextInput::instance().confirm();
            break;
        default:
            break;
    }
}

}  // namespace fen::app
