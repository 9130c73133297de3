#pragma once

#include "platform/base/log.h"
#include "platform/ui/events/handlers.h"

/// How the event system reaches handlers; also for code that acts in the user's place.
namespace VRK {

/// Calls a method on each active and enabled handler of an object, which may be none. An exception ends only that call.
template <class Handler, class... Parameters, class... Args>
void TellHandlers(const Ref<SceneObject>& object, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!object) return;
    for (const auto& component : object->FindAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsActiveAndEnabled()) Guarded([&] { (handler->*method)(args...); });
    }
}

/// The first active and enabled handler on an object; null when there is none. Not to be stored.
template <class Handler>
Handler* HandlerOn(const Ref<SceneObject>& object) {
    if (!object) return nullptr;
    for (const auto& component : object->FindAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsActiveAndEnabled()) return handler;
    }
    return nullptr;
}

/// The object, or the nearest above it, that has such a handler; empty when there is none.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !HandlerOn<Handler>(object)) object = object->Parent();
    return object;
}

} // namespace VRK
