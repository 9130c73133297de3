#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/owner.h"

namespace VRK {

namespace Detail {

/// Calls a method of `owner`, or a plain function, with `args` or, if it takes none, without.
template <class O, class F, class... Args>
void CallHandler(O* owner, F& handler, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        if constexpr (std::is_invocable_v<F&, O*, Args...>) {
            (owner->*handler)(std::forward<Args>(args)...);
        } else {
            (owner->*handler)();
        }
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
        handler(std::forward<Args>(args)...);
    } else {
        handler();
    }
}

} // namespace Detail

/// A function that belongs to an owner: `{this, &View::OnReply}` or `{this, [this](int id) { ... }}`. Calling it does
/// nothing when it is empty or its owner has died. The handler may leave out the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class O, class F>
    Callback(O* owner, F handler)
        : _lifetime(owner->GetLifetime()), _function([owner, handler = std::move(handler)](Args... args) mutable {
              Detail::CallHandler(owner, handler, std::forward<Args>(args)...);
          }) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function; // The handler may replace this callback.
        running(std::forward<Args>(args)...);
    }

private:
    Lifetime _lifetime;
    std::function<void(Args...)> _function;
};

} // namespace VRK
