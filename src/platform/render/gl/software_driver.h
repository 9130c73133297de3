#pragma once

/// What it takes to live with Mesa's software driver.
namespace VRK::Gl {

/// The driver takes and frees megabytes in every frame. Unless the allocator keeps them, a frame takes three times as
/// long, all of it in page faults.
void TuneAllocatorForSoftwareDriver();

/// The driver leaks a little each time that it is unloaded, and a leak report cannot name a library that has gone.
void KeepDriverLoaded();

} // namespace VRK::Gl
