#pragma once

#include "platform/bundle/gltf/source.h"

namespace VRK::Gltf {

/// The nodes of a file's scene, in the order that a bundle keeps them. Throws for nodes that do not form trees.
class Hierarchy {
public:
    struct Place {
        /// The file's node; none for a root that gathers the file's own.
        std::optional<Index> node;
        /// Places, as all indices of a bundle are.
        std::optional<std::size_t> parent;
        std::size_t root = 0;
    };

    explicit Hierarchy(const Source& source);

    const std::vector<Place>& Places() const { return _places; }
    /// None for a node that is not in the scene.
    std::optional<std::size_t> PlaceOf(Index node) const { return At(_placeOfNode, node, "node"); }

private:
    void CheckAncestry() const;
    std::vector<Index> SceneRoots() const;
    void Add(Index node, std::optional<std::size_t> parent);
    bool SpansRoots(const std::vector<Index>& nodes) const;
    bool AreRootsEntwined() const;

    const Source& _source;
    std::vector<Place> _places;
    std::vector<std::optional<std::size_t>> _placeOfNode;
    std::vector<std::optional<Index>> _parentOfNode;
};

} // namespace VRK::Gltf
