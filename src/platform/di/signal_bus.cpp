/*
 * Keeps a list of subscribers for each declared signal type and calls them directly from Fire.
 * Every lookup tries this bus first and then its parents, so a child can fire and subscribe to
 * what a parent declares.
 */
#include "platform/di/signal_bus.h"

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace VRK {

// Checks this bus alone: a child may declare a type that its parent has too, and its own entry
// then hides the parent's.
void SignalBus::Declare(const std::type_info& type, Subscribers subscribers) {
    const auto [entry, isNew] = _declarations.try_emplace(type, std::make_unique<Declaration>());
    if (!isNew) throw Error("Signal '{}' is declared twice", TypeName(type));
    entry->second->isOptional = subscribers == Subscribers::Optional;
}

void SignalBus::Fire(AnySignal signal) const {
    const Declaration* declaration = Find(signal.Type());
    if (!declaration) throw Error("Fired undeclared signal '{}'!", TypeName(signal.Type()));

    if (!declaration->isOptional && declaration->subscribers.Count() == 0) {
        Log::Warning("Fired signal '{}' but no subscriptions found! Declare it optional if that is expected.",
                     TypeName(signal.Type()));
    }
    // Listeners get a pointer to this call's own copy, which lives only until Notify returns; a
    // handler that needs the signal later must copy the AnySignal.
    declaration->subscribers.Notify(&signal);
}

void SignalBus::TryFire(AnySignal signal) const {
    if (IsDeclared(signal.Type())) Fire(std::move(signal));
}

// Goes up the parents because Add may have placed a subscription on one of them.
void SignalBus::UnsubscribeAll(const Owner* owner) {
    for (const auto& [type, declaration] : _declarations) declaration->subscribers.RemoveAllOf(*owner);
    if (_parent) _parent->UnsubscribeAll(owner);
}

void SignalBus::Add(const std::type_info& type, ListenerKey key, Listeners::Function function) {
    if (!Require(type).subscribers.Add(std::move(key), std::move(function))) {
        throw Error("Subscribed the same handler twice to signal '{}'", TypeName(type));
    }
}

SignalBus::Declaration* SignalBus::Find(const std::type_info& type) const {
    const auto own = _declarations.find(type);
    if (own != _declarations.end()) return own->second.get();
    return _parent ? _parent->Find(type) : nullptr;
}

SignalBus::Declaration& SignalBus::Require(const std::type_info& type) const {
    Declaration* declaration = Find(type);
    if (!declaration) throw Error("Signal '{}' is not declared", TypeName(type));
    return *declaration;
}

void SignalBus::ThrowNotSubscribed(const std::type_info& type) {
    throw Error("Called unsubscribe for signal '{}' but could not find corresponding subscribe.", TypeName(type));
}

} // namespace VRK
