/*
 * Lays the scene's nodes out as a list of places, each parent before its children, and keeps the
 * way back from node to place. The parents are found and checked first, since `Add` recurses and
 * relies on there being no cycle. If a skin or an animation then proves to span several roots, the
 * list is built again below one new root.
 */
#include "platform/bundle/gltf/hierarchy.h"

#include <set>

namespace VRK::Gltf {

Hierarchy::Hierarchy(const Source& source) : _source(source) {
    const std::size_t count = source->nodes.size();

    _parentOfNode.resize(count);
    for (Index node = 0; node < count; ++node) {
        for (const Index child : source->nodes[node].children) {
            // Node 0 counts as a parent too, since it is the optional that is tested and not its
            // number. A child that is listed twice by one parent is refused as well.
            if (std::exchange(At(_parentOfNode, child, "node"), node))
                throw UnshowableError("Node {} has two parents", child);
        }
    }
    CheckAncestry();

    const std::vector<Index> roots = SceneRoots();
    _placeOfNode.resize(count);
    for (const Index root : roots) Add(root, std::nullopt);
    if (!AreRootsEntwined()) return;

    // This root stands for no node, while `AreRootsEntwined` reads the node of each place, so it
    // must come after that check. All earlier places are now void and are given out anew.
    _places = {Place()};
    _placeOfNode.assign(count, std::nullopt);
    for (const Index root : roots) Add(root, 0);
}

void Hierarchy::CheckAncestry() const {
    for (Index node = 0; node < _parentOfNode.size(); ++node) {
        std::size_t depth = 0;
        for (auto above = _parentOfNode[node]; above; above = _parentOfNode[*above]) {
            if (above == node) throw UnshowableError("Node {} is its own ancestor", node);
            // Also ends the walk from a node that hangs below a cycle without being part of it,
            // which would never meet itself again.
            if (++depth > _source.Limits().depth)
                throw UnshowableError("The nodes form a cycle, or are nested too deeply");
        }
    }
}

std::vector<Index> Hierarchy::SceneRoots() const {
    if (!_source->scenes.empty()) return At(_source->scenes, _source->scene, "scene").nodes;

    std::vector<Index> roots;
    for (Index node = 0; node < _parentOfNode.size(); ++node) {
        if (!_parentOfNode[node]) roots.push_back(node);
    }
    return roots;
}

// Gives a whole branch consecutive places: a root with two children takes 0, 1 and 2, and the next
// root 3. Subtracting the root's place thus gives a node's position within its branch.
void Hierarchy::Add(Index node, std::optional<std::size_t> parent) {
    const std::size_t place = _places.size();
    if (std::exchange(At(_placeOfNode, node, "node"), place))
        throw UnshowableError("Node {} is in the scene twice", node);

    _places.push_back({.node = node, .parent = parent, .root = parent ? _places[*parent].root : place});
    for (const Index child : _source->nodes[node].children) Add(child, place);
}

bool Hierarchy::SpansRoots(const std::vector<Index>& nodes) const {
    std::set<std::size_t> roots;
    for (const Index node : nodes) {
        // A node outside the scene has no place and ties no roots together.
        if (const auto place = PlaceOf(node)) roots.insert(_places[*place].root);
    }
    return roots.size() > 1;
}

/// A root is copied alone, so it must hold all its bones and all that its animations move.
bool Hierarchy::AreRootsEntwined() const {
    // Grouped by skin, so that two roots whose meshes share one are joined even if each mesh lies
    // beside some of the bones.
    std::map<Index, std::vector<Index>> skinned;
    for (const Place& place : _places) {
        if (const auto skin = _source->nodes[*place.node].skin) skinned[*skin].push_back(*place.node);
    }
    for (auto& [skin, nodes] : skinned) {
        const std::vector<Index>& joints = At(_source->skins, skin, "skin").joints;
        nodes.insert(nodes.end(), joints.begin(), joints.end());
        if (SpansRoots(nodes)) return true;
    }

    for (const AnimationRecord& animation : _source->animations) {
        std::vector<Index> moved;
        for (const Channel& channel : animation.channels) {
            if (channel.target.node) moved.push_back(*channel.target.node);
        }
        if (SpansRoots(moved)) return true;
    }
    return false;
}

} // namespace VRK::Gltf
