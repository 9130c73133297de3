#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "platform/base/error.h"

namespace VRK {

static_assert(std::endian::native == std::endian::little, "Files are read without swapping their bytes");

/// Reads a binary file from its start, and throws where it would pass the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    bool IsAtEnd() const { return _rest.empty(); }

    std::string_view TakeAtMost(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view Take(std::size_t count) {
        if (count > _rest.size()) throw Error("The file is cut short");
        return TakeAtMost(count);
    }

    /// A little-endian number.
    template <class T>
        requires std::is_arithmetic_v<T>
    T Read() {
        T number;
        std::memcpy(&number, Take(sizeof(T)).data(), sizeof(T));
        return number;
    }

private:
    std::string_view _rest;
};

} // namespace VRK
