#pragma once

#include <memory>

namespace VRK {

/// Tells whether an `Owner` is still alive. A default one is dead.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return !_token.expired(); }

    /// Whether both watch the same owner, dead or alive.
    bool operator==(const Lifetime& other) const {
        return !_token.owner_before(other._token) && !other._token.owner_before(_token);
    }

private:
    friend class Owner;
    explicit Lifetime(std::weak_ptr<const void> token) : _token(std::move(token)) {}

    std::weak_ptr<const void> _token;
};

/// Something that deferred work can belong to. Its listeners, routines, tweens and callbacks are dropped when it dies,
/// so they may capture `this`.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifetime GetLifetime() const { return _lifetime; }
    bool IsAlive() const { return _token != nullptr; }

    /// Dies ahead of the destructor. For whoever holds the memory, which may have to outlast the running call.
    void EndLifetime() { _token.reset(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
    Lifetime _lifetime{_token};
};

} // namespace VRK
