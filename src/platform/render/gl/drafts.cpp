#include "platform/render/gl/drafts.h"

#include "platform/render/simplify.h"
#include "platform/scene/task.h"

namespace VRK::Gl {

std::shared_ptr<const Mesh> Drafts::Of(const std::shared_ptr<const Mesh>& mesh) {
    if (static_cast<int>(mesh->Data().indices.size() / 3) < SmallestDrafted) return nullptr;

    auto [found, isNew] = _entries.try_emplace(mesh.get());
    Entry& entry = found->second;
    if (isNew || entry.mesh.expired() || entry.revision != mesh->Revision()) {
        // Only a mesh that is the same in two pictures is worth a draft.
        entry = {.mesh = mesh, .revision = mesh->Revision()};
        return nullptr;
    }
    entry.isNoted = !entry.hasFailed;
    return entry.draft;
}

bool Drafts::IsToCome(const std::shared_ptr<const Mesh>& mesh) const {
    const auto entry = _entries.find(mesh.get());
    return entry != _entries.end() && entry->second.isNoted && !entry->second.draft &&
           entry->second.revision == mesh->Revision();
}

bool Drafts::MakeNext() {
    if (_isMaking) return true;
    Entry* largest = nullptr;
    std::shared_ptr<const Mesh> largestMesh;
    for (auto& [key, entry] : _entries) {
        if (!entry.isNoted || entry.draft || entry.isMaking) continue;
        std::shared_ptr<const Mesh> mesh = entry.mesh.lock();
        if (!mesh || mesh->Revision() != entry.revision) continue;
        if (!largestMesh || mesh->Data().indices.size() > largestMesh->Data().indices.size()) {
            largest = &entry;
            largestMesh = std::move(mesh);
        }
    }
    if (!largest) return false;
    Make(largestMesh, *largest);
    return true;
}

void Drafts::Make(const std::shared_ptr<const Mesh>& mesh, Entry& entry) {
    entry.isMaking = _isMaking = true;
    const int triangles = static_cast<int>(mesh->Data().indices.size() / 3) / Reduction;
    RunInBackground(
        this,
        [data = mesh->SharedData(), triangles] { return std::make_shared<const Mesh>(Simplified(*data, triangles)); },
        [this, key = mesh.get(), revision = mesh->Revision()](Outcome<std::shared_ptr<const Mesh>>& made) {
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
