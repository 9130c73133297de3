#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/render/draw_list.h"
#include "platform/render/fwd.h"

namespace VRK {

struct ScreenOptions {
    std::string title = "Varnek";
    Vector2Int size{1280, 800};
    /// Draws as ever, but shows no window and needs no display.
    bool isOffscreen = false;
};

/// What has been drawn, and what the GPU holds.
struct RenderStats {
    int framesDrawn = 0;
    int framesSkipped = 0;

    /// Of the last frame that was drawn.
    int drawCalls = 0;
    int triangles = 0;
    /// Of those, the triangles of closed surfaces drawn from both sides, whose backs were left out.
    int frontsOnlyTriangles = 0;
    int multisampledPixels = 0;
    /// Times that a software driver was handed a batch of triangles to draw before the frame's end.
    int batchesFlushed = 0;
    /// Where it differs from the one before: the rest was kept.
    int redrawnPixels = 0;
    /// Of the last picture shown in a window: those sent to it, the rest staying as they were.
    int shownPixels = 0;
    /// What presenting it took this thread, which is the renderer's part of the frame.
    double presentSeconds = 0;
    /// Times that a software driver was made to let go of what its scenes held, since the screen was made.
    int driverScenesEmptied = 0;

    int meshes = 0;
    int textures = 0;
    int programs = 0;
};

/// The window and the picture in it. Sizes are in pixels, from the bottom left. It owns every GL object, so meshes,
/// textures and scenes may outlive it or go first. For the main thread only.
class Screen : public Owner {
public:
    /// A screen that has a size but no window and no GL: it draws nothing, and its pictures are black.
    Screen();
    /// Throws an `Error` that a user can act on when there is no display or no OpenGL ES 3.0.
    explicit Screen(const ScreenOptions& options);
    ~Screen() override;

    Event<Vector2Int> Resized;
    /// The picture is about to be read: the last moment for presenting one.
    Event<> Reading;

    bool CanDraw() const { return _compositor != nullptr; }
    /// False offscreen.
    bool HasWindow() const;

    Vector2Int Size() const { return _size; }
    void Resize(Vector2Int size);
    /// Takes on the size that the user has given the window. To be called once a frame, after the window's events.
    void FollowWindow();
    /// Converts a position in the window's events, which counts points from the top left.
    Vector2 FromWindowPoint(Vector2 point) const;

    /// Of the display; 96, a desktop's usual, where it does not say or there is no window.
    float DotsPerInch() const;

    /// The part that no notch or system bar covers.
    Rect SafeArea() const;
    /// Left, bottom, right and top.
    void SetSafeInsets(Vector4 insets) { _safeInsets = insets; }

    void SetTitle(const std::string& title);
    bool IsFullScreen() const { return _isFullScreen; }
    void SetFullScreen(bool isFullScreen);
    /// Keeps the display from sleeping, or lets it sleep again as the desktop says.
    void SetKeptAwake(bool isKeptAwake);
    bool IsKeptAwake() const { return _isKeptAwake; }

    /// Takes the colour out of everything, the UI included.
    bool IsGrayscale() const { return _isGrayscale; }
    void SetGrayscale(bool isGrayscale) { _isGrayscale = isGrayscale; }

    /// Draws the views over each other and shows the result. False when it would be the same as the last: then nothing
    /// is drawn, and nothing waits for the display. False too while the new picture is held back.
    bool Present(std::vector<View> views);
    /// Whether the last picture stays on while the driver gets ready for the new one, a piece a frame, so that no
    /// frame takes long: the frames must go on until it shows. A picture read is drawn whole at once.
    bool IsWaiting() const;
    /// Draws a view into a texture, at once. Like a frame, it is skipped when it would change nothing.
    void DrawInto(const std::shared_ptr<RenderTexture>& target, View view);
    /// The same for views drawn one over the other.
    void DrawInto(const std::shared_ptr<RenderTexture>& target, std::vector<View> views);

    /// Returns once the GPU has drawn all that it was given, so that a frame can be timed whole.
    void Finish();

    /// What was presented last.
    Picture ReadPicture();
    Picture ReadPicture(const std::shared_ptr<RenderTexture>& texture);

    RenderStats Stats() const;

private:
    Gl::Painter& CurrentPainter();
    void TakeSize(Vector2Int size);
    /// Puts the picture in the window: only the part that changed where the window shows the picture before it.
    void Show(bool isExposed);

    Vector2Int _size = ScreenOptions().size;
    double _presentSeconds = 0;
    /// The picture that the window shows, as the compositor counts them, and its size; whether the window's back
    /// buffer holds it too.
    int _shownPicture = -1;
    Vector2Int _shownSize;
    bool _isBackKept = false;
    int _shownPixels = 0;
    Vector4 _safeInsets;
    bool _isKeptAwake = false;
    bool _isFullScreen = false;
    bool _isGrayscale = false;
    std::unique_ptr<Gl::Window> _window;
    std::unique_ptr<Gl::Compositor> _compositor;
};

} // namespace VRK
