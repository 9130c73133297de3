#include "platform/render/gl/drafts.h"

#include "platform/render/simplify.h"
#include "platform/scene/task.h"

namespace VRK::Gl {

namespace {

/// A copy for a small mesh keeps a triangle for so many pixels, and so many triangles at the least.
constexpr int PixelsPerTriangle = 1;
constexpr int FewestTriangles = 96;

int TrianglesOf(const Mesh& mesh) {
    return static_cast<int>(mesh.Data().indices.size() / 3);
}

} // namespace

std::shared_ptr<const Mesh> Drafts::Of(const std::shared_ptr<const Mesh>& mesh) {
    const int triangles = TrianglesOf(*mesh);
    return triangles < SmallestDrafted ? nullptr : Find(mesh, 0, triangles / Reduction);
}

std::shared_ptr<const Mesh> Drafts::OfSmall(const std::shared_ptr<const Mesh>& mesh, const PixelRect& area) {
    int triangles = TrianglesOf(*mesh);
    if (triangles >= SmallestDrafted || area.IsEmpty()) return nullptr;
    const int shown = std::max(FewestTriangles, area.width * area.height / PixelsPerTriangle);
    int quarters = 0;
    for (; triangles / 4 >= shown; triangles /= 4) ++quarters;
    return quarters == 0 ? nullptr : Find(mesh, quarters, triangles);
}

std::shared_ptr<const Mesh> Drafts::Find(const std::shared_ptr<const Mesh>& mesh, int quarters, int triangles) {
    auto [found, isNew] = _entries.try_emplace({mesh.get(), quarters});
    Entry& entry = found->second;
    if (isNew || entry.mesh.expired() || entry.revision != mesh->Revision()) {
        // Only a mesh that is the same in two pictures is worth a draft.
        entry = {.mesh = mesh, .revision = mesh->Revision(), .triangles = triangles};
        return nullptr;
    }
    entry.isNoted = !entry.hasFailed;
    return entry.draft;
}

bool Drafts::IsToCome(const std::shared_ptr<const Mesh>& mesh) const {
    const auto entry = _entries.find({mesh.get(), 0});
    return entry != _entries.end() && entry->second.isNoted && !entry->second.draft &&
           entry->second.revision == mesh->Revision();
}

bool Drafts::MakeNext() {
    if (_isMaking) return true;
    const Key* largest = nullptr;
    std::shared_ptr<const Mesh> largestMesh;
    for (auto& [key, entry] : _entries) {
        if (!entry.isNoted || entry.draft || entry.isMaking) continue;
        std::shared_ptr<const Mesh> mesh = entry.mesh.lock();
        if (!mesh || mesh->Revision() != entry.revision) continue;
        if (!largestMesh || mesh->Data().indices.size() > largestMesh->Data().indices.size()) {
            largest = &key;
            largestMesh = std::move(mesh);
        }
    }
    if (!largest) return false;
    Make(largestMesh, *largest, _entries.at(*largest));
    return true;
}

void Drafts::Make(const std::shared_ptr<const Mesh>& mesh, const Key& key, Entry& entry) {
    entry.isMaking = _isMaking = true;
    RunInBackground(
        this,
        [data = mesh->SharedData(), triangles = entry.triangles] {
            return std::make_shared<const Mesh>(Simplified(*data, triangles));
        },
        [this, key, revision = mesh->Revision()](Outcome<std::shared_ptr<const Mesh>>& made) {
            _isMaking = false;
            const auto entry = _entries.find(key);
            if (entry == _entries.end() || entry->second.revision != revision) return;
            entry->second.isMaking = false;
            if (made) {
                entry->second.draft = made.Take();
            } else {
                entry->second.hasFailed = true;
                entry->second.isNoted = false;
            }
        });
}

void Drafts::Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.mesh.expired(); });
}

} // namespace VRK::Gl
