/*
 * Unpacks an accessor's numbers, of whatever stored type and spacing, into a vector of one C++
 * type. `ReadElements` checks the shape, `Unpack` picks the stored type, and `UnpackAs` copies
 * each element, passing its numbers through `Convert`. A sparse accessor is first read like a
 * dense one, as zeros if it has no view, and `ApplySparse` then overwrites the places that it
 * lists.
 */
#include "platform/bundle/gltf/accessors.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace VRK::Gltf {

namespace {

// A type without a specialisation counts as a scalar, which serves both `float` and
// `std::uint32_t`.
template <class T>
constexpr std::string_view ShapeOf = "SCALAR";
template <>
constexpr std::string_view ShapeOf<Vector2> = "VEC2";
template <>
constexpr std::string_view ShapeOf<Vector3> = "VEC3";
template <>
constexpr std::string_view ShapeOf<Vector4> = "VEC4";
template <>
constexpr std::string_view ShapeOf<Matrix4> = "MAT4";

/// Whole numbers are read as they are, and all else is made of floats.
template <class T>
using NumberOf = std::conditional_t<std::is_integral_v<T>, T, float>;

// A normalised whole number is divided by the largest of its stored type: 255 in an unsigned byte
// becomes 1, while -128 in a signed one gives about -1.008 and is raised to -1. Floats ignore the
// flag.
template <class Number, class Stored>
Number Convert(Stored stored, bool isNormalized) {
    if constexpr (std::is_integral_v<Number> && !std::is_unsigned_v<Stored>) {
        throw Error("Indices must be whole numbers without a sign");
    } else if constexpr (std::is_integral_v<Number>) {
        return stored;
    } else if constexpr (std::is_integral_v<Stored>) {
        const auto number = static_cast<float>(stored);
        return isNormalized ? std::max(number / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f) : number;
    } else {
        if (!IsReasonable(stored)) throw Error("A number is not finite, or is absurdly large");
        return stored;
    }
}

template <class T, class Stored>
void UnpackAs(const Source& source, const Storage& storage, bool isNormalized, std::vector<T>& elements) {
    constexpr std::size_t Width = sizeof(T) / sizeof(float); // NOLINT(bugprone-sizeof-expression): T is made of floats
    std::array<Stored, Width> stored;
    std::array<NumberOf<T>, Width> numbers;

    const std::string_view bytes = source.BytesOfView(*storage.bufferView);
    const std::size_t stride = source->bufferViews[*storage.bufferView].byteStride.value_or(sizeof(stored));
    if (stride < sizeof(stored)) throw Error("The elements of an accessor overlap");
    // There must be at least one element, which `Unpack` makes sure of, or the size less one would
    // wrap. The last element needs its own bytes but not a whole stride: three `Vector3` of floats
    // at offset 4 with a stride of 16 need 4 + 32 + 12 = 48 bytes.
    if (storage.byteOffset + std::uint64_t{stride} * (elements.size() - 1) + sizeof(stored) > bytes.size()) {
        throw Error("An accessor reaches beyond its buffer view");
    }

    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Copied rather than cast, since nothing here makes sure that the offset and the stride
        // keep the numbers aligned.
        std::memcpy(&stored, &bytes[storage.byteOffset + stride * i], sizeof(stored));
        for (std::size_t k = 0; k < Width; ++k) numbers[k] = Convert<NumberOf<T>>(stored[k], isNormalized);
        std::memcpy(static_cast<void*>(&elements[i]), &numbers, sizeof(T));
    }
}

/// All zeros where the storage has no view.
template <class T>
std::vector<T> Unpack(Source& source, const Storage& storage, std::size_t count, bool isNormalized) {
    // Counted before the vector is made, because the count is only the file's word: without a
    // view, no bytes have to back it.
    source.Memory().Spend(count * sizeof(T));
    std::vector<T> elements(count, T(0));
    if (!storage.bufferView || count == 0) return elements;

    switch (storage.componentType) {
        case ComponentType::Byte: UnpackAs<T, std::int8_t>(source, storage, isNormalized, elements); break;
        case ComponentType::UnsignedByte: UnpackAs<T, std::uint8_t>(source, storage, isNormalized, elements); break;
        case ComponentType::Short: UnpackAs<T, std::int16_t>(source, storage, isNormalized, elements); break;
        case ComponentType::UnsignedShort: UnpackAs<T, std::uint16_t>(source, storage, isNormalized, elements); break;
        case ComponentType::UnsignedInt: UnpackAs<T, std::uint32_t>(source, storage, isNormalized, elements); break;
        case ComponentType::Float: UnpackAs<T, float>(source, storage, isNormalized, elements); break;
        default: throw Error("An accessor has an unknown component type");
    }
    return elements;
}

template <class T>
void ApplySparse(Source& source, const Accessor& accessor, std::vector<T>& elements) {
    // A copy, so that the values can be given the accessor's component type. The places keep their
    // own, and where one is listed twice the later value stays.
    Sparse sparse = *accessor.sparse;
    sparse.values.componentType = accessor.componentType;
    const auto places = Unpack<Index>(source, sparse.indices, sparse.count, false);
    const auto values = Unpack<T>(source, sparse.values, sparse.count, accessor.normalized);
    for (std::size_t i = 0; i < places.size(); ++i) At(elements, places[i], "sparse element") = values[i];
}

} // namespace

template <class T>
std::vector<T> ReadElements(Source& source, Index index) {
    const Accessor& accessor = At(source->accessors, index, "accessor");
    if (accessor.type != ShapeOf<T>) throw Error("Accessor {} is not of the type {}", index, ShapeOf<T>);

    std::vector<T> elements = Unpack<T>(source, accessor, accessor.count, accessor.normalized);
    if (accessor.sparse) ApplySparse(source, accessor, elements);
    return elements;
}

// The template's body is in this source file alone, so a further element type needs a line here,
// and its shape above.
template std::vector<float> ReadElements(Source&, Index);
template std::vector<Vector2> ReadElements(Source&, Index);
template std::vector<Vector3> ReadElements(Source&, Index);
template std::vector<Vector4> ReadElements(Source&, Index);
template std::vector<Matrix4> ReadElements(Source&, Index);

std::vector<Vector4> ReadPadded(Source& source, Index accessor, float w) {
    if (At(source->accessors, accessor, "accessor").type == ShapeOf<Vector4>) {
        return ReadElements<Vector4>(source, accessor);
    }
    std::vector<Vector4> padded;
    for (const Vector3& element : ReadElements<Vector3>(source, accessor)) padded.emplace_back(element, w);
    return padded;
}

std::vector<std::uint32_t> ReadIndices(Source& source, Index accessor) {
    return ReadElements<std::uint32_t>(source, accessor);
}

bool IsReasonable(float number) {
    // Infinity and NaN fail this comparison too. The square of 1e9 is 1e18, and two such squares
    // multiply to 1e36, still below the largest float of about 3.4e38.
    return std::abs(number) <= 1e9f;
}

} // namespace VRK::Gltf
