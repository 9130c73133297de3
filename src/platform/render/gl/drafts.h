#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "platform/base/owner.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/picture.h"

namespace VRK::Gl {

/// Coarser copies of the large meshes, and of the small meshes of one material taken together, for the pictures of a
/// moving camera. Each is made once, on a thread of its own, from the meshes' shared data, which is not copied; one
/// whose mesh has changed meanwhile is thrown away. A mesh that changes from one picture to the next, as a skinned one
/// does, gets none, nor does a small one that has moved. They are made one at a time, the largest first: a scene that
/// opens with many large meshes would otherwise hold a copy of each at once, and have them all compete with its first
/// pictures.
///
/// The drafts of what a view at rest shows are made in the frames that draw nothing, or that lay its meshes from the
/// layer that holds them, so that they are there when the camera first moves; until a moving view has the drafts of
/// its meshes, it is drawn as at rest. Made while the whole meshes were drawn without multisampling, a draft's working
/// memory came on top of the 12 MB that the driver took for those pictures of the library's brain.
class Drafts : public Owner {
public:
    /// Meshes of fewer triangles are small: they are drawn as they are, unless they are merged.
    static constexpr int SmallestDrafted = 6'000;
    /// A draft has about this share of its mesh's triangles, and a quarter at most.
    static constexpr int Reduction = 6;
    /// Small meshes of one material that have fewer triangles between them are drawn as they are.
    static constexpr int SmallestMerged = 1'000;

    /// A small mesh, or one of its sub-meshes, where a draw places it in the world.
    struct Part {
        std::shared_ptr<const MeshData> data;
        int subMesh = Draw::WholeMesh;
        Matrix4 transform;
    };

    /// Whether a draw may share a draft with others: it draws a small mesh that is not skinned, opaque, so that it
    /// comes out the same in any order, with no draft of its maker's, no clip and no margin, and is not the interface.
    static bool MayMerge(const Draw& draw);
    /// The draws that may share a draft, in groups of alike materials, each group in the order of the draws and of
    /// `SmallestMerged` triangles or more. `isStill` says whether a draw stands where it stood in the last picture,
    /// since the draft of one that moves would be made anew for each picture.
    static std::vector<std::vector<std::size_t>> Mergeable(std::span<const Draw> draws,
                                                           const std::function<bool(const Draw&)>& isStill);
    /// The parts placed in the world as one mesh, each made coarser, to about a sixth of its triangles and by a share
    /// of its breadth, with its front where it was. Parts that meet on their edges, as the pieces of one surface that
    /// an exporter cut apart do, are made coarser as one, so that no slit opens between them.
    static MeshData Merged(std::span<const Part> parts);
    /// A large mesh made coarser, to about `triangles` triangles, and raised where its faces sink below the mesh's
    /// surface, so that the drafts of meshes that lie against each other leave no slit between them.
    static MeshData Large(const MeshData& data, int triangles);

    /// The draft of a mesh, null until it is there. A mesh that was the same in the last picture is noted for
    /// `MakeNext`.
    std::shared_ptr<const Mesh> Of(const std::shared_ptr<const Mesh>& mesh);
    /// The draft of the draws' meshes merged where the draws place them: null until it is there. Draws that were the
    /// same in the last picture are noted for `MakeNext`.
    std::shared_ptr<const Mesh> OfMerged(std::span<const Draw* const> draws);
    /// For a mesh too small for a draft that covers so few pixels that it has more triangles than they show: a copy of
    /// a quarter, a sixteenth... of them, as many as they show, or null until it is there. A sphere of 4,096
    /// triangles ten pixels across, as a moon is in a view of the solar system, shows no more than a hundred.
    std::shared_ptr<const Mesh> OfSmall(const std::shared_ptr<const Mesh>& mesh, const PixelRect& area);
    /// Whether a draft of the mesh is to come: it is large, was the same in the last picture, and its draft is being
    /// made or waits to be.
    bool IsToCome(const std::shared_ptr<const Mesh>& mesh) const;
    /// Begins the draft of the largest mesh noted, unless one is being made. False when none is left to begin.
    /// Without `mayMerge`, drafts of merged meshes are left for later.
    bool MakeNext(bool mayMerge = true);
    /// Forgets the drafts of the meshes that are gone.
    void Sweep();

private:
    /// Of one part, or of many.
    struct Source {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t revision = 0;
        int subMesh = Draw::WholeMesh;
        Matrix4 transform;
    };
    struct Entry {
        std::vector<Source> sources;
        int triangles = 0;
        std::shared_ptr<const Mesh> draft;
        bool isNoted = false;
        bool isMaking = false;
        bool hasFailed = false;
        bool isMerged = false;
        /// Sweeps since a merged draft was last asked for: once its draws are grouped otherwise, it is let go.
        int age = 0;
    };

    /// Of the mesh, or of its copy with a quarter of its triangles so many times; of merged parts, their meshes'
    /// places, revisions, sub-meshes and transforms.
    using Key = std::string;

    static Key KeyOf(const Mesh& mesh, int quarters);
    static Key KeyOf(std::span<const Draw* const> draws);
    /// Whether all the entry's meshes are there, as they were when it was made.
    static bool IsCurrent(const Entry& entry);
    std::shared_ptr<const Mesh> Find(Key key, std::vector<Source> sources, int triangles, bool isMerged);
    void Make(const Key& key, Entry& entry);

    std::map<Key, Entry> _entries;
    bool _isMaking = false;
};

} // namespace VRK::Gl
