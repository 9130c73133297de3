#include "platform/render/gl/plan.h"

#include <algorithm>
#include <ranges>

#include "platform/render/gl/program.h"

namespace VRK::Gl {
namespace {

/// A camera that follows a body turns by rounding errors at each of its steps, far less than a pixel: a turn and what
/// it moves are told to a step of this many in a unit.
constexpr float TurnSteps = 1e5f;

/// Only for types without padding.
template <class... Values>
void Append(std::string& fingerprint, const Values&... values) {
    (fingerprint.append(reinterpret_cast<const char*>(&values), sizeof(Values)), ...);
}

template <class T>
void AppendIdentity(std::string& fingerprint, const T& resource) {
    Append(fingerprint, reinterpret_cast<std::uintptr_t>(&resource), resource.Revision());
}

std::vector<Call> CallsOf(const View& view) {
    std::vector<Call> calls;
    for (const Draw& draw : view.draws) {
        const PixelRect area = view.AreaOf(draw);
        // Not cut to `area`: a mesh that shrank must be drawn again where it no longer is.
        const PixelRect changedArea = draw.change ? view.AreaOf(draw, draw.change->part) : area;
        for (const ShaderPass& pass : draw.material->GetShader().passes) {
            const RenderState state = pass.StateFor(*draw.material);
            if (state.depthTest != Comparison::Never && pass.IsShown(*draw.material))
                calls.push_back({&draw, &pass, state, area, changedArea, view.LimitOf(draw)});
        }
    }
    return calls;
}

/// With the draw's transform from its mesh's space to wherever `place` takes it.
void AddCallToFingerprint(const Call& call, const Matrix4& place, std::string& fingerprint) {
    const Draw& draw = *call.draw;
    // The limit, not the area: an area that changes with its mesh alone, as a text's does when a digit is wider, is
    // the mesh's change, which the revision tells and the compositor draws again only where it is.
    Append(fingerprint, place, draw.subMesh, draw.layer, call.limit, draw.worldMargin, draw.coversView,
           reinterpret_cast<std::uintptr_t>(&*draw.mesh));
    AppendIdentity(fingerprint, *draw.material);
    for (const ClipShape& shape : draw.clip) {
        Append(fingerprint, shape.transform);
        AppendIdentity(fingerprint, *shape.mesh);
    }
    for (const auto& [name, value] : draw.material->Properties()) {
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
        if (texture && *texture)
            Append(fingerprint, reinterpret_cast<std::uintptr_t>(texture->get()), (*texture)->Appearance());
    }
}

} // namespace

void Stretch::AddToFingerprint(std::string& fingerprint) const {
    AddOutlineToFingerprint(fingerprint);
    Append(fingerprint, calls.size());
    for (const Call& call : calls) {
        Gl::AddToFingerprint(call, fingerprint);
        Append(fingerprint, call.draw->mesh->Revision());
    }
}

void Stretch::AddOutlineToFingerprint(std::string& fingerprint, bool withCamera) const {
    Append(fingerprint, multisampled);
    if (beginsView) {
        Append(fingerprint, view->clearColor.value_or(Color{-1}));
        AddViewToFingerprint(fingerprint, withCamera);
    }
}

void Stretch::AddViewToFingerprint(std::string& fingerprint, bool withCamera) const {
    if (withCamera) Append(fingerprint, view->worldToView, view->projection);
    Append(fingerprint, view->viewport, view->ambient, view->isMoving, view->lights.size());
    for (const LightSource& light : view->lights) Append(fingerprint, light);
}

void AddToFingerprint(const Call& call, std::string& fingerprint) {
    AddCallToFingerprint(call, call.draw->transform, fingerprint);
}

void AddSeenToFingerprint(const View& view, const Call& call, std::string& fingerprint) {
    const Draw& draw = *call.draw;
    if (draw.coversView && draw.material != view.background) {
        AddToFingerprint(call, fingerprint);
        return Append(fingerprint, view.worldToView, view.projection);
    }
    if (draw.coversView) {
        if (IsPictured(*draw.material)) return AddBackgroundToFingerprint(view, call, fingerprint);
        return AddToFingerprint(call, fingerprint);
    }
    AddCallToFingerprint(call, Matrix4(), fingerprint);
    const Lighting lighting(view, draw.layer);
    Append(fingerprint, lighting.count);
    for (int i = 0; i < lighting.count; ++i) {
        for (const Vector4& numbers : {lighting.places[i], lighting.colors[i]}) {
            for (int n = 0; n < 4; ++n) Append(fingerprint, std::lround(numbers[n] * TurnSteps));
        }
    }
}

bool IsPictured(const Material& background) {
    return std::ranges::any_of(background.Properties(), [](const auto& property) {
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&property.second);
        return texture && *texture;
    });
}

void AddBackgroundToFingerprint(const View& view, const Call& call, std::string& fingerprint) {
    AddToFingerprint(call, fingerprint);
    Append(fingerprint, view.viewport);
    const glm::mat3 turn(view.worldToView);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) Append(fingerprint, std::lround(turn[column][row] * TurnSteps));
    }
    for (const float field :
         {view.projection[0][0], view.projection[1][1], view.projection[2][0], view.projection[2][1]})
        Append(fingerprint, std::lround(field * TurnSteps));
}

std::vector<Stretch> Plan(const View& view, bool multisamples) {
    std::vector<Call> calls = CallsOf(view);
    if (!multisamples || view.isMoving ||
        std::ranges::none_of(calls, [](const Call& call) { return call.draw->needsAntialiasing; })) {
        return {{.view = &view, .beginsView = true, .calls = std::move(calls)}};
    }

    const auto first = std::find_if(calls.begin(), calls.end(), [](const Call& call) {
        return call.draw->needsAntialiasing || call.state.MarksDepth();
    });
    const auto end = std::find_if(calls.rbegin(), calls.rend(), [](const Call& call) {
                         return call.draw->needsAntialiasing || call.state.UsesDepth();
                     }).base();
    PixelRect area;
    for (auto call = first; call != end; ++call) area = area.Union(call->area);

    return {{.view = &view, .beginsView = true, .calls = {calls.begin(), first}},
            {.view = &view, .multisampled = area, .calls = {first, end}},
            {.view = &view, .calls = {end, calls.end()}}};
}

} // namespace VRK::Gl
