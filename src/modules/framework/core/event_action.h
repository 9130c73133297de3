#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/listeners.h"
#include "platform/scene/runtime.h"

namespace VRK::Module::Core {

/// A list of handlers that the module's pieces pass around, where a handler added twice runs twice and a removal takes
/// the last of its copies. A handler is known by its owner and method, or by the identity it was added with; it is
/// dropped when its owner dies. Invoking runs over a snapshot, so a handler may remove itself or others.
template <class... Args>
class EventAction {
public:
    /// `identity` names a handler that is a lambda, so that it can be removed again.
    template <class O, class F>
    void AddListener(O* owner, F handler, const void* identity = nullptr) {
        ListenerKey key(*owner, handler);
        _handlers.push_back(std::make_shared<Handler>(Handler{
            .key = std::move(key),
            .identity = identity,
            .call = Callback<Args...>(owner, std::move(handler)),
        }));
    }

    /// Unless that owner's method is there already, so that adding it twice leaves it to run once, where it was.
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddListenerOnce(O* owner, Method method) {
        const ListenerKey key(*owner, method);
        if (std::ranges::none_of(_handlers, [&](const auto& each) { return each->key.Matches(key); }))
            AddListener(owner, method);
    }

    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(O* owner, Method method) {
        const ListenerKey key(*owner, method);
        RemoveLast([&](const Handler& each) { return each.key.Matches(key); });
    }

    /// Removes every handler that was added with that identity.
    void RemoveListenersOf(const void* identity) {
        if (!identity) return;
        std::erase_if(_handlers, [&](const auto& each) {
            if (each->identity != identity) return false;
            each->isRemoved = true;
            return true;
        });
    }

    void Clear() {
        for (const auto& each : _handlers) each->isRemoved = true;
        _handlers.clear();
    }

    bool HasListeners() const {
        return std::ranges::any_of(_handlers, [](const auto& each) { return static_cast<bool>(each->call); });
    }

    void Invoke(const Args&... args) const {
        const auto snapshot = _handlers;
        for (const auto& each : snapshot) {
            if (!each->isRemoved) each->call(args...);
        }
    }

private:
    struct Handler {
        ListenerKey key;
        const void* identity = nullptr;
        Callback<Args...> call;
        bool isRemoved = false;
    };

    template <class Test>
    void RemoveLast(Test isIt) {
        const auto last =
            std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const auto& each) { return isIt(*each); });
        if (last == _handlers.rend()) return;
        (*last)->isRemoved = true;
        _handlers.erase(std::next(last).base());
    }

    std::vector<std::shared_ptr<Handler>> _handlers;
};

namespace Patterns {

/// One `T` for the whole run of the application, made when it is first asked for. It lives as a service of the runtime,
/// so that a second application in the same process starts afresh.
template <class T>
class Singleton {
public:
    static T& Instance() { return Service<T>(); }
};

} // namespace Patterns

} // namespace VRK::Module::Core
