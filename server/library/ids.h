#pragma once

#include <cstdint>
#include <string_view>

#include "server/library/records.h"

/// Ids that follow from names, and so stay the same from one start to the next.
namespace VRK::Serving {

/// The ids that records give are below this, and those that are made are not.
inline constexpr int FirstMadeId = 100'000;

/// FNV-1a.
constexpr std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
    return hash;
}

constexpr int MakeId(std::string_view name) {
    return FirstMadeId + static_cast<int>(Fingerprint(name) % 2'000'000'000);
}

/// Of the grade (level 0), subject, topic or subtopic of a place; 0 where the place does not go so deep.
inline int CategoryId(const Place& place, std::size_t level) {
    return level < place.size() ? MakeId(Join({place.begin(), place.begin() + level + 1}, "/")) : 0;
}

inline int LabelId(const AssetRecord& asset, std::string_view englishName) {
    return MakeId(fmt::format("{}/{}", asset.id, englishName));
}

inline int LayerId(const AssetRecord& asset, std::string_view englishName) {
    return MakeId(fmt::format("{}/layer/{}", asset.id, englishName));
}

} // namespace VRK::Serving
