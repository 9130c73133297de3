/*
 * Remembers for each mesh whether its surfaces are closed, and works that out in the background.
 * AreClosed answers from the stored entries and notes meshes that are still unknown; Sweep hands
 * the noted ones over together, and the finishing step stores the results for later calls. The
 * sweep count tells one round of drawing from the next, so Sweep has to be called between
 * pictures.
 */
#include "platform/render/gl/closed_surfaces.h"

#include "platform/render/draw_list.h"
#include "platform/render/simplify.h"
#include "platform/scene/task.h"

namespace VRK::Gl {
namespace {

bool IsSame(const std::weak_ptr<const Mesh>& one, const std::weak_ptr<const Mesh>& other) {
    // Compares ownership, not addresses, so a new mesh at the address of one that is gone is told
    // apart, even after the old one has expired.
    return !one.owner_before(other) && !other.owner_before(one);
}

} // namespace

bool ClosedSurfaces::AreClosed(const std::shared_ptr<const Mesh>& mesh, int subMesh) {
    Entry& entry = _entries[mesh.get()];
    if (!IsSame(entry.mesh, mesh)) {
        // New, or in the place of one gone.
        entry = {.mesh = mesh, .revision = mesh->Revision(), .seen = _sweeps, .isNoted = true};
        return false;
    }
    if (entry.revision != mesh->Revision()) {
        // Changed: it waits to be seen the same once more.
        entry = {.mesh = mesh, .revision = mesh->Revision(), .seen = _sweeps};
        return false;
    }
    if (entry.closed.empty()) {
        // Being asked twice within one sweep is not enough: a mesh changed in sweep 5 is noted
        // when it is seen unchanged in sweep 6.
        entry.isNoted |= entry.seen != _sweeps;
        entry.seen = _sweeps;
        return false;
    }
    // A mesh of no sub-meshes has one, of all its triangles.
    const std::size_t at = subMesh == Draw::WholeMesh || mesh->Data().subMeshes.empty() ? 0 : subMesh + 1;
    // Entry 0 is the whole mesh, so sub-mesh 2 is at 3. An index past the end gives false.
    return at < entry.closed.size() && entry.closed[at];
}

void ClosedSurfaces::Sweep() {
    ++_sweeps;
    // Must come before the loop below, which uses the result of lock() unchecked.
    std::erase_if(_entries, [](const auto& entry) { return entry.second.mesh.expired(); });
    if (_isLooking) return;

    struct Looked {
        const Mesh* key;
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t revision;
    };
    std::vector<Looked> looked;
    std::vector<std::shared_ptr<const MeshData>> data;
    for (auto& [key, entry] : _entries) {
        if (!entry.isNoted || entry.isLooking) continue;
        entry.isLooking = true;
        looked.push_back({key, entry.mesh, entry.revision});
        data.push_back(entry.mesh.lock()->SharedData());
    }
    if (looked.empty()) return;
    _isLooking = true;
    RunInBackground(
        this,
        [data = std::move(data)] {
            std::vector<std::vector<bool>> closed;
            closed.reserve(data.size());
            for (const std::shared_ptr<const MeshData>& mesh : data) {
                // The whole mesh goes first, the order in which AreClosed indexes the results.
                std::vector<SubMesh> ranges{{0, static_cast<std::uint32_t>(mesh->indices.size())}};
                ranges.insert(ranges.end(), mesh->subMeshes.begin(), mesh->subMeshes.end());
                closed.push_back(VRK::AreClosed(*mesh, ranges));
            }
            return closed;
        },
        [this, looked = std::move(looked)](Outcome<std::vector<std::vector<bool>>>& made) {
            // Cleared even after a failure, or no later sweep could begin another look.
            _isLooking = false;
            const std::vector<std::vector<bool>> closed = made ? made.Take() : std::vector<std::vector<bool>>();
            for (std::size_t i = 0; i < looked.size(); ++i) {
                const auto found = _entries.find(looked[i].key);
                if (found == _entries.end()) continue;
                Entry& entry = found->second;
                // The mesh may have been replaced or changed meanwhile; its result is then
                // dropped, and the new entry is noted in its own time.
                if (!IsSame(entry.mesh, looked[i].mesh) || entry.revision != looked[i].revision) continue;
                entry.isLooking = entry.isNoted = false;
                // One that could not be looked at is drawn from both sides.
                entry.closed = i < closed.size() ? closed[i] : std::vector<bool>{false};
            }
        });
}

} // namespace VRK::Gl
