#include "platform/render/gl/compositor.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>

#include "platform/render/gl/software_driver.h"

namespace VRK::Gl {
namespace {

const Target& Sized(Target& target, Vector2Int size) {
    if (!target || target->Size() != size) target = std::make_shared<RenderTexture>(size);
    return target;
}

std::vector<Stretch> PlanOf(const std::vector<View>& views, bool multisamples) {
    std::vector<Stretch> plan;
    for (const View& view : views) {
        if (!view.viewport.IsEmpty()) std::ranges::move(Plan(view, multisamples), std::back_inserter(plan));
    }
    return plan;
}

std::string FingerprintOf(std::span<const Stretch> stretches, Vector2Int size) {
    std::string fingerprint = fmt::format("{}x{}:", size.x, size.y);
    for (const Stretch& stretch : stretches) stretch.AddToFingerprint(fingerprint);
    return fingerprint;
}

/// Whether the calls draw more pixels than the whole picture has, which a copy of them would take.
bool IsDearerThanACopy(std::span<const Stretch> stretches, Vector2Int size) {
    std::int64_t pixels = 0;
    for (const Stretch& stretch : stretches) {
        for (const Call& call : stretch.calls) pixels += std::int64_t{call.area.width} * call.area.height;
    }
    return pixels > std::int64_t{size.x} * size.y;
}

/// What the driver is got ready with in a frame that holds its picture back. A software driver compiles a way of
/// drawing in 5 to 15 ms at a low load.
constexpr double ReadyingSeconds = 0.02;
/// Frames that a picture is held back at most, about a sixth of a second at the display's rate.
constexpr int MostFramesWaited = 10;
/// Of a first picture's multisampled calls and their resolve, what a software driver is given in a frame of its own:
/// 30 to 50 ms at a high load.
constexpr std::size_t PieceTriangles = 3 * SoftwareDriverBatch;

/// The least move on the screen, in pixels, that a picture shows.
constexpr float VisibleMove = 0.5f;

/// At most how many pixels any point of a box in the world moves on the screen from one camera to the other, in
/// views of the same size; infinity where the box reaches behind the eye. A point that is seen by either camera has
/// its place within the view in that one's clip space, and the clip coordinates of the box's points, which change
/// with the point as it does, are farthest apart and nearest the eye at corners.
float PixelsMoved(const Bounds& box, const Matrix4& from, const Matrix4& to, Vector2 halfSize) {
    if (from == to) return 0;
    Vector2 moved(0);
    float depthMoved = 0;
    float nearest = std::numeric_limits<float>::infinity();
    int unseen = 0;
    for (const Vector3& corner : box.Corners()) {
        const Vector4 before = from * Vector4(corner, 1);
        const Vector4 after = to * Vector4(corner, 1);
        if (!(before.w > 0) && !(after.w > 0)) ++unseen;
        nearest = std::min({nearest, before.w, after.w});
        moved = glm::max(moved, glm::abs(Vector2(after) - Vector2(before)));
        depthMoved = std::max(depthMoved, std::abs(after.w - before.w));
    }
    if (unseen == 8) return 0;
    if (!(nearest > 0)) return std::numeric_limits<float>::infinity();
    // A pixel's margin round the view, for what moves into it.
    const Vector2 reach = 1.0f + 1.0f / glm::max(halfSize, Vector2(1));
    const Vector2 pixels = (moved + reach * depthMoved) / nearest * halfSize;
    return std::max(pixels.x, pixels.y);
}

/// What the calls' pixels depend on but for where their meshes lie on the screen, with each mesh's place in its view's
/// clip space, so that what the camera holds is the same while the camera turns.
std::string SeenFingerprintOf(std::span<const Stretch> stretches, Vector2Int size, std::vector<Matrix4>& places) {
    std::string fingerprint = fmt::format("{}x{}:", size.x, size.y);
    places.clear();
    for (const Stretch& stretch : stretches) {
        const View& view = *stretch.view;
        stretch.AddOutlineToFingerprint(fingerprint, false);
        fingerprint += fmt::format("{}:", stretch.calls.size());
        for (const Call& call : stretch.calls) {
            AddSeenToFingerprint(view, call, fingerprint);
            fingerprint += fmt::format("{}:", call.draw->mesh->Revision());
            if (!call.draw->coversView) places.push_back(view.projection * view.worldToView * call.draw->transform);
        }
    }
    return fingerprint;
}

/// Whether each of the calls' meshes lies where it lay, to a hundredth of a pixel.
bool IsWhereItWas(std::span<const Stretch> stretches, std::span<const Matrix4> before, std::span<const Matrix4> now) {
    constexpr float Pixels = 0.01f;
    std::size_t i = 0;
    for (const Stretch& stretch : stretches) {
        const Vector2 halfSize = Vector2(stretch.view->viewport.Size()) / 2.0f;
        for (const Call& call : stretch.calls) {
            const Draw& draw = *call.draw;
            if (draw.coversView) continue;
            const Bounds box = draw.mesh->TrueBounds();
            if (PixelsMoved({box.min - draw.worldMargin, box.max + draw.worldMargin}, before[i], now[i], halfSize) >
                Pixels)
                return false;
            ++i;
        }
    }
    return true;
}

/// The pixels that a call fills with opaque colour, whatever was drawn there before: the opaque parts of an upright
/// draw in an orthographic view, as the UI's panels are, that no depth test or clip shape holds back.
std::vector<PixelRect> CoveredBy(const View& view, const Call& call) {
    const Draw& draw = *call.draw;
    if (draw.opaqueAreas.empty() || view.projection[2][3] != 0 || call.state.depthTest != Comparison::Always ||
        !draw.clip.empty())
        return {};
    const Matrix4 toClip = view.projection * view.worldToView * draw.transform;
    if (toClip[0][1] != 0 || toClip[1][0] != 0) return {};
    std::vector<PixelRect> covers;
    for (const Rect& area : draw.opaqueAreas) {
        const auto pixel = [&](Vector2 point) {
            const Vector4 clip = toClip * Vector4(point, 0, 1);
            return (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(view.viewport.Size()) +
                   Vector2(view.viewport.x, view.viewport.y);
        };
        const Vector2 one = pixel(area.Min()), other = pixel(area.Max());
        // Only the pixels that it fills whole, but for rounding errors.
        constexpr float Slack = 1e-3f;
        const Vector2Int low = glm::ceil(glm::min(one, other) - Slack), high = glm::floor(glm::max(one, other) + Slack);
        const PixelRect cover = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}.Intersection(call.limit);
        if (!cover.IsEmpty()) covers.push_back(cover);
    }
    return covers;
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.Intersection(inner) == inner;
}

/// Where the plan draws nothing multisampled: the last of its calls that is laid over the whole of a moving view, as a
/// dimmer is, where the calls under it draw more pixels than a copy of the picture would. The software driver copies
/// on one thread and draws on all of its own: the periodic table's 2.5 to 2.9 screens under its dimmer made frames of
/// 14 to 16 ms drawn and 8 to 10 ms copied on three threads, and of 5.4 ms drawn and 8 ms copied on fifteen.
std::optional<std::size_t> CoverOf(std::span<const Stretch> plan, Vector2Int size) {
    std::optional<std::size_t> cover;
    std::int64_t pixels = 0;
    std::int64_t under = 0;
    std::size_t at = 0;
    for (const Stretch& stretch : plan) {
        if (!stretch.multisampled.IsEmpty()) return std::nullopt;
        for (const Call& call : stretch.calls) {
            const RenderState& state = call.state;
            const bool isOver = state.writesColor &&
                                (state.source == BlendFactor::SrcAlpha || state.source == BlendFactor::One) &&
                                state.destination == BlendFactor::OneMinusSrcAlpha;
            if (at > 0 && stretch.view->isMoving && isOver && Holds(call.area, {0, 0, size.x, size.y})) {
                cover = at;
                under = pixels;
            }
            pixels += std::int64_t{call.area.width} * call.area.height;
            ++at;
        }
    }
    const std::int64_t threads = IsSoftwareDriver() ? std::max(SoftwareDriverThreads(), 2) : 2;
    if (2 * under <= std::int64_t{size.x} * size.y * threads) return std::nullopt;
    return cover;
}

/// Leaves out the calls of each view that an opaque part of a view over it hides whole, as a panel over all of a
/// model's view does.
void HideCovered(std::vector<Stretch>& plan) {
    std::vector<PixelRect> covers;
    std::vector<PixelRect> coversOfView;
    const View* view = nullptr;
    for (auto stretch = plan.rbegin(); stretch != plan.rend(); ++stretch) {
        if (stretch->view != view) {
            std::ranges::move(coversOfView, std::back_inserter(covers));
            coversOfView.clear();
            view = stretch->view;
        }
        if (std::ranges::any_of(covers, [&](const PixelRect& cover) { return Holds(cover, view->viewport); })) {
            stretch->calls.clear();
            stretch->multisampled = {};
            continue;
        }
        for (const Call& call : stretch->calls)
            std::ranges::move(CoveredBy(*view, call), std::back_inserter(coversOfView));
    }
}

} // namespace

std::optional<PixelRect> Compositor::Sketch::ChangedArea(Sketch& next) const {
    if (outline.empty() || outline != next.outline) return std::nullopt;

    // Calls that came or went lie between those that stayed, which are matched from either end.
    const auto same = [&](std::size_t at, std::size_t nextAt) {
        return calls[at].fingerprint == next.calls[nextAt].fingerprint;
    };
    const std::size_t shorter = std::min(calls.size(), next.calls.size());
    std::size_t first = 0;
    while (first < shorter && same(first, first)) ++first;
    std::size_t last = 0;
    while (last < shorter - first && same(calls.size() - 1 - last, next.calls.size() - 1 - last)) ++last;

    // What changed under an opaque part of a call drawn after it is hidden, as it was before.
    const auto isHidden = [&](const PixelRect& changed, std::size_t drawnAt) {
        for (std::size_t i = drawnAt + 1; i < next.calls.size(); ++i) {
            if (std::ranges::any_of(next.calls[i].covers,
                                    [&](const PixelRect& cover) { return Holds(cover, changed); }))
                return true;
        }
        return false;
    };
    PixelRect area;
    const auto add = [&](const PixelRect& changed, std::size_t drawnAt) {
        if (!changed.IsEmpty() && !isHidden(changed, drawnAt)) area = area.Union(changed);
    };
    // Those that went were drawn where the first that came is.
    for (std::size_t i = first; i < calls.size() - last; ++i) add(calls[i].area, first);
    for (std::size_t i = first; i < next.calls.size() - last; ++i) add(next.calls[i].area, i);
    std::size_t drawnAt = 0;
    const auto compare = [&](const Call& before, Call& call) {
        const bool isMoved = call.box && PixelsMoved(*call.box, before.seen, call.seen, call.halfSize) >= VisibleMove;
        const bool isRevised = before.meshRevision != call.meshRevision;
        if (isMoved || (isRevised && call.changedSince != before.meshRevision))
            return add(before.area.Union(call.area), drawnAt);
        // Its pixels stay where the camera that drew them put them.
        call.seen = before.seen;
        call.area = before.area;
        if (isRevised) add(call.changedArea, drawnAt);
    };
    for (std::size_t i = 0; i < first; ++i) compare(calls[i], next.calls[drawnAt = i]);
    for (std::size_t i = 1; i <= last; ++i)
        compare(calls[calls.size() - i], next.calls[drawnAt = next.calls.size() - i]);
    return area;
}

bool Compositor::Compose(std::vector<View> views, Vector2Int size, bool isGrey) {
    std::erase_if(_drawings, [](const auto& entry) { return !entry.second.isRecent; });
    for (auto& [target, drawing] : _drawings) drawing.isRecent = false;

    // Before a view that waits for its drafts is made one at rest.
    _movingViews.clear();
    for (const View& view : views) _movingViews.push_back(view.isMoving);
    _isMoving = std::ranges::find(_movingViews, true) != _movingViews.end();
    for (View& view : views) {
        if (!view.viewport.IsEmpty()) _painter.Prepare(view);
    }
    return ComposePrepared(std::move(views), size, isGrey, true);
}

void Compositor::Complete() {
    if (!_waiting) return;
    Waiting waiting = *std::exchange(_waiting, std::nullopt);
    ComposePrepared(std::move(waiting.views), waiting.size, waiting.isGrey, false);
}

void Compositor::SendAhead() {
    _painter.SendAhead(ReadyingSeconds);
}

void Compositor::WarmUp() {
    _painter.MakeDraftsAhead();
    _painter.GiveBackHeap();
    if (!_picture || _painter.WarmUp(_picture)) return;
    if (_backdrop && _backdrop->Size() == _picture->Size()) return;
    _painter.Clear(Sized(_backdrop, _picture->Size()), Color::Black);
}

void Compositor::MakeDraftsAhead() {
    // Each of them has as many triangles at least.
    if (_wasLaidFromLayer && _painter.Stats().triangles < Drafts::SmallestDrafted) _painter.MakeDraftsAhead();
}

bool Compositor::ComposePrepared(std::vector<View> views, Vector2Int size, bool isGrey, bool mayWait) {
    std::vector<Stretch> plan = PlanOf(views, true);
    HideCovered(plan);
    // The stretches up to the last multisampled one, and those after it.
    const auto lastDear = std::find_if(plan.rbegin(), plan.rend(),
                                       [](const Stretch& stretch) { return !stretch.multisampled.IsEmpty(); });
    // What stood behind a model is kept while it turns, and let go once none is shown.
    if (lastDear == plan.rend() && std::ranges::none_of(views, &View::isMoving)) _behind = {};
    const std::span<const Stretch> back{plan.begin(), lastDear.base()};
    const std::span<const Stretch> front{lastDear.base(), plan.end()};
    const std::string backFingerprint = FingerprintOf(back, size);
    std::string fingerprint = backFingerprint + FingerprintOf(front, size) + (isGrey ? "grey" : "");
    // The last multisampled stretch is drawn through the painter's layer where it can be.
    const Stretch* layered = lastDear != plan.rend() && Painter::CanLayer(*lastDear) ? &*lastDear : nullptr;
    std::string layerFingerprint;
    if (layered) {
        layered->AddViewToFingerprint(layerFingerprint);
        layerFingerprint += FingerprintOf({layered, 1}, size);
    }
    const int framesWaited = _waiting ? _waiting->frames : 0;
    _waiting.reset();
    if (fingerprint == _fingerprint) {
        ++_framesSkipped;
        return false;
    }
    // Only a picture of the same size can stand in for it, and only for so long, should the views keep changing.
    const bool canWait = mayWait && _picture && _picture->Size() == size && framesWaited < MostFramesWaited;
    if (canWait && !_painter.IsReadyFor(plan)) {
        // Drawn in the next frame, even where the driver was got ready in time for it in this one.
        _painter.GetReadyFor(_picture, plan, ReadyingSeconds);
        _waiting = Waiting{std::move(views), size, isGrey, framesWaited + 1};
        return false;
    }

    Sketch sketch{.outline = fmt::format("{}x{}:{}", size.x, size.y, isGrey), .layer = layerFingerprint};
    for (const Stretch& stretch : plan) {
        const View& view = *stretch.view;
        stretch.AddOutlineToFingerprint(sketch.outline, false);
        for (const Call& call : stretch.calls) {
            const Draw& draw = *call.draw;
            Sketch::Call& noted = sketch.calls.emplace_back(Sketch::Call{
                .meshRevision = draw.mesh->Revision(),
                .area = call.area,
                .changedSince = draw.change ? draw.change->since : 0,
                .changedArea = call.changedArea,
                .seen = view.projection * view.worldToView,
                .halfSize = Vector2(view.viewport.Size()) / 2.0f,
            });
            noted.covers = CoveredBy(view, call);
            if (draw.coversView && draw.material == view.background && IsPictured(*draw.material)) {
                // A sky changes with the camera's turn alone.
                AddBackgroundToFingerprint(view, call, noted.fingerprint);
            } else if (draw.coversView && draw.material == view.background) {
                // A plain background, as the stage is, stays as it is however the camera turns: a model turning over
                // it is drawn again only where it was and is.
                AddToFingerprint(call, noted.fingerprint);
            } else if (draw.coversView) {
                AddToFingerprint(call, noted.fingerprint);
                noted.fingerprint.append(reinterpret_cast<const char*>(&noted.seen), sizeof(Matrix4));
            } else {
                AddToFingerprint(call, noted.fingerprint);
                const Bounds box = draw.mesh->TrueBounds().Transformed(draw.transform);
                noted.box = Bounds{box.min - draw.worldMargin, box.max + draw.worldMargin};
            }
        }
    }
    // The calls under one laid over the whole view, before the match with the last picture gives them its camera.
    const std::optional<std::size_t> cover = back.empty() ? CoverOf(plan, size) : std::nullopt;
    std::vector<Sketch::Call> under;
    if (cover) {
        under.assign(sketch.calls.begin(), sketch.calls.begin() + static_cast<std::ptrdiff_t>(*cover));
    } else {
        _under = {};
    }
    const bool isKept = _picture && _picture->Size() == size && (!isGrey || _grey);
    std::optional<PixelRect> changed = isKept ? _sketch.ChangedArea(sketch) : std::nullopt;
    // All of it is drawn as a new picture is.
    if (changed && Holds(*changed, {0, 0, size.x, size.y})) changed.reset();
    // Nothing moved by half a pixel, though the camera did: the picture stays as it was drawn.
    if (changed && changed->IsEmpty()) {
        ++_framesSkipped;
        return false;
    }
    const bool mayClipLayer = changed && _sketch.layer == _painter.LayerFingerprint();
    // A first picture of a heavy model would take a frame as long as all its triangles and samples take a software
    // driver.
    // Pieces that something else drew over in the multisample buffer, as a texture drawn into each frame does, are
    // not begun again: the picture would wait for nothing.
    const bool isBroken = _paced == layerFingerprint && _painter.LayerInProgress() != layerFingerprint;
    const bool mayPace = canWait && layered && !changed && IsSoftwareDriver();
    if (mayPace && !PaceBehind(back, backFingerprint, size)) {
        _waiting = Waiting{std::move(views), size, isGrey, framesWaited + 1};
        return false;
    }
    // What was drawn behind the layer for this picture may have drawn the layer's meshes too, which it can share. A
    // picture may have no layer while that of an earlier one is still in progress, as when a module closes before its
    // first picture is whole.
    const bool isFirst =
        layered && (_painter.LayerInProgress() == layerFingerprint || _painter.IsFirstPictureOf(*layered) ||
                    (mayPace && backFingerprint == _pacedBackdrop));
    const bool isPaced = mayPace && !isBroken && layerFingerprint != _painter.LayerFingerprint() && isFirst &&
                         Painter::CostOf(*layered, _picture) > PieceTriangles;
    _paced.clear();
    if (isPaced && !DrawPieces(*layered, layerFingerprint)) {
        _paced = layerFingerprint;
        _waiting = Waiting{std::move(views), size, isGrey, framesWaited + 1};
        return false;
    }

    // A model's pictures while it moves, drawn as at rest until its drafts are there, and its first picture at rest
    // after a move are drawn over a copy of what lies behind it and resolved into the picture, which spares clearing
    // its samples and laying a layer over: the next picture may well show it elsewhere. Other pictures, as a model's
    // first, draw it through the layer, so that what lies under or over it can change without its being drawn again;
    // where the layer holds it, it is only laid over.
    // A still view over one that moves, as a list of parts over a model that a part is dragged across, is laid from
    // its layer where the other changes.
    const bool isHeld = _painter.LayerFingerprint() == layerFingerprint;
    const auto index = layered ? static_cast<std::size_t>(layered->view - views.data()) : _movingViews.size();
    const bool isLayerMoving = index < _movingViews.size() && _movingViews[index];
    const bool isLayered = layered && (isPaced || _painter.LayerInProgress() == layerFingerprint ||
                                       (!isLayerMoving && (!_wasMoving || isHeld)));
    // Should drawing fail, the next frame must not be taken for one that is there.
    _fingerprint.clear();
    _sketch = {};
    _painter.ResetCounters();
    Sized(_picture, size);
    _painter.SetClip(changed);
    _isPartial = changed.has_value();
    _painter.SetLayer(isLayered ? layered : nullptr, layerFingerprint, mayClipLayer);
    _wasLaidFromLayer = isLayered && isHeld;
    // What it keeps names meshes and materials that only the views of the last picture keep alive.
    if (changed) _under = {};
    if (!cover || changed || !PaintOverUnder(plan, *cover, std::move(under), sketch.calls[*cover])) {
        PaintBackdrop(back, backFingerprint, !back.empty() && std::ranges::any_of(front, [](const Stretch& stretch) {
                          return !stretch.calls.empty();
                      }));
        _painter.SetLayer(nullptr, {}, false);
        _painter.Paint(_picture, front);
    }
    if (isGrey) {
        _painter.CopyAsGrey(_picture, Sized(_grey, size));
    } else {
        _grey.reset();
    }
    _painter.SetClip(std::nullopt);
    _redrawnPixels = changed ? changed->width * changed->height : size.x * size.y;
    _lastChange = changed;

    _pacedBackdrop.clear();
    _fingerprint = std::move(fingerprint);
    _sketch = std::move(sketch);
    _views = std::move(views);
    _wasMoving = _isMoving;
    ++_framesDrawn;
    return true;
}

void Compositor::DrawInto(const Target& target, std::vector<View> views) {
    std::vector<Stretch> plan;
    for (View& view : views) {
        if (view.viewport.IsEmpty()) continue;
        _painter.Prepare(view);
        std::ranges::move(Plan(view), std::back_inserter(plan));
    }
    std::string fingerprint = FingerprintOf(plan, target->Size());
    Drawing& last = _drawings[target];
    if (fingerprint != last.fingerprint) {
        _painter.Sweep();
        _painter.Paint(target, plan);
        target->NoteDrawn();
    }
    last = {std::move(fingerprint), std::move(views), true};
}

bool Compositor::PaceBehind(std::span<const Stretch> back, const std::string& backFingerprint, Vector2Int size) {
    // The last of them is the layer's.
    const std::span<const Stretch> behind = back.first(back.size() - 1);
    const std::string behindFingerprint = FingerprintOf(behind, size);
    if (backFingerprint == _backdropFingerprint || behindFingerprint == _behindFingerprint) return true;
    for (const Stretch& stretch : behind) {
        if (!Painter::CanLayer(stretch)) continue;
        std::string fingerprint;
        stretch.AddViewToFingerprint(fingerprint);
        fingerprint += FingerprintOf({&stretch, 1}, size);
        // The layer of the last picture, where it held this stretch, makes the backdrop at the cost of a copy.
        const bool isHeld = _painter.LayerFingerprint() == fingerprint;
        const bool isHeavyAndNew = (_painter.LayerInProgress() == fingerprint || _painter.IsFirstPictureOf(stretch)) &&
                                   Painter::CostOf(stretch, _picture) > PieceTriangles;
        if (!isHeld && !isHeavyAndNew) continue;
        if (!isHeld && !DrawPieces(stretch, fingerprint)) return false;

        // What lies behind the layer is drawn through that stretch's layer, and the layer then takes the last stretch.
        _painter.SetClip(std::nullopt);
        _painter.SetLayer(&stretch, fingerprint, false);
        _painter.Clear(Sized(_backdrop, size), Color::Black);
        _painter.Paint(_backdrop, behind);
        _painter.SetLayer(nullptr, {}, false);
        _backdropFingerprint.clear();
        _behindFingerprint = behindFingerprint;
        _pacedBackdrop = backFingerprint;
        return isHeld;
    }
    return true;
}

bool Compositor::DrawPieces(const Stretch& stretch, const std::string& fingerprint) {
    // As many as the time of a frame that gets the driver ready holds: a piece of a heavy model took a software
    // driver 5 to 10 ms at a low load, and a frame apiece held its first picture back for ten frames. A piece is not
    // begun that would take as long as the longest yet and end after the time.
    auto last = std::chrono::steady_clock::now();
    const auto end = last + std::chrono::duration<double>(ReadyingSeconds);
    std::chrono::steady_clock::duration longest{};
    while (!_painter.DrawLayer(_picture, stretch, fingerprint, PieceTriangles)) {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, now - std::exchange(last, now));
        if (now + longest >= end) return false;
    }
    return true;
}

void Compositor::PaintBackdrop(std::span<const Stretch> stretches, const std::string& fingerprint,
                               bool isWorthKeeping) {
    if (fingerprint == _backdropFingerprint) return _painter.Copy(_backdrop, _picture);

    _backdropFingerprint.clear();
    const bool isBehindKept =
        !stretches.empty() && !_behindFingerprint.empty() &&
        FingerprintOf(stretches.first(stretches.size() - 1), _picture->Size()) == std::exchange(_behindFingerprint, {});
    if (isBehindKept) {
        _painter.Copy(_backdrop, _picture);
        _painter.Paint(_picture, stretches.last(1));
    } else if (!PaintOverBehind(stretches)) {
        _painter.Clear(_picture, Color::Black);
        _painter.Paint(_picture, stretches);
    }
    // A backdrop drawn only in part would hold another frame's pixels elsewhere.
    // Kept for the next backdrop all the same: making it takes a first picture longer than its copy.
    if (!isWorthKeeping || _isPartial) return;

    _painter.Copy(_picture, Sized(_backdrop, _picture->Size()));
    _backdropFingerprint = fingerprint;
}

bool Compositor::PaintOverBehind(std::span<const Stretch> stretches) {
    const std::span<const Stretch> behind = stretches.empty() ? stretches : stretches.first(stretches.size() - 1);
    const Vector2Int size = _picture->Size();
    if (!IsDearerThanACopy(behind, size)) {
        if (!behind.empty()) _behind = {};
        return false;
    }
    std::vector<Matrix4> places;
    std::string fingerprint = SeenFingerprintOf(behind, size, places);
    if (_behind.picture && _behind.picture->Size() == size && fingerprint == _behind.kept &&
        IsWhereItWas(behind, _behind.keptPlaces, places)) {
        _painter.Copy(_behind.picture, _picture);
    } else {
        _painter.Clear(_picture, Color::Black);
        _painter.Paint(_picture, behind);
        const bool isAsLast = fingerprint == _behind.last && IsWhereItWas(behind, _behind.lastPlaces, places);
        // One drawn only in part would hold another picture's pixels elsewhere.
        if (isAsLast && !_isPartial) {
            _painter.Copy(_picture, Sized(_behind.picture, size));
            _behind.kept = fingerprint;
            _behind.keptPlaces = places;
        }
        _behind.last = std::move(fingerprint);
        _behind.lastPlaces = std::move(places);
    }
    _painter.Paint(_picture, stretches.last(1));
    return true;
}

bool Compositor::PaintOverUnder(std::span<const Stretch> plan, std::size_t cover, std::vector<Sketch::Call> under,
                                const Sketch::Call& over) {
    const Vector2Int size = _picture->Size();
    // The stretches of the calls under it, and of those from it on, which go on with the depth that those left.
    std::vector<Stretch> below;
    std::vector<Stretch> above;
    Sketch sketch{.outline = fmt::format("{}x{}:", size.x, size.y), .calls = std::move(under)};
    std::size_t first = 0;
    for (const Stretch& stretch : plan) {
        const std::size_t end = first + stretch.calls.size();
        if (first > cover || (first == cover && end > first)) {
            above.push_back(stretch);
        } else {
            below.push_back(stretch);
            stretch.AddOutlineToFingerprint(sketch.outline, false);
        }
        if (first < cover && end > cover) {
            below.back().calls.resize(cover - first);
            Stretch& rest = above.emplace_back(stretch);
            rest.calls.erase(rest.calls.begin(), rest.calls.begin() + static_cast<std::ptrdiff_t>(cover - first));
            rest.beginsView = false;
        }
        first = end;
    }
    std::string overFingerprint = over.fingerprint + fmt::format(":{}", over.meshRevision);
    const PixelRect whole{0, 0, size.x, size.y};
    std::optional<PixelRect> changed =
        _under.picture && _under.picture->Size() == size ? _under.sketch.ChangedArea(sketch) : std::nullopt;
    if (changed && Holds(*changed, whole)) changed.reset();
    // What is under it changed all over while it stayed: a copy would cost more than it saves.
    if (!changed && overFingerprint == _under.cover) {
        _under = {.cover = std::move(overFingerprint)};
        return false;
    }
    // Kept only once what is under it stayed for a picture while it changed, as under a dimmer that fades: a view that
    // moves all that lies under such a call in every picture, as the sky view's turning sky does, would take the
    // copy's memory for nothing.
    if (!_under.picture) {
        const std::optional<PixelRect> since = _under.cover.empty() ? std::nullopt : _under.sketch.ChangedArea(sketch);
        if (!since || !since->IsEmpty() || overFingerprint == _under.cover) {
            _under = {.sketch = std::move(sketch), .cover = std::move(overFingerprint)};
            return false;
        }
    }
    if (!changed || !changed->IsEmpty()) {
        _painter.SetClip(changed);
        _painter.Clear(Sized(_under.picture, size), Color::Black, true);
        _painter.Paint(_under.picture, below);
        _painter.SetClip(std::nullopt);
    }
    _painter.Copy(_under.picture, _picture, true);
    _painter.Paint(_picture, above);
    _under.sketch = std::move(sketch);
    _under.cover = std::move(overFingerprint);
    return true;
}

RenderStats Compositor::Stats() const {
    RenderStats stats = _painter.Stats();
    stats.framesDrawn = _framesDrawn;
    stats.framesSkipped = _framesSkipped;
    stats.redrawnPixels = _redrawnPixels;
    return stats;
}

} // namespace VRK::Gl
