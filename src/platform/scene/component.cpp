/*
 * Takes a component through its life and calls its callbacks on the way. `Refresh` compares the
 * state that the component should be in with its flags and calls what is due; `SetEnabled` and
 * `DestroyImmediately` set a flag and leave the rest to it.
 */
#include "platform/scene/component.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

namespace VRK {

void Component::NoteChange() const {
    if (_object) _object->NoteChange();
}

void Component::SetEnabled(bool isEnabled) {
    if (_isEnabled != isEnabled) NoteChange();
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Destroy() {
    Service<World>().AtDestruction({this, &Component::DestroyImmediately});
}

void Component::DestroyImmediately() {
    if (std::exchange(_isDestroyed, true)) return;
    // No longer live, a running component gets `OnDisabled` here, before `OnDestroyed`, which is
    // kept for those that were created.
    Refresh();
    if (_isCreated) Call(&Component::OnDestroyed);
    if (IsAlive()) _object->Release(*this);
}

void Component::InjectFrom(IResolver& resolver) {
    if (!std::exchange(_isInjected, true)) GetType().inject(*this, resolver);
}

void Component::Refresh() {
    const auto isLive = [this] { return !_isDestroyed && _object->IsActiveInTree(); };

    if (isLive() && !std::exchange(_isCreated, true)) {
        if (const auto resolver = _object->GetScene().Resolver()) Guarded([&] { InjectFrom(*resolver); });
        Call(&Component::OnCreated);
    }

    // Asked again, as `OnCreated` may have destroyed the component or switched it off.
    const bool shouldRun = isLive() && _isEnabled;
    // The flag turns before the callback, so that a `Refresh` from within it does not call it
    // twice.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) Service<World>().Schedule(*this);
    Call(shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::Write(Log::Level::Exception, fmt::format("{} ({} on \"{}\")", MessageOf(std::current_exception()),
                                                      GetType().name, _object->FullPath()));
    }
}

} // namespace VRK
