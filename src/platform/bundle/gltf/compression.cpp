/*
 * Wraps Draco, for whole meshes, and meshoptimizer, for single buffer views, and turns their
 * failures into errors. `DecodeCompressedMeshes` spreads the first over worker threads: they claim
 * indices in order and leave each result in its slot, and the calling thread empties the slots in
 * the same order. One mutex guards the slots and the counters, and one condition variable tells of
 * every change to them.
 */
#include "platform/bundle/gltf/compression.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <draco/compression/decode.h>
#include <meshoptimizer.h>

#include "platform/base/error.h"

namespace VRK::Gltf {

namespace {

float LargestOf(draco::DataType type) {
    switch (type) {
        case draco::DT_INT8: return 127;
        case draco::DT_UINT8: return 255;
        case draco::DT_INT16: return 32767;
        case draco::DT_UINT16: return 65535;
        default: return 0;
    }
}

// Draco may store a value once for several points. `mapped_index` finds the one that a point uses,
// so the result is spread out to one value for each point and can be indexed by the mesh's
// corners.
DecodedAttribute ReadAttribute(const draco::Mesh& mesh, const draco::PointAttribute& attribute) {
    const int components = attribute.num_components();
    // Checked before the number sizes the vector and is narrowed to eight bits below.
    if (components < 1 || components > 16) throw Error("A compressed mesh has an attribute of {} numbers", components);
    DecodedAttribute decoded{.components = components, .largest = LargestOf(attribute.data_type())};
    decoded.values.resize(std::size_t{mesh.num_points()} * components);
    for (draco::PointIndex point(0); point < mesh.num_points(); ++point) {
        float* values = &decoded.values[std::size_t{point.value()} * components];
        if (!attribute.ConvertValue<float>(attribute.mapped_index(point), static_cast<std::int8_t>(components),
                                           values)) {
            throw Error("A compressed mesh has an attribute that is not made of numbers");
        }
    }
    return decoded;
}

// Works in place on bytes that are already decoded. Each filter is defined for certain element
// sizes only, so a known name with another stride is refused like an unknown one.
void Unfilter(Bytes& bytes, std::size_t count, std::size_t stride, std::string_view filter) {
    if (filter == "NONE") return;
    if (filter == "OCTAHEDRAL" && (stride == 4 || stride == 8))
        return meshopt_decodeFilterOct(bytes.data(), count, stride);
    if (filter == "QUATERNION" && stride == 8) return meshopt_decodeFilterQuat(bytes.data(), count, stride);
    if (filter == "EXPONENTIAL" && stride % 4 == 0) return meshopt_decodeFilterExp(bytes.data(), count, stride);
    throw Error("A compressed buffer view has the filter {} for elements of {} bytes", filter.substr(0, 20), stride);
}

} // namespace

DecodedMesh DecodeCompressedMesh(std::string_view bytes) {
    draco::DecoderBuffer buffer;
    buffer.Init(bytes.data(), bytes.size());
    draco::Decoder decoder;
    auto decoded = decoder.DecodeMeshFromBuffer(&buffer);
    if (!decoded.ok() || !decoded.value())
        throw Error("A compressed mesh is damaged: {}", decoded.status().error_msg());
    const draco::Mesh& mesh = *decoded.value();

    DecodedMesh result{.vertexCount = mesh.num_points()};
    // Widened first, so that the product cannot wrap at 32 bits.
    result.indices.reserve(std::size_t{mesh.num_faces()} * 3);
    for (draco::FaceIndex face(0); face < mesh.num_faces(); ++face) {
        for (const draco::PointIndex& corner : mesh.face(face)) result.indices.push_back(corner.value());
    }
    for (int i = 0; i < mesh.num_attributes(); ++i) {
        const draco::PointAttribute& attribute = *mesh.attribute(i);
        result.attributes[attribute.unique_id()] = ReadAttribute(mesh, attribute);
    }
    return result;
}

void DecodeCompressedMeshes(std::size_t count, const std::function<std::string_view(std::size_t)>& bytesOf,
                            const std::function<void(std::size_t, DecodedMesh)>& take) {
    struct Decoded {
        std::optional<DecodedMesh> mesh;
        std::exception_ptr failure;
        bool isDone = false;
    };
    // A worker fills a slot and the calling thread empties it, both under the lock, so the vector
    // must keep its size while they run.
    std::vector<Decoded> decoded(count);
    std::mutex lock;
    std::condition_variable changed;
    std::size_t next = 0, taken = 0;
    bool isStopping = false;
    // The number of cores may be reported as 0, hence at least one. Three meshes on eight cores
    // get three threads, and none are started for no meshes.
    const std::size_t threads = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    const std::size_t ahead = 2 * threads;

    const auto work = [&] {
        std::unique_lock held(lock);
        while (true) {
            // With four threads, eight meshes may be claimed before the first is taken, and the
            // ninth must wait for that. The mesh that the calling thread waits for is always
            // within this bound, so the two sides cannot block each other.
            changed.wait(held, [&] { return isStopping || next >= count || next < taken + ahead; });
            if (isStopping || next >= count) return;
            const std::size_t index = next++;
            held.unlock();
            Decoded result;
            try {
                result.mesh = DecodeCompressedMesh(bytesOf(index));
            } catch (...) {
                result.failure = std::current_exception();
            }
            held.lock();
            decoded[index] = std::move(result);
            decoded[index].isDone = true;
            // Workers and the calling thread wait on the same variable, so waking only one might
            // wake the wrong one.
            changed.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    // Must be called without the lock, as clearing the vector joins the threads and they need the
    // lock to see the flag. A mesh that is being decoded is finished first.
    const auto stop = [&] {
        {
            const std::scoped_lock held(lock);
            isStopping = true;
        }
        changed.notify_all();
        workers.clear();
    };
    try {
        for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);
        for (std::size_t index = 0; index < count; ++index) {
            std::unique_lock held(lock);
            changed.wait(held, [&] { return decoded[index].isDone; });
            // Moved out, so that the slot's memory goes with `result` once the mesh has been
            // taken.
            Decoded result = std::exchange(decoded[index], {});
            ++taken;
            // Released before `take`, so that decoding goes on while it runs.
            held.unlock();
            changed.notify_all();
            if (result.failure) std::rethrow_exception(result.failure);
            take(index, std::move(*result.mesh));
        }
    } catch (...) {
        // The threads use this function's locals and `bytesOf`, so they are joined before the
        // exception leaves.
        stop();
        throw;
    }
    stop();
}

Bytes DecodeCompressedView(std::string_view bytes, std::size_t count, std::size_t stride, std::string_view mode,
                           std::string_view filter) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Bytes decoded(count * stride, '\0');
    int failure = -1;
    // The sizes are checked here because the decoder expects its caller to keep to them. The same
    // holds for the two kinds of indices below.
    if (mode == "ATTRIBUTES" && stride > 0 && stride <= 256 && stride % 4 == 0) {
        failure = meshopt_decodeVertexBuffer(decoded.data(), count, stride, data, bytes.size());
    } else if (mode == "TRIANGLES" && (stride == 2 || stride == 4) && count % 3 == 0) {
        failure = meshopt_decodeIndexBuffer(decoded.data(), count, stride, data, bytes.size());
    } else if (mode == "INDICES" && (stride == 2 || stride == 4)) {
        failure = meshopt_decodeIndexSequence(decoded.data(), count, stride, data, bytes.size());
    } else {
        throw Error("A compressed buffer view has the mode {} for elements of {} bytes", mode.substr(0, 20), stride);
    }
    // Comes before the filter, which would otherwise work on bytes that were only partly decoded.
    if (failure != 0) throw Error("A compressed buffer view is damaged");
    Unfilter(decoded, count, stride, filter);
    return decoded;
}

} // namespace VRK::Gltf
