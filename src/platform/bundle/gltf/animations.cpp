/*
 * Turns each animation of the document into a clip, with one track for each channel that moves a
 * node of the scene. The tracks name their targets by distance from a root, so `nodes` must be in
 * the order of the hierarchy's places, and the finished clip is hung on that root.
 */
#include "platform/bundle/gltf/animations.h"

#include <algorithm>

#include "platform/bundle/gltf/accessors.h"
#include "platform/bundle/gltf/space.h"

namespace VRK::Gltf {

namespace {

using Property = AnimationTrack::Property;
using Interpolation = AnimationTrack::Interpolation;

std::optional<Property> PropertyOf(const ChannelTarget& target) {
    if (target.path == "translation") return Property::Position;
    if (target.path == "rotation") return Property::Rotation;
    if (target.path == "scale") return Property::Scale;
    return {};
}

Interpolation InterpolationOf(const Curve& curve) {
    if (curve.interpolation == "STEP") return Interpolation::Step;
    // Anything else, an empty string included, is read as linear.
    return curve.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline : Interpolation::Linear;
}

AnimationTrack ReadTrack(Source& source, const Curve& curve, Property property, std::size_t target) {
    AnimationTrack track{.target = target,
                         .property = property,
                         .interpolation = InterpolationOf(curve),
                         .times = ReadElements<float>(source, curve.input),
                         .values = ReadPadded(source, curve.output, 0)};
    if (!std::ranges::is_sorted(track.times)) throw Error("The times of an animation go backwards");
    if (!track.IsConsistent()) throw Error("The times and the values of an animation do not match");

    // All values are converted, so the tangents that a cubic spline keeps beside its keys turn
    // with them. Scales stay as they were read.
    for (Vector4& value : track.values) {
        if (property == Property::Position) value = {ToOurSpace(Vector3(value)), 0};
        if (property == Property::Rotation) value = RotationToOurSpace(value);
    }
    return track;
}

} // namespace

void ImportAnimations(Source& source, const Hierarchy& hierarchy, std::vector<BundleNode>& nodes) {
    for (const AnimationRecord& record : source->animations) {
        AnimationClip clip{.name = CheckedName(record.name)};
        std::size_t root = 0;
        for (const auto& [curve, target] : record.channels) {
            const auto property = PropertyOf(target);
            const auto place = target.node ? hierarchy.PlaceOf(*target.node) : std::nullopt;
            // Skipped before its accessors are read, so a channel that is not used costs no memory
            // and cannot fail the file.
            if (!property || !place) continue;

            // The hierarchy has put all nodes that one animation moves under one root, so each
            // channel finds the same one. With the root at place 5, a node at place 7 becomes
            // target 2.
            root = hierarchy.Places()[*place].root;
            clip.tracks.push_back(
                ReadTrack(source, At(record.samplers, curve, "animation sampler"), *property, *place - root));
        }
        if (!clip.tracks.empty()) nodes[root].clips.push_back(std::make_shared<AnimationClip>(std::move(clip)));
    }
}

} // namespace VRK::Gltf
