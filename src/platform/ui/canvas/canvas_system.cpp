/*
 * Turns the registered canvases into draws and finds the objects under a screen point. In the
 * layout phase canvases are fitted and the layout queue is flushed; CollectDraws then takes them
 * in sorted order, surveys each, and either repeats its kept batches or paints it anew. Surveys
 * and paintings live in each canvas's memory and are checked before each use. Hit tests share the
 * order and the surveys, so what is drawn last is hit first.
 */
#include "platform/ui/canvas/canvas_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout_queue.h"

namespace VRK {

namespace {

constexpr Rect Everywhere{-1e6f, -1e6f, 2e6f, 2e6f};

// A canvas inside another that does not override sorting is surveyed as part of the outer one, so
// listing it too would draw it twice.
bool IsShown(const Canvas& canvas) {
    return !canvas.IsInDisabledCanvas() && (canvas.OverridesSorting() || canvas.IsRoot());
}

/// Grows towards the viewer.
auto NearnessOf(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.GetCamera();
    const float distance = camera ? TransformPoint(camera->WorldToView(), canvas.Root().Object().Position()).z : 0;
    // Compared from left to right: overlays come after everything else, then camera depth decides,
    // then sorting order, and only then distance. At 3 units a canvas yields -3 and so is drawn
    // after one at 8, which yields -8.
    return std::tuple(canvas.Mode() == CanvasMode::Overlay, camera ? camera->Depth() : 0, canvas.SortingOrder(),
                      -distance);
}

bool TakesPointer(const SceneObject& object) {
    return FindEnabled<Selectable>(object) || FindEnabled<ScrollView>(object) ||
           std::ranges::any_of(object.FindAll<Graphic>(),
                               [](const auto& graphic) { return graphic->IsEnabled() && graphic->TakesPointer(); });
}

/// Where a placement is upright and at the canvas's own scale, moves it onto the nearest pixel and gives the grid.
/// While something is being scaled it has none, or its text would be rasterized anew in every frame.
std::optional<PixelGrid> SnapToPixels(Matrix4& toSurface, float scaleFactor) {
    // The first two columns hold where the x and y axes go. At a scale factor of 2 an upright
    // placement has (2, 0) and (0, 2), which divide to (1, 0) and (0, 1) and leave no error; a
    // turn or an extra scale leaves some.
    const Vector4 error = Vector4(Vector2(toSurface[0]), Vector2(toSurface[1])) / scaleFactor - Vector4(1, 0, 0, 1);
    if (glm::length(error) > 1e-4f) return {};

    const Vector2 origin = toSurface[3];
    // An origin of 10.3 goes to 10 and leaves 0.3 for the grid. Adding 0.51 rather than 0.5 sends
    // both 10.499 and 10.5 to 11, so rounding noise about a half does not make things jump by a
    // pixel.
    const Vector2 pixel = glm::floor(origin + 0.51f);
    toSurface[3] = Vector4(pixel, toSurface[3].z, 1);
    return PixelGrid{scaleFactor, origin - pixel};
}

} // namespace

CanvasSystem::CanvasSystem() {
    Runtime::Current().On(Phase::Layout).Add(this, &CanvasSystem::BeginLayout);
    Service<Rendering>().Add(this);
}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, Ref<Canvas>(canvas));
}

void CanvasSystem::BeginLayout() {
    // Loops over a copy, so that the list may change while a canvas is being fitted.
    for (const auto& canvas : std::vector(_canvases)) {
        if (canvas) canvas->FitToScreen();
    }
    // Comes after the fitting, so that layout works with the new canvas sizes.
    Service<LayoutQueue>().Flush();
    // A new edition makes IsPaintingKept refuse every earlier painting, so no canvas goes on using
    // glyph places from before room was made.
    if (_glyphAtlas && Service<Typesetter>().MakeRoom()) ++_atlasEdition;
}

std::vector<Ref<Canvas>> CanvasSystem::Sorted() const {
    // The index settles ties: of two equally near canvases the one added first is drawn first, in
    // every frame alike.
    std::vector<std::pair<decltype(NearnessOf(*_canvases[0])), std::size_t>> order;
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        if (IsShown(*_canvases[i])) order.emplace_back(NearnessOf(*_canvases[i]), i);
    }
    std::ranges::sort(order);

    std::vector<Ref<Canvas>> sorted;
    for (const auto& [nearness, index] : order) sorted.push_back(_canvases[index]);
    return sorted;
}

std::vector<Ref<Canvas>> CanvasSystem::Roots() const {
    std::vector<Ref<Canvas>> roots = Sorted();
    std::erase_if(roots, [](const auto& canvas) { return !canvas->IsRoot(); });
    return roots;
}

const std::vector<Placement>& CanvasSystem::SurveyOf(Canvas& canvas) {
    const Canvas& root = canvas.Root();
    // A canvas with its own sorting also starts from the whole viewport, which is how it escapes
    // the masks above it.
    const Rect clip = canvas.Mode() == CanvasMode::World ? Everywhere : Rect::FromCorners({}, root._viewport.Size());
    // The effect is taken from the parent because the survey includes the group on the canvas's
    // own object itself. Starting at the object would count that group twice, and an alpha of 0.5
    // would become 0.25.
    const Placement top{.rect = &canvas.GetRect(),
                        .toSurface = canvas.ToSurface() * PoseWithin(canvas.Object(), root.Object()),
                        .clip = clip,
                        .effect = CanvasGroup::EffectOn(canvas.Object().Parent())};
    CanvasMemory& memory = canvas._memory;
    // The edition tells of changes in the canvas; comparing the top placement catches what comes
    // from outside, such as a resized viewport or a group above that fades.
    if (memory.surveyed == 0 || canvas.Object().HasChangedSince(memory.surveyed) || top != memory.top) {
        // Taken first, so that a change made while the survey is used is a later one.
        memory.surveyed = SceneObject::TakeEdition();
        memory.top = top;
        memory.placements = Survey(top);
        // The takers are indexes into the placements and the batches were painted from them, so
        // both lapse together with the old survey.
        memory.takers.reset();
        memory.isPainted = false;
        ++_surveysTaken;
    }
    return memory.placements;
}

bool CanvasSystem::IsPaintingKept(Canvas& canvas) const {
    const CanvasMemory& memory = canvas._memory;
    // Relies on SurveyOf having been called just before, since that is what clears the painted
    // flag after a change in the tree.
    if (!memory.isPainted || memory.atlasEdition != _atlasEdition || memory.focused != FocusedIn(canvas)) return false;
    if (std::ranges::any_of(memory.graphics,
                            [](const auto& graphic) { return graphic && graphic->HasChangedUnnoted(); }))
        return false;
    // A control's state is painted anew in every frame that paints its canvas; it is compared here instead.
    return std::ranges::all_of(memory.controls, [&](const CanvasMemory::ControlLook& look) {
        if (!look.control) return true;
        GraphicPainter state(look.grid);
        // Uses the grid of the kept painting, so that the runs differ only if the control's look
        // does.
        look.control->PaintState(state);
        if (state.Runs() != look.state) return false;
        // Only the focused control had a ring painted, and the focus is known to be the same by
        // now.
        if (memory.focused != &look.control->Object()) return true;
        GraphicPainter ring(look.grid);
        look.control->PaintFocus(ring);
        return ring.Runs() == look.ring;
    });
}

const SceneObject* CanvasSystem::FocusedIn(const Canvas& canvas) const {
    const EventSystem& events = Service<EventSystem>();
    // Without the keyboard in use nothing counts as focused, so a switch to the pointer makes the
    // painting stale and removes the ring.
    const SceneObject* focused = events.IsUsingKeyboard() ? events.Selected().Get() : nullptr;
    return focused && focused->IsWithin(canvas.Object()) ? focused : nullptr;
}

const std::vector<std::size_t>& CanvasSystem::TakersOf(Canvas& canvas) {
    // May survey anew and thereby empty the takers, so it has to come before they are looked at.
    const std::vector<Placement>& placements = SurveyOf(canvas);
    std::optional<std::vector<std::size_t>>& takers = canvas._memory.takers;
    if (!takers) {
        takers.emplace();
        for (std::size_t i = 0; i < placements.size(); ++i) {
            if (placements[i].effect.blocksPointer && TakesPointer(placements[i].rect->Object())) takers->push_back(i);
        }
    }
    return *takers;
}

std::vector<Ref<SceneObject>> CanvasSystem::HitTest(Vector2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<Canvas>& canvas : Sorted()) {
        // A canvas of labels that stand in the world, which most are, takes no pointer at all.
        const std::vector<std::size_t>& takers = TakersOf(*canvas);
        if (takers.empty()) continue;
        const Ref<Camera> camera = canvas->GetCamera();
        // An overlay has no camera and skips this test.
        if (camera && (!camera->IsActiveAndEnabled() || !camera->PixelArea().Contains(screenPoint))) continue;
        const std::optional<Vector2> onCanvas = canvas->ScreenToCanvas(screenPoint);
        if (!onCanvas) continue;

        // Clips and placements are in surface space, so the point is taken there once for all
        // takers.
        const Vector2 point = TransformPoint(canvas->ToSurface(), {*onCanvas, 0});
        for (const std::size_t taker : takers) {
            const Placement& place = canvas->_memory.placements[taker];
            const RectTransform& rect = *place.rect;
            // The first two tests need only the kept survey; the rectangle's own test on the
            // screen has the last word.
            if (place.clip.Contains(point) && TransformRect(place.toSurface, rect.LocalRect()).Contains(point) &&
                rect.ContainsScreenPoint(screenPoint)) {
                hits.emplace_back(rect.Object());
            }
        }
    }
    // Gathered in the order drawn, hindmost first, but callers expect the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

void CanvasSystem::CollectDraws(const Camera* camera, View& view) {
    if (_canvases.empty()) return;
    if (!_glyphAtlas) _glyphAtlas = std::make_shared<Texture>(Picture(Vector2Int(GlyphAtlas::Size), PixelFormat::Grey));
    // Settles layout that was asked for after the layout phase, so that the surveys below see
    // final rectangles.
    Service<LayoutQueue>().Flush();

    for (const Ref<Canvas>& canvas : Sorted()) {
        const CanvasMode mode = canvas->Mode();
        const int layer = canvas->Object().Layer();
        // A world canvas is drawn for every camera that sees its layer, the others only for their
        // own. A call without a camera therefore collects just the overlays.
        if (mode == CanvasMode::World ? !camera || !camera->Sees(layer) : canvas->GetCamera().Get() != camera) continue;

        const Canvas& root = canvas->Root();
        // Batches hold surface coordinates; the inverse leads back to the outermost canvas's space
        // and from there into the world. A canvas that moves thus needs a new transform here but
        // no new batches.
        const Draw pattern{
            .transform = camera ? root.Object().LocalToWorld() * glm::inverse(canvas->ToSurface()) : Matrix4{},
            .layer = layer,
            .sortingOrder = canvas->SortingOrder(),
            .sortPoint = camera ? root.Object().Position() : Vector3{},
            .needsAntialiasing = false};
        // The canvas's own setting wins, then that of the outermost, then the default of the mode.
        // Without a camera depth is not tested.
        const bool testsDepth =
            camera && canvas->_depthTest.value_or(root._depthTest.value_or(mode == CanvasMode::World));
        const std::size_t first = view.draws.size();
        // The survey comes first: a change in the canvas leaves nothing of what was painted.
        SurveyOf(*canvas);
        Batcher& batcher = canvas->_memory.batcher;
        if (IsPaintingKept(*canvas)) {
            batcher.Repeat(pattern, testsDepth, view.draws);
        } else {
            Paint(*canvas);
            batcher.Finish(pattern, testsDepth, _glyphAtlas, view.draws);
        }
        // The texts of the labels that stand in the world, each on a canvas of its own, are drawn together.
        if (mode != CanvasMode::World) continue;
        for (std::size_t i = first; i < view.draws.size(); ++i) {
            const Material& material = *view.draws[i].material;
            view.draws[i].canJoin = material.HasKeyword("GLYPHS") || material.HasKeyword("DISTANCE_GLYPHS");
        }
    }
    // Waits until all canvases are painted, so that glyphs first needed by these texts reach the
    // texture in one copy.
    CopyNewGlyphs();
}

void CanvasSystem::Paint(Canvas& canvas) {
    const bool isOnScreen = canvas.Mode() != CanvasMode::World;
    const float scaleFactor = canvas.ScaleFactor();
    const SceneObject* focused = FocusedIn(canvas);
    CanvasMemory& memory = canvas._memory;
    memory.graphics.clear();
    memory.controls.clear();

    // The ring waits until the children of its control have been drawn.
    std::optional<std::pair<GraphicPainter, Placement>> ring;
    const auto add = [&](const GraphicPainter& painting, const Placement& place) {
        memory.batcher.Add(painting, place.toSurface, place.clip, place.effect.alpha);
    };

    // Each placement is a copy, because snapping alters its matrix and the kept survey must stay
    // as it was.
    for (Placement place : SurveyOf(canvas)) {
        const SceneObject& object = place.rect->Object();
        // Objects of one subtree follow each other in the survey, so the first one outside the
        // focused control shows that its children are done. The exchange empties the ring, so it
        // is added once.
        if (ring && !object.IsWithin(*focused)) std::apply(add, *std::exchange(ring, {}));
        // Faded out entirely, yet in the survey because it may still stop the pointer.
        if (place.effect.alpha <= 0) continue;

        const auto grid = isOnScreen ? SnapToPixels(place.toSurface, scaleFactor) : std::nullopt;
        for (const auto& graphic : object.FindAll<Graphic>()) {
            if (!graphic->IsEnabled()) continue;
            memory.graphics.push_back(graphic);
            Guarded([&] { add(graphic->Painting(grid, _atlasEdition), place); });
        }
        if (Selectable* control = FindEnabled<Selectable>(object)) {
            CanvasMemory::ControlLook& look = memory.controls.emplace_back(CanvasMemory::ControlLook{control, grid});
            GraphicPainter state(grid);
            control->PaintState(state);
            // Kept for IsPaintingKept to compare with what the control would paint later.
            look.state = state.Runs();
            add(state, place);
            if (&object == focused) {
                GraphicPainter& painter = ring.emplace(GraphicPainter(grid), place).first;
                control->PaintFocus(painter);
                look.ring = painter.Runs();
            }
        }
    }
    // Reached with a ring still waiting when the focused control's subtree is the last in the
    // canvas.
    if (ring) std::apply(add, *ring);
    memory.isPainted = true;
    // With the survey, these two are what the painting depends on; IsPaintingKept compares them.
    memory.atlasEdition = _atlasEdition;
    memory.focused = focused;
    ++_paintingsMade;
}

void CanvasSystem::CopyNewGlyphs() {
    const auto rows = Service<Typesetter>().Atlas().TakeChanges();
    if (!rows) return;
    // New glyphs go where no glyph was, each with a margin, so the text already drawn looks as it did.
    Picture& picture = _glyphAtlas->EditUnseen({0, rows->first, GlyphAtlas::Size, rows->count});
    // The rows span the atlas's full width, so their pixels are copied in one run from the first
    // changed row.
    std::ranges::copy(rows->pixels, picture.Row(rows->first).data());
}

} // namespace VRK
