#include "platform/render/gl/drafts.h"

#include <numeric>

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

/// The parts in groups of those that meet where the draws place them, sharing a place on their edges, as the pieces of
/// one surface that an exporter cut into meshes of their own do: made coarser each on its own, their edges would go
/// their own ways and open slits between them. Each group in the order of the parts, and the groups in that of their
/// first parts.
std::vector<std::vector<std::size_t>> PiecesOfOneSurface(std::span<const MeshData* const> shown,
                                                         std::span<const Drafts::Part> parts) {
    std::vector<std::size_t> group(parts.size());
    std::iota(group.begin(), group.end(), 0);
    const auto find = [&](std::size_t part) {
        while (group[part] != part) part = group[part] = group[group[part]];
        return part;
    };
    // Only the places of the triangles drawn: a sub-mesh's copy keeps all the mesh's vertices.
    std::vector<std::vector<Vector3>> placed(parts.size());
    Bounds bounds{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const std::uint32_t index : shown[i]->indices) {
            placed[i].push_back(TransformPoint(parts[i].transform, shown[i]->positions[index]));
            bounds.Encapsulate(placed[i].back());
        }
    }
    // To a hundred-thousandth of their size, as exporters and placing leave the copies apart by rounding.
    const float step = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z, 1e-30f}) * 1e-5f;
    std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::size_t> owners;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const Vector3& position : placed[i]) {
            const glm::i64vec3 at(glm::round(position / step));
            const auto [owner, isNew] = owners.try_emplace({at.x, at.y, at.z}, i);
            if (!isNew) group[find(owner->second)] = find(i);
        }
    }
    std::vector<std::vector<std::size_t>> groups;
    std::map<std::size_t, std::size_t> indexOf;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto [index, isNew] = indexOf.try_emplace(find(i), groups.size());
        if (isNew) groups.emplace_back();
        groups[index->second].push_back(i);
    }
    return groups;
}

/// A small mesh made coarser, to about a sixth of its triangles and by a share of its breadth, and raised where its
/// faces sink below the surface between them.
MeshData Coarser(const MeshData& data) {
    // A little more than the simplifier may stray by, 6 % of the breadth: the tapered ends of a part turn fastest.
    constexpr float MostRaised = 0.08f;
    const float breadth = BreadthOf(data);
    MeshData coarser = Simplified(data, static_cast<int>(data.indices.size() / 3) / Drafts::Reduction, breadth);
    if (coarser.indices.size() < data.indices.size()) Raise(coarser, breadth * MostRaised);
    return coarser;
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
    // A sub-mesh is made coarser with only its own triangles; a small mesh's copy costs little.
    std::vector<std::optional<MeshData>> only(parts.size());
    std::vector<const MeshData*> shown;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const MeshData& data = *parts[i].data;
        if (parts[i].subMesh != Draw::WholeMesh && data.subMeshes.size() > 1) {
            const SubMesh range = data.subMeshes.at(parts[i].subMesh);
            only[i] = data;
            only[i]->indices.assign(data.indices.begin() + range.firstIndex,
                                    data.indices.begin() + range.firstIndex + range.indexCount);
            only[i]->subMeshes.clear();
        }
        shown.push_back(only[i] ? &*only[i] : &data);
    }
    std::vector<MeshData> coarser;
    std::vector<Matrix4> places;
    for (const std::vector<std::size_t>& pieces : PiecesOfOneSurface(shown, parts)) {
        if (pieces.size() == 1) {
            coarser.push_back(Coarser(*shown[pieces.front()]));
            places.push_back(parts[pieces.front()].transform);
            continue;
        }
        // Made coarser as one mesh, in the world: where two pieces meet, each vertex on the edge has a copy in each,
        // and the copies move together as those on a seam of one mesh do.
        std::vector<std::pair<const MeshData*, Matrix4>> surface;
        for (const std::size_t piece : pieces) surface.emplace_back(shown[piece], parts[piece].transform);
        coarser.push_back(Coarser(Joined(surface)));
        places.emplace_back();
    }
    std::vector<std::pair<const MeshData*, Matrix4>> placed;
    for (std::size_t i = 0; i < coarser.size(); ++i) placed.emplace_back(&coarser[i], places[i]);
    return Joined(placed);
}

MeshData Drafts::Large(const MeshData& data, int triangles) {
    // Of the mesh's size: twice what the simplifier lets its faces stray by, as the folds of a crumpled surface stand
    // above a draft that does not follow them.
    constexpr float MostRaised = 0.02f;
    MeshData draft = Simplified(data, triangles);
    RaiseOnto(draft, data, MostRaised);
    return draft;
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
            const MeshData& data = *parts.front().data;
            if (isMerged) return std::make_shared<const Mesh>(Merged(parts));
            // A small mesh's copy, of as many triangles as its pixels show, is not raised.
            if (data.indices.size() / 3 < SmallestDrafted)
                return std::make_shared<const Mesh>(Simplified(data, triangles));
            return std::make_shared<const Mesh>(Large(data, triangles));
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
