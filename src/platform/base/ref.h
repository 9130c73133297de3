#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "platform/base/owner.h"

namespace VRK {

namespace Detail {
[[noreturn]] void ThrowDeadRef(bool wasSet);
} // namespace Detail

/// A checked weak handle to an `Owner`, or to an interface of one. It tests false once its target has died, and using
/// it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) Detail::ThrowDeadRef(_target != nullptr);
        return *_target;
    }

    /// The target, or null when there is none. Not to be stored.
    T* Get() const { return *this ? _target : nullptr; }
    const Lifetime& GetLifetime() const { return _lifetime; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All dead and empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static Lifetime LifetimeOf(const U& target) {
        if constexpr (std::is_base_of_v<Owner, U>) {
            return target.GetLifetime();
        } else {
            return dynamic_cast<const Owner&>(target).GetLifetime();
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

} // namespace VRK
