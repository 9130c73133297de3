#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/event.h"

namespace VRK {

/// The steps of a frame, in order.
enum class Phase {
    Input,
    PointerEvents,
    Completions, ///< HTTP replies and background tasks.
    SceneChanges,
    Start,
    FixedUpdate, ///< Once for each fixed step that is due, which may be none.
    Update,
    Tick, ///< The containers' tickable objects.
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Layout,
    Render,
    EndOfFrame, ///< The finished picture can be read.
    Destruction,
};

/// Runs the frames, and owns everything that is reached statically: the services. One exists at a time, on the main
/// thread, and nothing of it outlives it.
///
/// A service is any class. It joins the frame by listening to a phase in its constructor, so the runtime knows none.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Unloads every scene, then destroys the services, the newest first.
    ~Runtime();

    /// Throws when there is none, and on any thread but its own.
    static Runtime& Current();
    /// Whether this thread has one: for code that also runs without, as drawing does in its own tests.
    static bool Exists();

    void RunFrame();
    /// Runs frames until `Quit` is called, waiting between them as `WaitForNextFrame` does.
    void Run();
    /// Waits until the next frame is due: at the target rate while anything was awake in the last frames or is busy.
    /// Once all has been at rest for a moment, it waits for an event, for the first routine that is due or the first
    /// wake asked for, or for a second at most. A routine that asks every frame is then asked ten times a second.
    void WaitForNextFrame();
    /// Keeps the next frames at the target rate: for whatever moves, changes or reacts from one frame to the next. It
    /// holds for the frame in which it is called.
    void KeepAwake() { _isAwake = true; }
    /// The same for what moves steadily of its own, as an animation does, and looks as smooth at this rate: while
    /// nothing else keeps the loop awake, its frames come at the highest rate asked for, whatever pictures they show.
    void KeepAwake(int framesPerSecond) { _pacedRate = std::max(_pacedRate, framesPerSecond); }
    /// A new picture was shown in this frame. What changed in it may well change in the next, so it keeps the loop
    /// awake as `KeepAwake` does, unless a wake that the frame before asked for had come: what ticks on the clock,
    /// as a stopwatch does, changes little more until its next wake, and gets a frame or two after it.
    void ShowedChange() { _hasShownChange = true; }
    /// For what checks the clock in its updates, such as a stopwatch or a countdown: the loop waits no longer than that
    /// after this frame.
    void WakeIn(double seconds) { _wakeIn = std::min(_wakeIn, seconds); }
    /// What waits once all is at rest: it returns after so many seconds, or sooner when an event arrives. By default
    /// it sleeps.
    using IdleWait = std::function<void(double seconds)>;
    void SetIdleWait(IdleWait wait) { _idleWait = std::move(wait); }
    /// Raises `Quitting`, once, and lets `Run` return after the frame.
    void Quit();
    bool IsQuitting() const { return _isQuitting; }
    /// While one is held, `Quit` does nothing.
    using QuitVeto = std::shared_ptr<const void>;
    QuitVeto VetoQuitting() const { return _quitVeto; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// An exception from a listener ends only that listener.
    Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// The service of that type. One that can be default-constructed is made on first use; any other must be provided.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>();
        } else {
            ThrowMissing(typeid(T));
        }
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Makes the service that answers for `T` from now on: `Provide<IClock, VirtualClock>()`.
    template <class T, class Implementation = T, class... Args>
    Implementation& Provide(Args&&... args) {
        auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        Implementation& made = *service;
        Add(typeid(T), std::shared_ptr<T>(std::move(service)));
        return made;
    }

    /// Held by whatever waits on another thread or a socket, so that a virtual clock can let it catch up.
    using BusyToken = std::shared_ptr<const void>;
    BusyToken MarkBusy() const { return _busy; }
    bool IsBusy() const { return _busy.use_count() > 1; }

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    void* Find(const std::type_info& type) const;
    void Add(const std::type_info& type, std::shared_ptr<void> service);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::array<Event<>, static_cast<std::size_t>(Phase::Destruction) + 1> _phases;
    std::vector<std::shared_ptr<void>> _services;
    std::unordered_map<std::type_index, void*> _servicesByType;
    BusyToken _busy = std::make_shared<char>();
    QuitVeto _quitVeto = std::make_shared<char>();
    int _targetFrameRate = 60;
    bool _isQuitting = false;
    bool _isAwake = false;
    int _pacedRate = 0;
    bool _hasShownChange = false;
    double _wakeIn = 0;
    /// On the runtime's clock: when this frame began, and when the wake that the frame before asked for was due.
    double _frameStart = 0;
    double _wakeDue = std::numeric_limits<double>::infinity();
    bool _isWoken = false;
    int _restingFrames = 0;
    double _rested = 0;
    std::chrono::steady_clock::time_point _due;
    IdleWait _idleWait;
};

/// Short for `Runtime::Current().Get<T>()`. The platform's way to itself: application classes are injected instead.
template <class T>
T& Service() {
    return Runtime::Current().Get<T>();
}

} // namespace VRK
