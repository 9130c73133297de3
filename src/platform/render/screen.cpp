/*
 * Ties a window to a compositor: `Present` has the compositor make the picture from the views, and
 * `Show` copies it to the window, in part where it can. Without a compositor the drawing calls
 * return early and pictures read are black. GL work needs the window's context to be current,
 * which `CurrentPainter` sees to before handing out the painter. Size changes all pass through
 * `TakeSize`, which announces them.
 */
#include "platform/render/screen.h"

#include <chrono>

#include "platform/base/error.h"
#include "platform/render/gl/compositor.h"
#include "platform/render/gl/window.h"

namespace VRK {
namespace {

Vector2Int Checked(Vector2Int size) {
    // The sides are tested before the product, so the multiplication only gets positive sides of
    // at most `MaxSide`.
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > Picture::MaxSide ||
        size.x * size.y > Picture::MaxPixels) {
        throw Error("A screen cannot be {}x{} pixels", size.x, size.y);
    }
    return size;
}

void MakeOpaque(Picture& picture) {
    const auto bytes = picture.Pixels();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
}

// Divides the colour by its alpha, rounding to the nearest: a channel of 64 at alpha 128 becomes
// (16320 + 64) / 128 = 128. Alpha 0 is skipped as it cannot divide, and 255 as it would change
// nothing. The cap at 255 is for a channel greater than its alpha.
void Unpremultiply(Picture& picture) {
    const auto bytes = picture.Pixels();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : bytes.subspan(pixel, 3))
            channel = std::min(255, (channel * 255 + alpha / 2) / alpha);
    }
}

} // namespace

Screen::Screen() = default;

Screen::Screen(const ScreenOptions& options)
    : _size(Checked(options.size)),
      _window(std::make_unique<Gl::Window>(options)),
      _compositor(std::make_unique<Gl::Compositor>()) {
    FollowWindow();
}

Screen::~Screen() {
    // `_compositor` is declared after `_window` and so is destroyed first. Its GL objects need
    // this context to be current when they go.
    if (_window) _window->MakeCurrent();
}

void Screen::Resize(Vector2Int size) {
    if (!HasWindow()) return TakeSize(Checked(size));

    _window->Resize(Checked(size));
    // Reads the size back from the window, which may not have taken exactly the one asked for.
    FollowWindow();
}

void Screen::FollowWindow() {
    if (HasWindow()) TakeSize(_window->PixelSize());
}

Vector2 Screen::FromWindowPoint(Vector2 point) const {
    const Vector2 pixel = HasWindow() ? point * _window->PixelsPerPoint() : point;
    // Flips the y axis: at a height of 800 and 2 pixels per point, the point (10, 30) becomes (20,
    // 60) and then (20, 740).
    return {pixel.x, static_cast<float>(_size.y) - pixel.y};
}

Rect Screen::SafeArea() const {
    // The first two insets move the bottom left corner in, the last two the top right: insets of
    // (0, 20, 0, 40) on 1280x800 leave (0, 20) to (1280, 760).
    return Rect::FromCorners({_safeInsets.x, _safeInsets.y}, Vector2(_size) - Vector2(_safeInsets.z, _safeInsets.w));
}

void Screen::SetTitle(const std::string& title) {
    if (HasWindow()) _window->SetTitle(title);
}

void Screen::SetFullScreen(bool isFullScreen) {
    _isFullScreen = isFullScreen;
    if (HasWindow()) _window->SetFullScreen(isFullScreen);
}

void Screen::SetKeptAwake(bool isKeptAwake) {
    _isKeptAwake = isKeptAwake;
    if (HasWindow()) _window->SetKeptAwake(isKeptAwake);
}

bool Screen::Present(std::vector<View> views) {
    if (!CanDraw()) return false;

    const auto start = std::chrono::steady_clock::now();
    Gl::Painter& painter = CurrentPainter();
    // Before the picture, which may then find them there.
    _compositor->SendAhead();
    const bool isNew = _compositor->Compose(std::move(views), _size, _isGrayscale);
    painter.Sweep();
    // The exposure is taken at each call, whether or not there is anything to show. An exposed
    // window gets its picture again even when that has not changed.
    if (const bool isExposed = _window->TakeExposure(); HasWindow() && (isNew || isExposed)) Show(isExposed);
    // A frame at rest has time to spare.
    if (!isNew && !_compositor->IsWaiting()) _compositor->WarmUp();
    if (isNew && !_compositor->IsWaiting()) _compositor->MakeDraftsAhead();
    if (isNew) _presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return isNew;
}

void Screen::DrawInto(const std::shared_ptr<RenderTexture>& target, View view) {
    std::vector<View> views;
    views.push_back(std::move(view));
    DrawInto(target, std::move(views));
}

void Screen::DrawInto(const std::shared_ptr<RenderTexture>& target, std::vector<View> views) {
    std::erase_if(views, [](const View& view) { return view.viewport.IsEmpty(); });
    if (!CanDraw() || views.empty()) return;

    _window->MakeCurrent();
    _compositor->DrawInto(target, std::move(views));
}

bool Screen::IsWaiting() const {
    return CanDraw() && _compositor->IsWaiting();
}

Picture Screen::ReadPicture() {
    // Comes first because a paused `Rendering` draws its frame in answer to this event, and the
    // result read below should include it.
    Reading.Fire();
    if (!CanDraw() || !_compositor->Result()) return {_size, Color::Black};
    // Called for making the context current, which `Complete` needs in order to draw.
    CurrentPainter();
    _compositor->Complete();

    Picture picture = CurrentPainter().Read(_compositor->Result());
    MakeOpaque(picture);
    return picture;
}

Picture Screen::ReadPicture(const std::shared_ptr<RenderTexture>& texture) {
    if (!CanDraw()) return {texture->Size(), Color::Black};

    Picture picture = CurrentPainter().Read(texture);
    Unpremultiply(picture);
    return picture;
}

void Screen::Finish() {
    if (CanDraw()) CurrentPainter().Finish();
}

RenderStats Screen::Stats() const {
    if (!CanDraw()) return {};
    RenderStats stats = _compositor->Stats();
    stats.presentSeconds = _presentSeconds;
    stats.shownPixels = _shownPixels;
    return stats;
}

float Screen::DotsPerInch() const {
    constexpr float DesktopDotsPerInch = 96;
    const auto dots = HasWindow() ? _window->DotsPerInch() : std::nullopt;
    return dots.value_or(DesktopDotsPerInch);
}

bool Screen::HasWindow() const {
    return _window && !_window->IsOffscreen();
}

Gl::Painter& Screen::CurrentPainter() {
    _window->MakeCurrent();
    return _compositor->GetPainter();
}

void Screen::Show(bool isExposed) {
    Gl::Painter& painter = _compositor->GetPainter();
    const int picture = _compositor->FramesDrawn();
    const Vector2Int size = _window->PixelSize();
    // A picture drawn meanwhile, as one that was read, never reached the window.
    const bool isNext = !isExposed && picture == _shownPicture + 1 && size == _shownSize && size == _size;
    std::optional<PixelRect> part = isNext ? _compositor->LastChange() : std::nullopt;
    if (part) part = part->Intersection({0, 0, size.x, size.y});
    if (part && _window->CanShowPart()) {
        // After a swap the back buffer may hold anything.
        if (_isBackKept) painter.SetClip(part);
        painter.Copy(_compositor->Result(), nullptr);
        painter.SetClip(std::nullopt);
        if (!part->IsEmpty()) _window->ShowPart(*part);
        _isBackKept = true;
        _shownPixels = part->IsEmpty() ? 0 : part->width * part->height;
    } else {
        // The driver's buffers take on the window's new size at a swap. The back buffer still holds the picture that
        // the window showed, so that is what this one shows.
        if (_isBackKept && size != _shownSize) _window->Swap();
        painter.Copy(_compositor->Result(), nullptr);
        _window->Swap();
        _isBackKept = false;
        _shownPixels = size.x * size.y;
    }
    _shownPicture = picture;
    _shownSize = size;
}

void Screen::TakeSize(Vector2Int size) {
    // The new size is stored before the event fires, so handlers that ask for `Size` get it. An
    // unchanged size fires nothing.
    if (std::exchange(_size, size) != size) Resized.FireGuarded(size);
}

} // namespace VRK
