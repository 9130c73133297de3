#pragma once

#include <tuple>

#include "platform/base/callback.h"
#include "platform/base/listeners.h"

namespace VRK {

/// Tells its listeners of something, at once and in the order that they were added. See `Listeners` for the rules.
///
///     model.OnChanged.Add(this, &View::Refresh);
///     button->Clicked.Add(this, [this] { Close(); });
///
/// A listener may leave out the arguments, and need not be removed before its owner dies.
template <class... Args>
class Event {
public:
    /// Adding the same method of the same owner again does nothing.
    template <class O, class F>
    void Add(O* owner, F handler) {
        ListenerKey key(*owner, handler);
        _listeners.Add(std::move(key), [owner, handler = std::move(handler)](const void* payload) mutable {
            std::apply([&](const Args&... args) { Detail::CallHandler(owner, handler, args...); },
                       *static_cast<const Payload*>(payload));
        });
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner* owner, Method method) {
        _listeners.Remove({*owner, method});
    }

    void RemoveAllOf(const Owner* owner) { _listeners.RemoveAllOf(*owner); }
    void Clear() { _listeners.Clear(); }
    std::size_t ListenerCount() const { return _listeners.Count(); }

    /// An exception from a listener skips the later ones and reaches the caller.
    void Fire(const Args&... args) const { Notify(Listeners::OnError::Propagate, args...); }
    /// An exception from a listener is reported, and the later ones still run.
    void FireGuarded(const Args&... args) const { Notify(Listeners::OnError::ReportAndGoOn, args...); }

private:
    // Values are copied: they may be members of something that a listener changes.
    using Payload = std::tuple<Args...>;

    void Notify(Listeners::OnError onError, const Args&... args) const {
        const Payload payload(args...);
        _listeners.Notify(&payload, onError);
    }

    Listeners _listeners;
};

} // namespace VRK
