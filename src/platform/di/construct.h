/*
 * Builds an object by trying constructors at compile time with no parameters, then one, then two
 * and so on, passing a `Dependency` for each.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/scene/resolver.h"

namespace VRK {

namespace Detail {

inline constexpr std::size_t MaxDependencies = 24;

// The index is ignored; it only lets a pack of N indices expand into N equal types.
template <class T, std::size_t>
using DependencyAt = Dependency<T>;

template <class T, std::size_t... Index>
T* ConstructWith(IResolver& resolver, std::index_sequence<Index...>) {
    // With constructors of two and three parameters, counts 0 and 1 fail and 2 is taken.
    if constexpr (std::is_constructible_v<T, DependencyAt<T, Index>...>) {
        return new T(DependencyAt<T, Index>{resolver}...);
    } else if constexpr (sizeof...(Index) < MaxDependencies) {
        return ConstructWith<T>(resolver, std::make_index_sequence<sizeof...(Index) + 1>{});
    } else {
        // Naming T delays the check until this branch is instantiated.
        static_assert(!sizeof(T), "Needs a public constructor whose parameters are all T&, T*, Ref<T> or Lazy<T>");
    }
}

} // namespace Detail

/// Makes a `T` through its shortest constructor, whose parameters are its dependencies (see `Dependency`).
template <class T>
std::unique_ptr<T> Construct(IResolver& resolver) {
    return std::unique_ptr<T>(Detail::ConstructWith<T>(resolver, std::index_sequence<>{}));
}

} // namespace VRK
