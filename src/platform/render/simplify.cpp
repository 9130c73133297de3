#include "platform/render/simplify.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string_view>

#include <meshoptimizer.h>

#include "platform/base/heap.h"

namespace VRK {
namespace {

/// How far a draft's surface may stray from the mesh's, as shares of the mesh's longest side: the least first, and more
/// where a mesh keeps too many triangles at that.
constexpr float Errors[] = {0.004f, 0.01f, 0.025f, 0.06f};
/// Of the mesh's longest side.
constexpr float SnappingStep = 1e-5f;
/// No vertex, place or triangle.
constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
/// A draft may keep this much more than it is asked for before a larger error is allowed.
constexpr double Slack = 1.5;

/// Working memory straight from the system: some 16 MB for a mesh of 140,000 triangles, which a draft made as a model
/// that has just opened is first turned would otherwise leave in the heap for good.
template <class T>
using Working = std::vector<T, PageAllocator<T>>;

std::vector<SubMesh> RangesOf(const MeshData& data) {
    if (!data.subMeshes.empty()) return data.subMeshes;
    return {{0, static_cast<std::uint32_t>(data.indices.size())}};
}

float LongestSide(const MeshData& data) {
    Bounds bounds{data.positions.front(), data.positions.front()};
    for (const Vector3& position : data.positions) bounds.Encapsulate(position);
    return std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
}

/// One run of triangles with vertices of its own, so that the simplifier is handed only what the run uses.
struct Run {
    Working<std::uint32_t> vertices; ///< The mesh's vertex of each of the run's.
    Working<Vector3> positions;
    Working<std::uint32_t> indices; ///< Into `positions`.
};

/// Places to a step of a hundred-thousandth of the mesh's size, as the simplifier sees them: the two sides of a seam,
/// which exporters and deformations leave apart by rounding, are then one place, and it keeps them together rather
/// than let each side go its own way as an edge of a hole would.
Vector3 Snapped(Vector3 position, float step) {
    return step > 0 ? glm::round(position / step) * step : position;
}

/// Leaves out each of the run's triangles that one before it covers, at the same places and wound the same way, as
/// where an exporter left a piece of a surface in a mesh twice, on copies of its vertices: each edge of the piece is
/// then shared by four triangles, which the simplifier takes for sheets that meet there and holds, and the copies that
/// it does move go their own ways and tear the surface open.
void LeaveOutRepeats(Run& run) {
    const std::size_t count = run.indices.size() / 3;
    // Its places from the least of them, in its winding; with no negative zero, which would compare equal to zero but
    // hash otherwise.
    const auto placesOf = [&](std::uint32_t triangle) {
        const auto corners = std::span(run.indices).subspan(triangle * 3, 3);
        const auto at = [&](int corner) { return run.positions[corners[corner % 3]] + Vector3(0.0f); };
        const auto order = [](const Vector3& position) { return std::tie(position.x, position.y, position.z); };
        int first = 0;
        for (int corner = 1; corner < 3; ++corner) first = order(at(corner)) < order(at(first)) ? corner : first;
        return std::array{at(first), at(first + 1), at(first + 2)};
    };
    // Each is looked for among those before it that are no repeats, by what their places hash to, in a table of
    // twice as many slots as there are triangles.
    Working<std::uint32_t> table(std::bit_ceil(2 * count), None);
    const std::size_t mask = table.size() - 1;
    Working<std::uint8_t> isRepeat(count);
    bool isAny = false;
    for (std::uint32_t triangle = 0; triangle < count; ++triangle) {
        const auto places = placesOf(triangle);
        const std::size_t hash = std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(places.data()), sizeof(places)));
        std::size_t slot = hash & mask;
        for (; table[slot] != None; slot = (slot + 1) & mask) {
            if (placesOf(table[slot]) == places) break;
        }
        if (table[slot] == None) {
            table[slot] = triangle;
        } else {
            isRepeat[triangle] = 1;
            isAny = true;
        }
    }
    if (!isAny) return;
    std::size_t kept = 0;
    for (std::uint32_t triangle = 0; triangle < count; ++triangle) {
        if (isRepeat[triangle]) continue;
        for (int corner = 0; corner < 3; ++corner) run.indices[kept++] = run.indices[triangle * 3 + corner];
    }
    run.indices.resize(kept);
}

Run RunOf(const MeshData& data, SubMesh range, float step, Working<std::uint32_t>& local) {
    Run run;
    // Room that is not used is never touched, and takes no memory.
    const std::size_t most = std::min<std::size_t>(range.indexCount, data.positions.size());
    run.vertices.reserve(most);
    run.positions.reserve(most);
    run.indices.reserve(range.indexCount);
    for (std::uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
        const auto corners = std::span(data.indices).subspan(i, 3);
        const Vector3 at[] = {Snapped(data.positions[corners[0]], step), Snapped(data.positions[corners[1]], step),
                              Snapped(data.positions[corners[2]], step)};
        // One with two corners at one place covers nothing, as those of a sphere's poles, and only holds its
        // neighbours in place.
        if (at[0] == at[1] || at[1] == at[2] || at[2] == at[0]) continue;
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = corners[corner];
            if (local[vertex] == None) {
                local[vertex] = static_cast<std::uint32_t>(run.vertices.size());
                run.vertices.push_back(vertex);
                run.positions.push_back(at[corner]);
            }
            run.indices.push_back(local[vertex]);
        }
    }
    for (const std::uint32_t vertex : run.vertices) local[vertex] = None;
    LeaveOutRepeats(run);
    return run;
}

/// The run's triangles, fewer, as indices of the run. The simplifier collapses edges only where the surface stays
/// closed and no face turns over, and keeps the edges of holes that the mesh has and its seams, where one place has two
/// texture coordinates or normals: so the draft is a surface with the mesh's own openings, never one with new ones.
/// The vertices on the rims of those openings all stay: a rim may be where the mesh meets another edge to edge, as a
/// bone meets the pieces of its surface that an exporter cut away, and the two rims shortened each its own way would
/// open a slit between them.
Working<std::uint32_t> Fewer(const Run& run, std::size_t wantedIndices, float error) {
    Working<std::uint32_t> fewer(run.indices.size());
    const float scale = meshopt_simplifyScale(&run.positions[0].x, run.positions.size(), sizeof(Vector3));
    const std::size_t count = meshopt_simplify(
        fewer.data(), run.indices.data(), run.indices.size(), &run.positions[0].x, run.positions.size(),
        sizeof(Vector3), wantedIndices, scale > 0 ? error / scale : 0, meshopt_SimplifyLockBorder, nullptr);
    fewer.resize(count);
    return fewer;
}

/// How far a point lies from the planes of the triangles that it stands for, squared, over their area.
struct Quadric {
    double xx = 0, xy = 0, xz = 0, yy = 0, yz = 0, zz = 0, x = 0, y = 0, z = 0, constant = 0, weight = 0;

    /// The plane through `point` across `normal`, of unit length, so much.
    void Add(Vector3 normal, Vector3 point, double area) {
        const double a = normal.x, b = normal.y, c = normal.z, d = -glm::dot(normal, point);
        xx += area * a * a, xy += area * a * b, xz += area * a * c, yy += area * b * b, yz += area * b * c;
        zz += area * c * c, x += area * a * d, y += area * b * d, z += area * c * d, constant += area * d * d;
        weight += area;
    }

    Quadric& operator+=(const Quadric& other) {
        xx += other.xx, xy += other.xy, xz += other.xz, yy += other.yy, yz += other.yz, zz += other.zz;
        x += other.x, y += other.y, z += other.z, constant += other.constant, weight += other.weight;
        return *this;
    }

    double MeanSquare(Vector3 point) const {
        const double px = point.x, py = point.y, pz = point.z;
        const double sum = xx * px * px + 2 * xy * px * py + 2 * xz * px * pz + yy * py * py + 2 * yz * py * pz +
                           zz * pz * pz + 2 * (x * px + y * py + z * pz) + constant;
        return weight > 0 ? std::abs(sum) / weight : 0;
    }
};

/// The place of each of the run's vertices, numbered: the copies of a vertex on a seam share one.
Working<std::uint32_t> PlacesOf(const Run& run, std::uint32_t& count) {
    Working<std::uint32_t> order(run.positions.size());
    for (std::uint32_t vertex = 0; vertex < order.size(); ++vertex) order[vertex] = vertex;
    const auto key = [&](std::uint32_t vertex) {
        const Vector3& at = run.positions[vertex];
        return std::tie(at.x, at.y, at.z);
    };
    std::ranges::sort(order, [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
    Working<std::uint32_t> places(order.size());
    count = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && key(order[i]) != key(order[i - 1])) ++count;
        places[order[i]] = count;
    }
    count = order.empty() ? 0 : count + 1;
    return places;
}

/// Whether two vertices of the mesh differ in nothing but their normals and tangents, as the copies at a place of a
/// mesh whose faces are lit flat do.
bool DifferOnlyInNormals(const MeshData& data, std::uint32_t a, std::uint32_t b) {
    const auto same = [&](const auto& channel) { return channel.empty() || channel[a] == channel[b]; };
    return same(data.uvs) && same(data.colors) && same(data.boneWeights) && std::ranges::all_of(data.extras, same);
}

/// Normals further apart than this are a crease, which a copy does not move across.
constexpr float CreaseCosine = 0.9f;

/// Fewer of `indices`, the run's triangles as the simplifier left them, by collapses along seams as well as elsewhere.
/// A vertex moves onto a neighbouring place only where each of its copies there shares a triangle with one copy of that
/// place, and each copy moves onto its own: the two sides of a seam then move together, each side's triangles keep
/// their own texture coordinates and normals, and the seam stays closed. A copy that differs from another only in its
/// normal, as at a corner of faces lit flat, may move with that one where their normals are near. A vertex on a hole's
/// edge stays, as in `Fewer`, and none moves where that would join sheets that did not meet, turn a face over or take
/// the surface further than `error` from where it was.
void FewerAlongSeams(const MeshData& data, const Run& run, Working<std::uint32_t>& indices, std::size_t wantedIndices,
                     float error) {
    std::uint32_t placeCount = 0;
    const Working<std::uint32_t> places = PlacesOf(run, placeCount);
    Working<Vector3> at(placeCount);
    for (std::uint32_t vertex = 0; vertex < places.size(); ++vertex) at[places[vertex]] = run.positions[vertex];
    const auto normalOf = [&](Vector3 a, Vector3 b, Vector3 c) { return glm::cross(b - a, c - a); };

    // Of the run's own triangles, so that the error is measured from the mesh rather than from a coarser copy.
    Working<Quadric> quadrics(placeCount);
    for (std::size_t i = 0; i + 2 < run.indices.size(); i += 3) {
        const std::uint32_t corners[] = {places[run.indices[i]], places[run.indices[i + 1]],
                                         places[run.indices[i + 2]]};
        const Vector3 normal = normalOf(at[corners[0]], at[corners[1]], at[corners[2]]);
        const float length = glm::length(normal);
        if (length <= 0) continue;
        for (const std::uint32_t corner : corners) quadrics[corner].Add(normal / length, at[corners[0]], length / 2);
    }

    const double limit = static_cast<double>(error) * error;
    struct Collapse {
        double cost;
        std::uint32_t from, to;
    };
    Working<std::uint32_t> firsts, triangles;
    Working<std::uint8_t> isTouched;
    Working<Collapse> collapses;
    std::vector<std::pair<std::uint32_t, int>> neighbours, targetNeighbours;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> moves;
    const auto placeOf = [&](std::uint32_t triangle, int corner) { return places[indices[triangle * 3 + corner]]; };
    const auto trianglesOf = [&](std::uint32_t place) {
        return std::span(triangles).subspan(firsts[place], firsts[place + 1] - firsts[place]);
    };
    // The places that share a triangle with `place`, and how many triangles share each edge.
    const auto gather = [&](std::uint32_t place, std::vector<std::pair<std::uint32_t, int>>& found) {
        found.clear();
        for (const std::uint32_t triangle : trianglesOf(place)) {
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t other = placeOf(triangle, corner);
                if (other == place) continue;
                const auto known = std::ranges::find(found, other, &std::pair<std::uint32_t, int>::first);
                if (known == found.end())
                    found.emplace_back(other, 1);
                else
                    ++known->second;
            }
        }
    };
    // The copy of `to` that each copy of `from` moves onto, into `moves`, or false where a copy has none or two.
    const auto movesOf = [&](std::uint32_t from, std::uint32_t to) {
        moves.clear();
        for (const std::uint32_t triangle : trianglesOf(from)) {
            std::uint32_t copy = 0, target = std::numeric_limits<std::uint32_t>::max();
            for (int corner = 0; corner < 3; ++corner) {
                if (placeOf(triangle, corner) == from) copy = indices[triangle * 3 + corner];
                if (placeOf(triangle, corner) == to) target = indices[triangle * 3 + corner];
            }
            const auto known = std::ranges::find(moves, copy, &std::pair<std::uint32_t, std::uint32_t>::first);
            if (known == moves.end())
                moves.emplace_back(copy, target);
            else if (known->second == std::numeric_limits<std::uint32_t>::max())
                known->second = target;
            else if (target != std::numeric_limits<std::uint32_t>::max() && target != known->second)
                return false;
        }
        for (auto& [copy, target] : moves) {
            if (target != std::numeric_limits<std::uint32_t>::max()) continue;
            for (const auto& [other, itsTarget] : moves) {
                const std::uint32_t a = run.vertices[copy], b = run.vertices[other];
                if (itsTarget != std::numeric_limits<std::uint32_t>::max() && !data.normals.empty() &&
                    DifferOnlyInNormals(data, a, b) &&
                    glm::dot(data.normals[a], data.normals[run.vertices[itsTarget]]) > CreaseCosine) {
                    target = itsTarget;
                    break;
                }
            }
            if (target == std::numeric_limits<std::uint32_t>::max()) return false;
        }
        return true;
    };
    const auto turnsAFace = [&](std::uint32_t from, std::uint32_t to) {
        for (const std::uint32_t triangle : trianglesOf(from)) {
            Vector3 was[3], is[3];
            bool hasTarget = false;
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t place = placeOf(triangle, corner);
                hasTarget = hasTarget || place == to;
                was[corner] = at[place];
                is[corner] = at[place == from ? to : place];
            }
            if (!hasTarget && glm::dot(normalOf(was[0], was[1], was[2]), normalOf(is[0], is[1], is[2])) <= 0)
                return true;
        }
        return false;
    };

    for (;;) {
        const std::size_t triangleCount = indices.size() / 3;
        if (indices.size() <= wantedIndices) return;
        firsts.assign(placeCount + 1, 0);
        for (const std::uint32_t index : indices) ++firsts[places[index] + 1];
        for (std::uint32_t place = 0; place < placeCount; ++place) firsts[place + 1] += firsts[place];
        triangles.resize(indices.size());
        {
            Working<std::uint32_t> filled(firsts.begin(), firsts.end() - 1);
            for (std::uint32_t i = 0; i < indices.size(); ++i) triangles[filled[places[indices[i]]]++] = i / 3;
        }

        collapses.clear();
        for (std::uint32_t from = 0; from < placeCount; ++from) {
            if (firsts[from] == firsts[from + 1]) continue;
            gather(from, neighbours);
            const auto open = std::ranges::count_if(neighbours, [](const auto& edge) { return edge.second == 1; });
            const bool isJoined = std::ranges::any_of(neighbours, [](const auto& edge) { return edge.second > 2; });
            if (isJoined || open != 0) continue;
            Collapse best{limit, 0, 0};
            bool found = false;
            for (const auto& [to, shared] : neighbours) {
                const double cost = quadrics[from].MeanSquare(at[to]);
                if (cost > best.cost || (found && cost == best.cost)) continue;
                // Those that both neighbour are the corners of the triangles that they share, or sheets would join.
                gather(to, targetNeighbours);
                const auto common = std::ranges::count_if(neighbours, [&](const auto& edge) {
                    return std::ranges::find(targetNeighbours, edge.first, &std::pair<std::uint32_t, int>::first) !=
                           targetNeighbours.end();
                });
                if (common != shared) continue;
                if (!movesOf(from, to) || turnsAFace(from, to)) continue;
                best = {cost, from, to};
                found = true;
            }
            if (found) collapses.push_back(best);
        }
        if (collapses.empty()) return;
        std::ranges::sort(collapses, {}, &Collapse::cost);

        // Each collapse changes the triangles about the place that moves: one whose own were changed waits.
        isTouched.assign(placeCount, 0);
        std::size_t left = triangleCount;
        for (const Collapse& collapse : collapses) {
            if (left * 3 <= wantedIndices) break;
            const auto touches = [&](std::uint32_t triangle) {
                return isTouched[placeOf(triangle, 0)] || isTouched[placeOf(triangle, 1)] ||
                       isTouched[placeOf(triangle, 2)];
            };
            if (isTouched[collapse.from] || std::ranges::any_of(trianglesOf(collapse.from), touches)) continue;
            movesOf(collapse.from, collapse.to);
            quadrics[collapse.to] += quadrics[collapse.from];
            for (const std::uint32_t triangle : trianglesOf(collapse.from)) {
                bool isGone = false;
                for (int corner = 0; corner < 3; ++corner) {
                    isTouched[placeOf(triangle, corner)] = 1;
                    isGone = isGone || placeOf(triangle, corner) == collapse.to;
                }
                for (int corner = 0; corner < 3; ++corner) {
                    std::uint32_t& index = indices[triangle * 3 + corner];
                    if (isGone)
                        index = std::numeric_limits<std::uint32_t>::max();
                    else if (places[index] == collapse.from)
                        index =
                            std::ranges::find(moves, index, &std::pair<std::uint32_t, std::uint32_t>::first)->second;
                }
                left -= isGone ? 1 : 0;
            }
        }
        std::erase(indices, std::numeric_limits<std::uint32_t>::max());
        if (indices.size() / 3 == triangleCount) return;
    }
}

template <class T>
std::vector<T> Kept(const std::vector<T>& channel, const Working<std::uint32_t>& kept) {
    if (channel.empty()) return {};
    std::vector<T> result;
    result.reserve(kept.size());
    for (const std::uint32_t vertex : kept) result.push_back(channel[vertex]);
    return result;
}

/// The mesh with only the vertices that `indices` use, in the order of their first use.
MeshData Compacted(const MeshData& data, std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes) {
    Working<std::uint32_t> remap(data.positions.size());
    const std::size_t count =
        meshopt_optimizeVertexFetchRemap(remap.data(), indices.data(), indices.size(), data.positions.size());
    Working<std::uint32_t> kept(count);
    for (std::uint32_t vertex = 0; vertex < remap.size(); ++vertex) {
        if (remap[vertex] != std::numeric_limits<std::uint32_t>::max()) kept[remap[vertex]] = vertex;
    }
    for (std::uint32_t& index : indices) index = remap[index];

    MeshData simpler;
    simpler.positions = Kept(data.positions, kept);
    simpler.normals = Kept(data.normals, kept);
    simpler.tangents = Kept(data.tangents, kept);
    simpler.uvs = Kept(data.uvs, kept);
    simpler.colors = Kept(data.colors, kept);
    for (std::size_t extra = 0; extra < data.extras.size(); ++extra)
        simpler.extras[extra] = Kept(data.extras[extra], kept);
    simpler.boneWeights = Kept(data.boneWeights, kept);
    simpler.bindPoses = data.bindPoses;
    simpler.indices = std::move(indices);
    if (!data.subMeshes.empty()) simpler.subMeshes = std::move(subMeshes);
    return simpler;
}

/// The root of `place`'s piece, each place on the way pointed at the one above it.
std::uint32_t RootOf(Working<std::uint32_t>& parents, std::uint32_t place) {
    while (parents[place] != place) place = parents[place] = parents[parents[place]];
    return place;
}

bool IsClosed(const Run& run, float size) {
    const std::size_t count = run.indices.size() / 3;
    // The least that closes round space.
    if (count < 4) return false;
    std::uint32_t placeCount = 0;
    const Working<std::uint32_t> places = PlacesOf(run, placeCount);
    const auto placeOf = [&](std::size_t triangle, int corner) {
        return places[run.indices[triangle * 3 + corner % 3]];
    };

    // Each edge by its places, the lesser first, and which way it runs: two of each, one each way.
    Working<std::uint64_t> edges;
    edges.reserve(count * 3);
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint64_t from = placeOf(triangle, corner), to = placeOf(triangle, corner + 1);
            edges.push_back((std::min(from, to) << 32 | std::max(from, to)) << 1 | (from > to ? 1 : 0));
        }
    }
    std::ranges::sort(edges);
    if (edges.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < edges.size(); i += 2) {
        const bool isPair = edges[i] >> 1 == edges[i + 1] >> 1 && (edges[i] & 1) == 0 && (edges[i + 1] & 1) == 1;
        if (!isPair || (i + 2 < edges.size() && edges[i + 2] >> 1 == edges[i] >> 1)) return false;
    }

    // The space that each piece holds, six times over, from the sum over its triangles: in a left-handed space, that
    // of clockwise fronts that face outwards is more than none.
    Working<std::uint32_t> parents(placeCount);
    for (std::uint32_t place = 0; place < placeCount; ++place) parents[place] = place;
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        const std::uint32_t root = RootOf(parents, placeOf(triangle, 0));
        for (int corner = 1; corner < 3; ++corner) parents[RootOf(parents, placeOf(triangle, corner))] = root;
    }
    // A place with no triangle left, as one of a repeat's, holds nothing and is no piece.
    Working<double> held(placeCount, std::numeric_limits<double>::quiet_NaN());
    const Vector3 middle = run.positions.front();
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        const auto at = [&](int corner) {
            return glm::dvec3(run.positions[run.indices[triangle * 3 + corner]] - middle);
        };
        double& piece = held[RootOf(parents, placeOf(triangle, 0))];
        piece = (std::isnan(piece) ? 0 : piece) + glm::dot(at(0), glm::cross(at(1), at(2)));
    }
    // A sheet that lies on itself back to back holds none, and is left as it is.
    const double least = 1e-9 * static_cast<double>(size) * size * size;
    for (std::uint32_t place = 0; place < placeCount; ++place) {
        if (parents[place] == place && held[place] <= least) return false;
    }
    return true;
}

} // namespace

std::vector<bool> AreClosed(const MeshData& data, std::span<const SubMesh> ranges) {
    std::vector<bool> closed(ranges.size(), false);
    if (data.positions.empty() || !data.IsConsistent()) return closed;
    const float size = LongestSide(data);
    Working<std::uint32_t> local(data.positions.size(), None);
    for (std::size_t i = 0; i < ranges.size(); ++i)
        closed[i] = IsClosed(RunOf(data, ranges[i], size * SnappingStep, local), size);
    return closed;
}

MeshData Simplified(const MeshData& data, int triangles, float size) {
    // For all the simplifier's own blocks, which are large.
    [[maybe_unused]] static const bool isSet = [] {
        meshopt_setAllocator(TakePages, GiveBackPages);
        return true;
    }();
    const std::size_t had = data.indices.size() / 3;
    if (had <= static_cast<std::size_t>(std::max(triangles, 0)) || triangles <= 0 || data.positions.empty() ||
        !data.IsConsistent()) {
        return data;
    }

    const float longest = size > 0 ? size : LongestSide(data);
    const double share = static_cast<double>(triangles) / static_cast<double>(had);
    Working<std::uint32_t> local(data.positions.size(), std::numeric_limits<std::uint32_t>::max());
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (const SubMesh& range : RangesOf(data)) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        if (const Run run = RunOf(data, range, longest * SnappingStep, local); !run.indices.empty()) {
            const std::size_t wanted = static_cast<std::size_t>(static_cast<double>(range.indexCount / 3) * share) * 3;
            const auto isNear = [&](const Working<std::uint32_t>& fewer) {
                return static_cast<double>(fewer.size()) <= Slack * static_cast<double>(wanted);
            };
            Working<std::uint32_t> fewer;
            for (const float error : Errors) {
                fewer.clear();
                fewer.shrink_to_fit();
                fewer = Fewer(run, wanted, error * longest);
                if (isNear(fewer)) break;
            }
            // Cut into many patches of texture, or lit flat, the mesh keeps most of its triangles at its seams. The
            // collapses along them stretch the faces beside them, and stop halfway to the slack.
            for (const float error : isNear(fewer) ? std::span<const float>() : std::span(Errors)) {
                fewer.clear();
                fewer.shrink_to_fit();
                fewer = Fewer(run, wanted, error * longest);
                FewerAlongSeams(data, run, fewer, static_cast<std::size_t>((1 + Slack) / 2 * (wanted / 3)) * 3,
                                error * longest);
                if (isNear(fewer)) break;
            }
            for (const std::uint32_t index : fewer) indices.push_back(run.vertices[index]);
        }
        subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    }
    if (indices.size() >= data.indices.size()) return data;
    return Compacted(data, std::move(indices), std::move(subMeshes));
}

void RaiseOnto(MeshData& draft, const MeshData& data, float most) {
    if (draft.normals.empty() || draft.indices.empty() || draft.indices.size() >= data.indices.size()) return;
    const float longest = LongestSide(data);
    using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
    const auto keyOf = [step = longest * SnappingStep](Vector3 position) {
        const glm::i64vec3 at(glm::round(position / step));
        return Key{at.x, at.y, at.z};
    };
    // The mesh's places, to the simplifier's step, so that the two sides of a seam are one: the draft's first, in the
    // order of their keys, so that what is summed along its edges does not hang on the order of the mesh's vertices,
    // and then the others as they come, each found by a hash of its key.
    Working<Key> keys;
    Working<std::uint32_t> draftPlaces(draft.positions.size());
    {
        Working<Key> draftKeys(draft.positions.size());
        for (std::size_t vertex = 0; vertex < draftKeys.size(); ++vertex)
            draftKeys[vertex] = keyOf(draft.positions[vertex]);
        keys.assign(draftKeys.begin(), draftKeys.end());
        std::ranges::sort(keys);
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (std::size_t vertex = 0; vertex < draftKeys.size(); ++vertex)
            draftPlaces[vertex] =
                static_cast<std::uint32_t>(std::ranges::lower_bound(keys, draftKeys[vertex]) - keys.begin());
    }
    const auto draftPlaceCount = static_cast<std::uint32_t>(keys.size());
    keys.reserve(data.positions.size());
    Working<std::uint32_t> table(std::bit_ceil(2 * data.positions.size()), None);
    const std::size_t mask = table.size() - 1;
    const auto placeOf = [&](const Key& key) -> std::uint32_t& {
        const std::size_t hash =
            std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&key), sizeof(key)));
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            if (table[slot] == None || keys[table[slot]] == key) return table[slot];
        }
    };
    for (std::uint32_t place = 0; place < draftPlaceCount; ++place) placeOf(keys[place]) = place;
    Working<std::uint32_t> meshPlaces(data.positions.size());
    Working<Vector3> at(draftPlaceCount);
    at.reserve(data.positions.size());
    Working<std::uint8_t> isOnMesh(draftPlaceCount);
    for (std::size_t vertex = 0; vertex < meshPlaces.size(); ++vertex) {
        const Key key = keyOf(data.positions[vertex]);
        std::uint32_t& place = placeOf(key);
        if (place == None) {
            place = static_cast<std::uint32_t>(keys.size());
            keys.push_back(key);
            at.push_back(data.positions[vertex]);
        } else {
            at[place] = data.positions[vertex];
        }
        if (place < draftPlaceCount) isOnMesh[place] = 1;
        meshPlaces[vertex] = place;
    }
    if (std::ranges::find(isOnMesh, 0) != isOnMesh.end()) return;
    table.clear();
    table.shrink_to_fit();
    keys.clear();
    keys.shrink_to_fit();
    const auto placeCount = static_cast<std::uint32_t>(at.size());

    // Lists of what each place has, in one block: `firsts` begins each place's.
    const auto listed = [&](std::uint32_t count, Working<std::uint32_t>& firsts, Working<std::uint32_t>& items,
                            const auto& each) {
        firsts.assign(count + 1, 0);
        each([&](std::uint32_t place, std::uint32_t) { ++firsts[place + 1]; });
        for (std::uint32_t place = 0; place < count; ++place) firsts[place + 1] += firsts[place];
        items.resize(firsts.back());
        Working<std::uint32_t> filled(firsts.begin(), firsts.end() - 1);
        each([&](std::uint32_t place, std::uint32_t item) { items[filled[place]++] = item; });
    };
    // The draft's triangles at each of its places, and the planes of its faces, their fronts the way that their
    // corners' normals point.
    const std::size_t draftTriangles = draft.indices.size() / 3;
    Working<std::uint32_t> firstFaces, faces;
    listed(draftPlaceCount, firstFaces, faces, [&](const auto& add) {
        for (std::uint32_t triangle = 0; triangle < draftTriangles; ++triangle) {
            for (int corner = 0; corner < 3; ++corner) add(draftPlaces[draft.indices[triangle * 3 + corner]], triangle);
        }
    });
    Working<Vector3> normals(draftTriangles);
    for (std::uint32_t triangle = 0; triangle < draftTriangles; ++triangle) {
        const auto corners = std::span(draft.indices).subspan(triangle * 3, 3);
        const Vector3 a = draft.positions[corners[0]], b = draft.positions[corners[1]], c = draft.positions[corners[2]];
        const Vector3 normal = glm::cross(b - a, c - a);
        const Vector3 along = draft.normals[corners[0]] + draft.normals[corners[1]] + draft.normals[corners[2]];
        normals[triangle] = glm::dot(normal, along) < 0 ? -Normalized(normal) : Normalized(normal);
    }

    // Each of the mesh's places goes with the nearest of the draft's, in steps along the mesh's edges, and stands
    // above the draft's faces there by so much.
    Working<std::uint32_t> owners(placeCount, None);
    {
        // The mesh's edges, each way.
        Working<std::uint32_t> firstNeighbours, neighbours;
        listed(placeCount, firstNeighbours, neighbours, [&](const auto& add) {
            for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
                for (int corner = 0; corner < 3; ++corner) {
                    const std::uint32_t a = meshPlaces[data.indices[i + corner]];
                    const std::uint32_t b = meshPlaces[data.indices[i + (corner + 1) % 3]];
                    if (a != b) add(a, b), add(b, a);
                }
            }
        });
        Working<std::uint32_t> reached;
        reached.reserve(placeCount);
        for (const std::uint32_t place : draftPlaces) {
            if (owners[place] != None) continue;
            owners[place] = place;
            reached.push_back(place);
        }
        for (std::size_t next = 0; next < reached.size(); ++next) {
            const std::uint32_t place = reached[next];
            for (std::uint32_t i = firstNeighbours[place]; i < firstNeighbours[place + 1]; ++i) {
                const std::uint32_t neighbour = neighbours[i];
                if (owners[neighbour] != None) continue;
                owners[neighbour] = owners[place];
                reached.push_back(neighbour);
            }
        }
    }
    // Measured from the face about its owner that it lies most inside of, seen along the face's normal; the corners of
    // each face rise by as much as the highest of the places over it, so that the face comes up over all of them.
    Working<float> sinks(draftTriangles, 0);
    for (std::uint32_t place = 0; place < placeCount; ++place) {
        const std::uint32_t owner = owners[place];
        if (owner == None) continue;
        float inside = std::numeric_limits<float>::lowest();
        std::uint32_t under = None;
        for (std::uint32_t i = firstFaces[owner]; i < firstFaces[owner + 1]; ++i) {
            const std::uint32_t face = faces[i];
            const auto corners = std::span(draft.indices).subspan(face * 3, 3);
            const Vector3 a = draft.positions[corners[0]], b = draft.positions[corners[1]],
                          c = draft.positions[corners[2]];
            const Vector3 across = glm::cross(b - a, c - a);
            const float area = glm::dot(across, across);
            if (area <= 0) continue;
            const Vector3 offset = at[place] - a;
            const float v = glm::dot(glm::cross(offset, c - a), across) / area;
            const float w = glm::dot(glm::cross(b - a, offset), across) / area;
            const float nearest = std::min({1 - v - w, v, w});
            if (nearest <= inside) continue;
            inside = nearest;
            under = face;
        }
        if (under == None) continue;
        const Vector3 offset = at[place] - draft.positions[draft.indices[under * 3]];
        sinks[under] = std::max(sinks[under], glm::dot(normals[under], offset));
    }
    Working<float> rises(draftPlaceCount, 0);
    for (std::uint32_t face = 0; face < draftTriangles; ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            float& rise = rises[draftPlaces[draft.indices[face * 3 + corner]]];
            rise = std::min(std::max(rise, sinks[face]), most * longest);
        }
    }

    // The ends of the draft's edges that are not shared by two of its faces stay, and so does a place where the draft
    // does not bulge, standing no further out than its neighbours: a mesh's inner wall, which faces into what it
    // holds, sinks below its chords there only in its small bumps, and raised it would part from the outer wall at the
    // rims of their openings.
    Working<std::pair<std::uint32_t, std::uint32_t>> edges;
    edges.reserve(draft.indices.size());
    for (std::size_t i = 0; i + 2 < draft.indices.size(); i += 3) {
        for (int corner = 0; corner < 3; ++corner)
            edges.push_back(
                std::minmax(draftPlaces[draft.indices[i + corner]], draftPlaces[draft.indices[i + (corner + 1) % 3]]));
    }
    std::ranges::sort(edges);
    Working<Vector3> directions(draftPlaceCount, Vector3(0)), middles(draftPlaceCount, Vector3(0));
    for (std::size_t vertex = 0; vertex < draftPlaces.size(); ++vertex)
        directions[draftPlaces[vertex]] += draft.normals[vertex];
    Working<std::uint32_t> neighbourCounts(draftPlaceCount, 0);
    for (std::size_t first = 0, last = 0; first < edges.size(); first = last) {
        while (last < edges.size() && edges[last] == edges[first]) ++last;
        const auto [a, b] = edges[first];
        if (last - first != 2) rises[a] = rises[b] = 0;
        if (a == b) continue;
        middles[a] += at[b], middles[b] += at[a];
        ++neighbourCounts[a], ++neighbourCounts[b];
    }
    for (std::uint32_t place = 0; place < draftPlaceCount; ++place) {
        const Vector3 middle = middles[place] / static_cast<float>(std::max(neighbourCounts[place], 1u));
        if (neighbourCounts[place] == 0 || glm::dot(directions[place], at[place] - middle) <= 0) rises[place] = 0;
    }
    for (std::size_t vertex = 0; vertex < draftPlaces.size(); ++vertex) {
        const std::uint32_t place = draftPlaces[vertex];
        if (rises[place] > 0) draft.positions[vertex] += Normalized(directions[place]) * rises[place];
    }
}

} // namespace VRK
