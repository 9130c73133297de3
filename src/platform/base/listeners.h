#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/owner.h"

namespace VRK {

/// What tells one listener from another: its owner and its method. A plain function equals no other.
class ListenerKey {
public:
    template <class F>
    ListenerKey(const Owner& owner, const F& handler) : _owner(owner.GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof handler == sizeof _method);
            std::memcpy(_method.data(), &handler, sizeof handler);
        }
    }

    const Lifetime& GetLifetime() const { return _owner; }
    bool Matches(const ListenerKey& other) const {
        return _method != Method{} && _method == other._method && _owner == other._owner;
    }

private:
    using Method = std::array<std::byte, 2 * sizeof(void*)>;

    Lifetime _owner;
    Method _method{};
};

/// The ordered listeners behind an `Event` or a signal, with their payload's type erased.
///
/// A notification runs over a snapshot: a listener added meanwhile waits for the next one, and one that is removed or
/// whose owner dies is skipped. A listener may destroy the list.
class Listeners {
public:
    using Function = std::function<void(const void* payload)>;

    /// What an exception from a listener does.
    enum class OnError { Propagate, ReportAndGoOn };

    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { Clear(); }

    /// False, and nothing is added, when that listener is there already.
    bool Add(ListenerKey key, Function function);
    /// False when that listener is not there.
    bool Remove(const ListenerKey& key);
    void RemoveAllOf(const Owner& owner);
    void Clear();

    std::size_t Count() const;
    void Notify(const void* payload, OnError onError = OnError::Propagate) const;

private:
    struct Listener;
    bool RemoveIf(const std::function<bool(const ListenerKey&)>& isUnwanted);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace VRK
