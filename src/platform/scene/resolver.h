#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/base/ref.h"

namespace VRK {

/// Where dependencies come from: a scene's container.
class IResolver {
public:
    virtual ~IResolver() = default;

    /// Null when nothing is bound to the type.
    virtual void* TryResolve(const std::type_info& type) = 0;
    /// Throws, naming the type, when nothing is bound to it.
    virtual void* Resolve(const std::type_info& type) = 0;

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(typeid(T)));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(TryResolve(typeid(T)));
    }
};

/// A dependency that is looked up at each use, which breaks a cycle of constructors.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(IResolver& resolver) : _resolver(&resolver) {}

    T& operator*() const { return _resolver->Resolve<T>(); }
    T* operator->() const { return &**this; }
    /// Whether anything is bound to `T`.
    explicit operator bool() const { return _resolver && _resolver->TryResolve<T>(); }

private:
    IResolver* _resolver = nullptr;
};

template <class T>
inline constexpr bool IsLazy = false;
template <class T>
inline constexpr bool IsLazy<Lazy<T>> = true;

/// Becomes whichever dependency a parameter of `Receiver` asks for: `T&` for one that must exist, `T*` for one that
/// may, `Ref<T>` for a component, or `Lazy<T>`.
template <class Receiver>
struct Dependency {
    template <class T, class Plain = std::remove_const_t<T>>
        requires(std::is_class_v<T> && !std::is_same_v<Plain, Receiver> && !IsRef<Plain> && !IsLazy<Plain>)
    operator T&() const {
        return resolver.Resolve<Plain>();
    }

    template <class T>
    operator T*() const {
        return resolver.TryResolve<std::remove_const_t<T>>();
    }

    template <class T>
    operator Ref<T>() const {
        return resolver.Resolve<T>();
    }

    template <class T>
    operator Lazy<T>() const {
        return Lazy<T>(resolver);
    }

    IResolver& resolver;
};

} // namespace VRK
