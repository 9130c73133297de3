/*
 * Opens an SDL window with an OpenGL ES 3.0 context, or a hidden one for drawing off screen. The
 * constructor starts SDL's video, then opens the window, then creates the context; the class
 * declares those members in that order, so they are released in reverse. With the context current,
 * a visible window looks for a GLX call that copies part of the back buffer, which ShowPart uses
 * in place of a swap. An event watch records exposures in an atomic flag until TakeExposure clears
 * it.
 */
#include "platform/render/gl/window.h"

#include <algorithm>

#include <SDL.h>
#include <dlfcn.h>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/render/gl/software_driver.h"

namespace VRK::Gl {
namespace {

constexpr Vector2Int SmallestWindow{320, 320};

[[noreturn]] void FailForLackOfGl() {
    throw Error("No usable OpenGL ES 3.0 was found; install or update the graphics driver ({})", SDL_GetError());
}

/// With no display, SDL quietly falls back on a driver whose windows nobody can see.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that SDL_VIDEODRIVER names was asked for, so it does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Window* OpenWindow(const ScreenOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Pictures are drawn into textures, so a window that is never shown needs no room for them.
    const Vector2Int size = options.isOffscreen ? Vector2Int(1) : options.size;
    const Uint32 flags = options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | flags);
    if (!window) FailForLackOfGl();

    // The minimum never exceeds the size asked for: 200 by 600 gets a minimum of 200 by 320, and
    // the hidden window stays 1 by 1.
    const Vector2Int smallest = glm::min(SmallestWindow, size);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

/// GLX's own calls, found where SDL has loaded it, so that the program does not depend on it.
struct Glx {
    void* (*currentContext)() = nullptr;
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    int (*queryContext)(void* display, void* context, int attribute, int* value) = nullptr;
    const char* (*queryExtensions)(void* display, int screen) = nullptr;
    void* (*procAddress)(const unsigned char* name) = nullptr;
};

bool HasWord(const char* words, std::string_view word) {
    if (!words) return false;
    // Whole words are compared, since a plain text search would also find a longer extension name
    // that contains this one.
    const std::vector<std::string> all = Split(words, ' ');
    return std::ranges::find(all, word) != all.end();
}

/// Through the context that is current, if it is GLX's and has Mesa's copy of a sub-buffer.
template <typename CopySubBuffer>
CopySubBuffer FindCopySubBuffer(void*& display, unsigned long& drawable) {
    constexpr int ScreenAttribute = 0x800C; // GLX_SCREEN
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this never
    // brings GLX in by itself.
    void* library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return nullptr;
    Glx glx;
    const auto find = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        return call != nullptr;
    };
    CopySubBuffer copy = nullptr;
    if (find(glx.currentContext, "glXGetCurrentContext") && find(glx.currentDisplay, "glXGetCurrentDisplay") &&
        find(glx.currentDrawable, "glXGetCurrentDrawable") && find(glx.queryContext, "glXQueryContext") &&
        find(glx.queryExtensions, "glXQueryExtensionsString") && find(glx.procAddress, "glXGetProcAddressARB")) {
        // The library can be loaded while the current context is not GLX's; then display and
        // drawable become null and no copy is found.
        void* context = glx.currentContext();
        display = context ? glx.currentDisplay() : nullptr;
        drawable = context ? glx.currentDrawable() : 0;
        int screen = 0;
        // Zero is GLX's success. The extension is checked before the address is asked for, because
        // glXGetProcAddressARB may return an address even for a call that is not supported.
        if (display && drawable && glx.queryContext(display, context, ScreenAttribute, &screen) == 0 &&
            HasWord(glx.queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer")) {
            copy = reinterpret_cast<CopySubBuffer>(
                glx.procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        }
    }
    // Gives back only the reference that dlopen took above; the library stays loaded for whoever
    // had it before.
    dlclose(library);
    return copy;
}

} // namespace

Window::Video::Video(bool isOffscreen) {
    TuneAllocatorForSoftwareDriver();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns Ctrl+C into an event, which a program without a window may never read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // Only the override priority wins over an SDL_VIDEODRIVER set in the environment.
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint belongs to the whole process, so it is reset on success and failure alike, before a
    // later window chooses its driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasStarted) throw Error("There is no display to open a window on ({})", SDL_GetError());
    if (!isOffscreen && FellBackOnNoDisplay()) {
        // The destructor does not run for an object whose constructor throws, so the start is
        // undone here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    // SDL counts the starts of a subsystem, so video stops only when the last holder has quit.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const ScreenOptions& options)
    : _isOffscreen(options.isOffscreen),
      _video(options.isOffscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) FailForLackOfGl();

    KeepDriverLoaded();
    if (!_isOffscreen) {
        SDL_GL_SetSwapInterval(1);
        _copySubBuffer = FindCopySubBuffer<decltype(_copySubBuffer)>(_display, _drawable);
    }
    // This comes last: had a later step thrown, the destructor would not run and SDL would keep a
    // pointer to a dead window.
    SDL_AddEventWatch(Watch, this);
}

Window::~Window() {
    SDL_DelEventWatch(Watch, this);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::ShowPart(const PixelRect& area) {
    // After a swap the back buffer's contents are undefined, so a caller that counts on them has
    // to ask CanShowPart first.
    if (!_copySubBuffer) return Swap();
    _copySubBuffer(_display, _drawable, area.x, area.y, area.width, area.height);
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least one pixel each way, so PixelsPerPoint is never zero and Resize can divide by it.
    return glm::max(size, 1);
}

Vector2 Window::PixelsPerPoint() const {
    Vector2Int points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vector2(PixelSize()) / Vector2(glm::max(points, 1));
}

void Window::Resize(Vector2Int pixels) {
    // SDL takes window sizes in points: at 2 pixels per point, 1000 by 700 pixels become 500 by
    // 350 points.
    const Vector2Int points = glm::round(Vector2(pixels) / PixelsPerPoint());
    SDL_SetWindowSize(_window.get(), points.x, points.y);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window.get(), title.c_str());
}

void Window::SetKeptAwake(bool isKeptAwake) {
    if (isKeptAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::SetFullScreen(bool isFullScreen) {
    SDL_SetWindowFullscreen(_window.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// SDL may call this on whichever thread adds the event, so it does no more than set the atomic
// flag. SDL ignores what a watch returns.
int Window::Watch(void* window, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED) {
        static_cast<Window*>(window)->_isExposed = true;
    }
    return 0;
}

std::optional<float> Window::DotsPerInch() const {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0) return {};
    return diagonal;
}

} // namespace VRK::Gl
