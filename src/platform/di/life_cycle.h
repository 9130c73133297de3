#pragma once

/// The roles that a container recognizes in the objects that it makes. An object with a role is made at the start.
namespace VRK {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Once, in binding order, when the scene is ready.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    /// Every frame, in binding order.
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Once, in reverse binding order, while the scene's objects are disabled but still valid. What the object owns as
    /// an `Owner` is dropped afterwards, so there is no need to remove listeners here.
    virtual void Dispose() = 0;
};

} // namespace VRK
