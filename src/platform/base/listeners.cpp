/*
 * Keeps each listener in a shared entry, so that the list and a running notification can let go of
 * it separately. Removal marks an entry and then erases it, and a snapshot taken earlier still
 * sees the mark. Entries of dead owners stop counting at once, but stay stored until an `Add` or a
 * removal erases them.
 */
#include "platform/base/listeners.h"

#include <algorithm>

#include "platform/base/log.h"

namespace VRK {

struct Listeners::Listener {
    ListenerKey key;
    Function function;
    bool isRemoved = false;

    bool IsListening() const { return !isRemoved && key.GetLifetime().IsAlive(); }
};

bool Listeners::Add(ListenerKey key, Function function) {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->IsListening(); });
    if (std::ranges::any_of(_listeners, [&](const auto& listener) { return listener->key.Matches(key); })) return false;

    _listeners.push_back(std::make_shared<Listener>(Listener{std::move(key), std::move(function)}));
    return true;
}

bool Listeners::Remove(const ListenerKey& key) {
    return RemoveIf([&](const ListenerKey& other) { return other.Matches(key); });
}

void Listeners::RemoveAllOf(const Owner& owner) {
    // Compares lifetimes alone, so plain functions, which `Matches` never finds, go too.
    RemoveIf([lifetime = owner.GetLifetime()](const ListenerKey& key) { return key.GetLifetime() == lifetime; });
}

void Listeners::Clear() {
    RemoveIf([](const ListenerKey&) { return true; });
}

std::size_t Listeners::Count() const {
    return std::ranges::count_if(_listeners, [](const auto& listener) { return listener->IsListening(); });
}

void Listeners::Notify(const void* payload, OnError onError) const {
    // Copies the pointers, not the listeners. The loop touches nothing but this copy, even after a
    // callback has destroyed the list.
    const auto snapshot = _listeners;
    for (const auto& listener : snapshot) {
        if (!listener->IsListening()) continue;
        if (onError == OnError::Propagate) {
            listener->function(payload);
        } else {
            Guarded([&] { listener->function(payload); });
        }
    }
}

bool Listeners::RemoveIf(const std::function<bool(const ListenerKey&)>& isUnwanted) {
    // The mark is needed besides the erasure: an entry in a running snapshot outlives its place in
    // the list and would still be called.
    for (const auto& listener : _listeners) listener->isRemoved = isUnwanted(listener->key);
    return std::erase_if(_listeners, [](const auto& listener) { return listener->isRemoved; }) > 0;
}

} // namespace VRK
