#pragma once

#include "platform/serial/record.h"

namespace VRK::Server {

/// How many assets of each type lie below a node of the catalogue. The case of a type's name does not matter.
class TypeCounts {
public:
    /// 0 for a type that is not listed.
    int Of(std::string_view type) const {
        const auto entry = _counts.find(ToLowerAscii(type));
        return entry == _counts.end() ? 0 : entry->second;
    }

    void Add(std::string_view type, int count = 1) { _counts[ToLowerAscii(type)] += count; }

    friend void Read(const Value& value, TypeCounts& out, const Reader& reader) {
        for (const auto& [type, count] : value.Entries()) VRK::Read(count, out._counts[ToLowerAscii(type)], reader);
    }

    friend void Write(const TypeCounts& counts, Value& out) { VRK::Write(counts._counts, out); }

private:
    std::map<std::string, int> _counts;
};

} // namespace VRK::Server
