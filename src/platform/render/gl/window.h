#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "platform/render/screen.h"

struct SDL_Window;
union SDL_Event;

namespace VRK::Gl {

/// An SDL window with an OpenGL ES 3.0 context.
class Window {
public:
    explicit Window(const ScreenOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool IsOffscreen() const { return _isOffscreen; }
    /// A process may hold several screens, so this comes before every use of GL.
    void MakeCurrent();
    void Swap();
    /// Whether the window can be sent a part of its back buffer, which then keeps all its pixels: GLX with Mesa's
    /// copy of a sub-buffer. A software driver sends the display each pixel shown.
    bool CanShowPart() const { return _copySubBuffer != nullptr; }
    /// Shows that part of the back buffer, from the bottom left, and leaves the back buffer as it is. Unlike a swap,
    /// it leaves the driver's buffers at their size when the window takes a new one.
    void ShowPart(const PixelRect& area);
    /// Whether the desktop has asked for the picture again since the last call.
    bool TakeExposure() { return _isExposed.exchange(false); }

    Vector2Int PixelSize() const;
    Vector2 PixelsPerPoint() const;
    /// Of the display that holds the window; none when it does not say.
    std::optional<float> DotsPerInch() const;
    void Resize(Vector2Int pixels);
    void SetTitle(const std::string& title);
    void SetFullScreen(bool isFullScreen);
    void SetKeptAwake(bool isKeptAwake);

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    static int Watch(void* window, SDL_Event* event);

    bool _isOffscreen;
    /// GLX's display and drawable, and `glXCopySubBufferMESA`; null where there is none.
    void* _display = nullptr;
    unsigned long _drawable = 0;
    void (*_copySubBuffer)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    std::atomic<bool> _isExposed = false;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace VRK::Gl
