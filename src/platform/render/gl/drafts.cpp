#include "platform/render/gl/drafts.h"

#include "platform/render/batch_renderer.h"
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

int TrianglesOf(const Draw& draw) {
    const Mesh& mesh = *draw.mesh;
    return draw.subMesh == Draw::WholeMesh ? TrianglesOf(mesh)
                                           : static_cast<int>(mesh.IndicesOf(draw.subMesh).size() / 3);
}

/// How thick a mesh is, about: its area over its length, as a tube's breadth is, or a ball's. A draft of a thin mesh
/// that strays from it by a share of its length, as a large mesh's does, can fall flat, and open what it covered
/// between others, as the vessels between a hand's bones do.
float BreadthOf(const MeshData& data) {
    if (data.positions.empty()) return 0;
    double area = 0;
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const Vector3 a = data.positions[data.indices[i]], b = data.positions[data.indices[i + 1]],
                      c = data.positions[data.indices[i + 2]];
        area += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    Bounds bounds{data.positions.front(), data.positions.front()};
    for (const Vector3& position : data.positions) bounds.Encapsulate(position);
    const float longest = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    return longest > 0 ? static_cast<float>(area / (Pi * longest)) : 0;
}

/// Raises the vertices of a coarse copy of a curved surface by as much as its faces sink below the surface between
/// them, `most` at the most: a face spans a chord, which falls short of the arc by about an eighth of its length for
/// each radian that the normals at its ends turn apart. Without it the copy shrinks, and parts that touched leave
/// slits open between them. Vertices at one place move as one, so that seams stay closed.
void Raise(MeshData& data, float most) {
    if (data.normals.empty()) return;
    struct Place {
        Vector3 normal{0};
        float rise = 0;
    };
    const auto order = [](const Vector3& a, const Vector3& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    std::map<Vector3, Place, decltype(order)> places(order);
    for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex)
        places[data.positions[vertex]].normal += data.normals[vertex];
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t a = data.indices[i + corner], b = data.indices[i + (corner + 1) % 3];
            const float turn =
                std::acos(std::clamp(glm::dot(Normalized(data.normals[a]), Normalized(data.normals[b])), -1.0f, 1.0f));
            const float sag = glm::distance(data.positions[a], data.positions[b]) * turn / 8;
            for (const std::uint32_t end : {a, b}) {
                Place& place = places[data.positions[end]];
                place.rise = std::min(std::max(place.rise, sag), most);
            }
        }
    }
    for (Vector3& position : data.positions) {
        const Place& place = places[position];
        position += Normalized(place.normal) * place.rise;
    }
}

template <class T>
void Append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

} // namespace

bool Drafts::MayMerge(const Draw& draw) {
    if (!draw.mesh || !draw.material || draw.draft || !draw.clip.empty() || draw.canJoin || draw.coversView ||
        !draw.needsAntialiasing || draw.worldMargin != 0 || draw.pixelMargin != 0) {
        return false;
    }
    const int triangles = TrianglesOf(*draw.mesh);
    // Draws that do not blend come out the same in any order, and those of a skinned mesh change in every picture.
    return triangles > 0 && triangles < SmallestDrafted && draw.material->Queue() <= RenderQueue::LastOpaque &&
           draw.mesh->Data().boneWeights.empty();
}

std::vector<std::vector<std::size_t>> Drafts::Mergeable(std::span<const Draw> draws,
                                                        const std::function<bool(const Draw&)>& isStill) {
    std::vector<std::vector<std::size_t>> groups;
    std::vector<int> triangles;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& draw = draws[i];
        if (!MayMerge(draw) || !isStill(draw)) continue;
        const auto group =
            std::ranges::find_if(groups, [&](const auto& members) { return AreAlike(draws[members.front()], draw); });
        if (group == groups.end()) {
            groups.push_back({i});
            triangles.push_back(TrianglesOf(draw));
        } else {
            group->push_back(i);
            triangles[group - groups.begin()] += TrianglesOf(draw);
        }
    }
    std::vector<std::vector<std::size_t>> merged;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (triangles[group] >= SmallestMerged) merged.push_back(std::move(groups[group]));
    }
    return merged;
}

MeshData Drafts::Merged(std::span<const Part> parts) {
    std::vector<MeshData> coarser;
    coarser.reserve(parts.size());
    for (const Part& part : parts) {
        const MeshData& data = *part.data;
        std::optional<MeshData> only;
        if (part.subMesh != Draw::WholeMesh && data.subMeshes.size() > 1) {
            // A sub-mesh is made coarser with only its own triangles; a small mesh's copy costs little.
            const SubMesh range = data.subMeshes.at(part.subMesh);
            only = data;
            only->indices.assign(data.indices.begin() + range.firstIndex,
                                 data.indices.begin() + range.firstIndex + range.indexCount);
            only->subMeshes.clear();
        }
        const MeshData& shown = only ? *only : data;
        // A little more than the simplifier may stray by, 6 % of the breadth: the tapered ends of a part turn fastest.
        constexpr float MostRaised = 0.08f;
        const float breadth = BreadthOf(shown);
        coarser.push_back(Simplified(shown, static_cast<int>(shown.indices.size() / 3) / Reduction, breadth));
        if (coarser.back().indices.size() < shown.indices.size()) Raise(coarser.back(), breadth * MostRaised);
    }
    std::vector<std::pair<const MeshData*, Matrix4>> placed;
    for (std::size_t i = 0; i < parts.size(); ++i) placed.emplace_back(&coarser[i], parts[i].transform);
    return Joined(placed);
}

std::shared_ptr<const Mesh> Drafts::Of(const std::shared_ptr<const Mesh>& mesh) {
    const int triangles = TrianglesOf(*mesh);
    if (triangles < SmallestDrafted) return nullptr;
    return Find(KeyOf(*mesh, 0), {{.mesh = mesh, .revision = mesh->Revision()}}, triangles / Reduction, false);
}

std::shared_ptr<const Mesh> Drafts::OfMerged(std::span<const Draw* const> draws) {
    std::vector<Source> sources;
    sources.reserve(draws.size());
    int triangles = 0;
    for (const Draw* draw : draws) {
        sources.push_back({.mesh = draw->mesh,
                           .revision = draw->mesh->Revision(),
                           .subMesh = draw->subMesh,
                           .transform = draw->transform});
        triangles += TrianglesOf(*draw);
    }
    return Find(KeyOf(draws), std::move(sources), triangles / Reduction, true);
}

std::shared_ptr<const Mesh> Drafts::OfSmall(const std::shared_ptr<const Mesh>& mesh, const PixelRect& area) {
    int triangles = TrianglesOf(*mesh);
    if (triangles >= SmallestDrafted || area.IsEmpty()) return nullptr;
    const int shown = std::max(FewestTriangles, area.width * area.height / PixelsPerTriangle);
    int quarters = 0;
    for (; triangles / 4 >= shown; triangles /= 4) ++quarters;
    if (quarters == 0) return nullptr;
    return Find(KeyOf(*mesh, quarters), {{.mesh = mesh, .revision = mesh->Revision()}}, triangles, false);
}

Drafts::Key Drafts::KeyOf(const Mesh& mesh, int quarters) {
    Key key;
    Append(key, &mesh);
    Append(key, quarters);
    return key;
}

Drafts::Key Drafts::KeyOf(std::span<const Draw* const> draws) {
    Key key;
    key.reserve(draws.size() * (sizeof(void*) + sizeof(std::uint64_t) + sizeof(int) + sizeof(Matrix4)));
    for (const Draw* draw : draws) {
        Append(key, draw->mesh.get());
        Append(key, draw->mesh->Revision());
        Append(key, draw->subMesh);
        Append(key, draw->transform);
    }
    return key;
}

bool Drafts::IsCurrent(const Entry& entry) {
    return std::ranges::all_of(entry.sources, [](const Source& source) {
        const std::shared_ptr<const Mesh> mesh = source.mesh.lock();
        return mesh && mesh->Revision() == source.revision;
    });
}

std::shared_ptr<const Mesh> Drafts::Find(Key key, std::vector<Source> sources, int triangles, bool isMerged) {
    auto [found, isNew] = _entries.try_emplace(std::move(key));
    Entry& entry = found->second;
    const bool isSame = !isNew && entry.sources.size() == sources.size() && IsCurrent(entry) &&
                        std::ranges::equal(entry.sources, sources, [](const Source& one, const Source& other) {
                            return one.revision == other.revision;
                        });
    if (!isSame) {
        // Only meshes that are the same in two pictures are worth a draft.
        entry = {.sources = std::move(sources), .triangles = triangles, .isMerged = isMerged};
        return nullptr;
    }
    entry.isNoted = !entry.hasFailed;
    entry.age = 0;
    return entry.draft;
}

bool Drafts::IsToCome(const std::shared_ptr<const Mesh>& mesh) const {
    const auto entry = _entries.find(KeyOf(*mesh, 0));
    return entry != _entries.end() && entry->second.isNoted && !entry->second.draft && IsCurrent(entry->second);
}

bool Drafts::MakeNext(bool mayMerge) {
    if (_isMaking) return true;
    std::map<Key, Entry>::iterator largest = _entries.end();
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        const Entry& candidate = entry->second;
        if (!candidate.isNoted || candidate.draft || candidate.isMaking || (candidate.isMerged && !mayMerge) ||
            !IsCurrent(candidate))
            continue;
        if (largest == _entries.end() || candidate.triangles > largest->second.triangles) largest = entry;
    }
    if (largest == _entries.end()) return false;
    Make(largest->first, largest->second);
    return true;
}

void Drafts::Make(const Key& key, Entry& entry) {
    entry.isMaking = _isMaking = true;
    std::vector<Part> parts;
    for (const Source& source : entry.sources) {
        parts.push_back(
            {.data = source.mesh.lock()->SharedData(), .subMesh = source.subMesh, .transform = source.transform});
    }
    RunInBackground(
        this,
        [parts = std::move(parts), triangles = entry.triangles, isMerged = entry.isMerged] {
            return std::make_shared<const Mesh>(isMerged ? Merged(parts) : Simplified(*parts.front().data, triangles));
        },
        [this, key](Outcome<std::shared_ptr<const Mesh>>& made) {
            _isMaking = false;
            const auto entry = _entries.find(key);
            if (entry == _entries.end() || !entry->second.isMaking || !IsCurrent(entry->second)) return;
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
    // Some seconds of frames: a view that is shown again soon after finds its drafts still there.
    constexpr int MergedKept = 240;
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        Entry& kept = entry->second;
        const bool isGone =
            (kept.isMerged && !kept.isMaking && ++kept.age > MergedKept) ||
            std::ranges::any_of(kept.sources, [](const Source& source) { return source.mesh.expired(); });
        entry = isGone ? _entries.erase(entry) : std::next(entry);
    }
}

} // namespace VRK::Gl
