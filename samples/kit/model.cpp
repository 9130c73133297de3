/*
 * Gathers meshes into named parts and fits the whole model to a given attitude and size. Looking
 * up a part creates it if need be, while Present rewrites the meshes, bones and motions that exist
 * when it is called.
 */
#include "samples/kit/model.h"

#include "samples/kit/grid.h"

namespace VRK::Samples {

Part& Part::Add(const Mesh& mesh, const Finish& finish) {
    // Meshes of equal finish are merged, so a part has one piece for each distinct finish.
    const auto piece = std::ranges::find(pieces, finish, &Piece::finish);
    if (piece == pieces.end()) {
        pieces.push_back({mesh, finish});
    } else {
        piece->mesh.Add(mesh);
    }
    return *this;
}

Part& Part::Child(std::string_view childName) {
    const auto child = std::ranges::find(children, childName, &Part::name);
    // A new child may move the others in their vector, so references from earlier calls do not
    // outlast it.
    return child != children.end() ? *child : children.emplace_back(Part{.name = std::string(childName)});
}

namespace {

/// The part's own pieces, and those of the parts below it.
template <class P, class F>
void EachPiece(P& part, const F& visit) {
    for (auto& piece : part.pieces) visit(piece);
    for (auto& child : part.children) EachPiece(child, visit);
}

} // namespace

Part& Part::Animate(Vector3 about, std::function<Pose(float)> poseAt) {
    pivot = about;
    motion = std::move(poseAt);
    return *this;
}

Part& Model::operator[](std::string_view partName) {
    const auto part = std::ranges::find(parts, partName, &Part::name);
    // The deque leaves existing parts where they are when one is added at its end, so earlier
    // references stay good.
    return part != parts.end() ? *part : parts.emplace_back(Part{.name = std::string(partName)});
}

void Model::Present(Quaternion rotation, float reach) {
    Extent extent;
    for (Part& part : parts) {
        EachPiece(part, [&](Part::Piece& piece) {
            // This pass turns the meshes in place as well as measuring them, so the next has only
            // to shift and scale them.
            for (const Vertex& vertex : piece.mesh.Turn(rotation).vertices) extent.Include(vertex.position);
        });
    }
    const Vector3 centre = extent.Centre(), half = extent.high - centre;
    // Half sizes of (2, 1, 0.5) and a reach of 1 give 0.5. The vertices must span some width,
    // since it is the divisor.
    const float scale = reach / std::max({half.x, half.y, half.z});
    const auto fit = [&](Vector3 point) { return (point - centre) * scale; };

    for (Bone& bone : bones) bone.position = fit(rotation * bone.position);
    for (Part& part : parts) {
        EachPiece(part, [&](Part::Piece& piece) { piece.mesh.Deform(fit); });
        if (!part.motion) continue;
        // The old motion is captured by value because Animate replaces it, and the new one is
        // called after Present has returned.
        part.Animate(fit(rotation * part.pivot), [rotation, scale, motion = part.motion](float time) {
            const Pose pose = motion(time);
            // The offset is a difference, so it is turned and scaled but not centred. The rotation
            // is undone, applied and redone: after a quarter turn about X, a spin about Y becomes
            // one about Z.
            return Pose{rotation * pose.offset * scale, rotation * pose.rotation * glm::inverse(rotation), pose.scale};
        });
    }
}

} // namespace VRK::Samples
