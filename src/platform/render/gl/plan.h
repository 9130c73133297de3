#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/shader.h"

namespace VRK::Gl {

/// One pass of one draw.
struct Call {
    const Draw* draw;
    const ShaderPass* pass;
    RenderState state;
    PixelRect area;
    /// What differs from the mesh at the draw's `change.since`, where it was and where it is; the whole area where
    /// that is not known.
    PixelRect changedArea;
    /// The part of the view that the draw may cover, whatever its mesh: with its transform, the mesh's revision and
    /// the view, it decides `area`.
    PixelRect limit;
};

/// A run of a view's calls that go to the same buffer.
struct Stretch {
    const View* view;
    bool beginsView = false;
    /// The pixels to multisample. Empty for calls that go straight to the target.
    PixelRect multisampled;
    std::vector<Call> calls;

    /// Adds all that the result depends on. Meshes, materials and textures count by address and revision, so a
    /// fingerprint is good only for as long as they are alive.
    void AddToFingerprint(std::string& fingerprint) const;
    /// The same without the calls, and without their number. Without the camera, for one who weighs how far the
    /// camera's change moves each call.
    void AddOutlineToFingerprint(std::string& fingerprint, bool withCamera = true) const;
    /// What its calls' pixels depend on in their view, which is not the backdrop that the view clears to.
    void AddViewToFingerprint(std::string& fingerprint, bool withCamera = true) const;
};

/// Adds what a call's pixels depend on besides its view and its mesh's revision.
void AddToFingerprint(const Call& call, std::string& fingerprint);
/// Adds what the pixels of a view's background depend on: the call and the view's turn and field of view.
void AddBackgroundToFingerprint(const View& view, const Call& call, std::string& fingerprint);
/// Adds what a call's pixels depend on in its view but for where its mesh lies on the screen, which is for the caller
/// to weigh: with the lights as they reach it in that view, so that a call that the camera holds, as a canvas of the
/// camera's, keeps its fingerprint while the camera turns. A background keeps it unless it shows a picture, as a sky
/// does; what else covers the view keeps it only while the camera stays.
void AddSeenToFingerprint(const View& view, const Call& call, std::string& fingerprint);
/// Whether a background shows a picture, which turns with the camera.
bool IsPictured(const Material& background);

/// Splits a sorted view so that as little as can be is multisampled: the calls from the first to the last that need
/// it or its depth buffer, and only the pixels that those touch. A moving view is not multisampled, nor any where
/// `multisamples` is false. The result points into the view.
std::vector<Stretch> Plan(const View& view, bool multisamples = true);

} // namespace VRK::Gl
