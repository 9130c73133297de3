#pragma once

#include <typeindex>
#include <unordered_map>

#include "platform/base/callback.h"
#include "platform/base/listeners.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"

namespace VRK {

/// Delivers signals at once, to the subscribers in their order, by the rules of `Listeners`. A signal must be declared,
/// on this bus or, failing that, on its parent. An exception from a subscriber reaches the code that fired.
class SignalBus : public Owner {
public:
    /// Whether firing a signal that nobody hears is worth a warning.
    enum class Subscribers { Expected, Optional };

    explicit SignalBus(Ref<SignalBus> parent = {}) : _parent(std::move(parent)) {}

    void Declare(const std::type_info& type, Subscribers subscribers = Subscribers::Expected);
    bool IsDeclared(const std::type_info& type) const { return Find(type) != nullptr; }

    void Fire(AnySignal signal) const;
    /// Does nothing where `Fire` would throw for an undeclared signal.
    void TryFire(AnySignal signal) const;

    /// The handler is a method or a function that takes the signal, an `AnySignal`, or nothing. Subscribing a method
    /// twice is an error. The subscription ends with its owner.
    template <SignalType T, class O, class F>
    void Subscribe(O* owner, F handler) {
        ListenerKey key(*owner, handler);
        Add(typeid(T), std::move(key), [owner, handler = std::move(handler)](const void* payload) mutable {
            const AnySignal& signal = *static_cast<const AnySignal*>(payload);
            if constexpr (std::is_invocable_v<F&, O*, const AnySignal&> || std::is_invocable_v<F&, const AnySignal&>) {
                Detail::CallHandler(owner, handler, signal);
            } else {
                Detail::CallHandler(owner, handler, *signal.As<T>());
            }
        });
    }

    /// Throws when that method is not subscribed.
    template <SignalType T, class Method>
    void Unsubscribe(const Owner* owner, Method method) {
        if (!TryUnsubscribe<T>(owner, method)) ThrowNotSubscribed(typeid(T));
    }

    template <SignalType T, class Method>
    bool TryUnsubscribe(const Owner* owner, Method method) {
        return Require(typeid(T)).subscribers.Remove({*owner, method});
    }

    /// Ends all of an owner's subscriptions, here and on the parents.
    void UnsubscribeAll(const Owner* owner);

    /// The form that `Subscribe` and command bindings share. The payload is the `AnySignal`.
    void Add(const std::type_info& type, ListenerKey key, Listeners::Function function);

private:
    struct Declaration {
        Listeners subscribers;
        bool isOptional = false;
    };

    Declaration* Find(const std::type_info& type) const;
    Declaration& Require(const std::type_info& type) const;
    [[noreturn]] static void ThrowNotSubscribed(const std::type_info& type);

    Ref<SignalBus> _parent;
    std::unordered_map<std::type_index, std::unique_ptr<Declaration>> _declarations;
};

} // namespace VRK
