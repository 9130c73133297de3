#pragma once

#include <cstdint>

#include "platform/base/files.h"

namespace VRK::Testing {

/// The bytes of numbers as a file holds them.
template <class T>
Bytes Packed(std::initializer_list<T> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(T)};
}

/// A glTF binary of a JSON text and a buffer, whatever they hold.
inline Bytes MakeGlb(Bytes json, Bytes buffer = {}) {
    const auto number = [](std::size_t value) { return Packed({static_cast<std::uint32_t>(value)}); };
    json.append(-json.size() % 4, ' ');
    buffer.append(-buffer.size() % 4, '\0');
    const Bytes chunks = number(json.size()) + "JSON" + json + number(buffer.size()) + Bytes("BIN", 4) + buffer;
    return "glTF" + number(2) + number(12 + chunks.size()) + chunks;
}

} // namespace VRK::Testing
