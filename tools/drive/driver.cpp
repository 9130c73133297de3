/*
 * Turns a person's actions into input events, posts them to the runtime's Input and runs frames
 * until they have taken effect. Steps that name a target first wait for it through TryWaitUntil,
 * which looks, runs frames and looks again until its patience ends. RunFrames moves a virtual
 * clock on before each frame, so waits there are counted in frames, while a real clock passes by
 * itself. Public points count from the top left and events from the bottom left, and Flipped
 * converts between the two.
 */
#include "drive/driver.h"

#include <chrono>
#include <thread>
#include <utility>

#include "drive/sight.h"
#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Drive {
namespace {

using namespace std::chrono_literals;

constexpr double PatienceSeconds = 10;
/// In real time, for background work that never ends.
constexpr auto BusyPatience = 60s;
/// What each frame leaves to background work.
constexpr auto BusyPause = 4ms;
// At 60 frames a second on the virtual clock, a gesture's moves take 0.2 seconds.
constexpr int GestureFrames = 12;
/// For what an event has put off until the next frame to happen, and to be laid out.
constexpr int ReactionFrames = 2;

int DepthOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? 1 + DepthOf(*parent) : 0;
}

} // namespace

Driver::Driver(Runtime& runtime)
    : _runtime(runtime),
      _clock(runtime.Get<IClock>()),
      _virtualClock(dynamic_cast<VirtualClock*>(&runtime.Get<IClock>())) {
    // Frames run without drawing from here on; Live lifts this for as long as it runs.
    _runtime.Get<Rendering>().SetPaused(true);
}

void Driver::Click(const Target& target) {
    // Aim answers in screen coordinates and ClickAt flips what it is given, so the point is
    // flipped here to cancel that out.
    ClickAt(Flipped(Aim(target, true)));
}

void Driver::ClickAt(Vector2 point, Key button) {
    Send({MouseMoved{Flipped(point)}, KeyPressed{button}, KeyReleased{button}});
}

void Driver::Hover(const Target& target) {
    Send({MouseMoved{Aim(target, false)}});
}

void Driver::Drag(Vector2 from, Vector2 to, Key button) {
    Send({MouseMoved{Flipped(from)}, KeyPressed{button}});
    for (float frame = 1; frame <= GestureFrames; ++frame) {
        // One move for each frame, so that the drag passes through the points between. From x 0 to
        // 120 it goes in steps of 10 and ends exactly on the target.
        _runtime.Get<Input>().Post(MouseMoved{Flipped(Lerp(from, to, frame / GestureFrames))});
        RunFrames();
    }
    Send({KeyReleased{button}});
}

void Driver::Pinch(Vector2 middle, float fromDistance, float toDistance) {
    const auto place = [&](TouchPhase phase, float progress) {
        // Each finger stands half the distance from the middle: going from 100 to 200 apart, each
        // moves from 50 to 100 away.
        const Vector2 half(Lerp(fromDistance, toDistance, progress) / 2, 0);
        _runtime.Get<Input>().Post(FingerChanged{0, phase, Flipped(middle - half)});
        _runtime.Get<Input>().Post(FingerChanged{1, phase, Flipped(middle + half)});
        RunFrames();
    };
    place(TouchPhase::Began, 0);
    for (float frame = 1; frame <= GestureFrames; ++frame) place(TouchPhase::Moved, frame / GestureFrames);
    place(TouchPhase::Ended, 1);
    RunFrames(ReactionFrames);
}

void Driver::Scroll(const Target& target, float notches) {
    // The wheel event carries no position, so the pointer must be over the target first.
    Hover(target);
    Send({WheelTurned{{0, notches}}});
}

void Driver::Type(std::string_view text) {
    std::vector<InputEvent> events;
    const auto boundaries = Boundaries(text, TextUnit::Character);
    // Each pair of neighbouring boundaries encloses one character, which may be several bytes
    // long, as "æ" is in UTF-8.
    for (std::size_t i = 1; i < boundaries.size(); ++i) {
        const std::string character(text.substr(boundaries[i - 1], boundaries[i] - boundaries[i - 1]));
        // A character that no key is named after still arrives as text, between a press and a
        // release of Key::None.
        const Key key = character == " " ? Key::Space : ParseKey(character).value_or(Key::None);
        events.insert(events.end(), {KeyPressed{key}, TextTyped{character}, KeyReleased{key}});
    }
    Send(events);
}

void Driver::Press(std::string_view chord) {
    std::vector<InputEvent> events;
    for (const std::string& name : Split(chord, '+')) {
        const auto key = ParseKey(name);
        if (!key) throw Error("There is no key named \"{}\"", name);
        // Each new pair goes into the middle, so keys are released in the reverse order of
        // pressing. "Ctrl+A" becomes Ctrl down, A down, A up, Ctrl up.
        events.insert(events.begin() + events.size() / 2, {KeyPressed{*key}, KeyReleased{*key}});
    }
    Send(events);
}

// One frame may not use up all the events, so frames run until none are pending, and then a few
// more for the reactions. Quitting ends the loop even with events left.
void Driver::Send(const std::vector<InputEvent>& events) {
    Input& input = _runtime.Get<Input>();
    for (const InputEvent& event : events) input.Post(event);
    while (input.HasPendingEvents() && !_runtime.IsQuitting()) RunFrames();
    RunFrames(ReactionFrames);
}

void Driver::Resize(Vector2Int size) {
    _runtime.Get<Screen>().Resize(size);
    RunFrames(ReactionFrames);
}

void Driver::RunFrames(int count) {
    for (; count > 0 && !_runtime.IsQuitting(); --count) {
        // Virtual time would otherwise race ahead of background threads, which need real time.
        if (_runtime.IsBusy()) std::this_thread::sleep_for(BusyPause);
        if (_virtualClock) _virtualClock->Advance(FrameTime);
        _runtime.RunFrame();
    }
}

void Driver::Wait(double seconds) {
    // Rounds up, so that at least the time asked for goes by: 0.01 seconds is 0.6 of a frame and
    // runs one.
    if (_virtualClock) return RunFrames(static_cast<int>(std::ceil(seconds / FrameTime)));

    const double end = _clock.Now() + seconds;
    while (_clock.Now() < end && !_runtime.IsQuitting()) RunFrames();
}

void Driver::Pass(double seconds) {
    if (!_virtualClock) return Wait(seconds);
    // RunFrames adds the last FrameTime itself, so one second is 59/60 here and 1/60 there.
    _virtualClock->Advance(seconds - FrameTime);
    RunFrames();
}

int Driver::Live(double seconds, const std::function<void(double seconds)>& passing) {
    if (!_virtualClock) throw Error("The application's own loop is run only on a virtual clock");
    const auto pass = [&](double stretch) {
        _virtualClock->Advance(stretch);
        if (passing) passing(stretch);
    };
    bool hasRested = false;
    _runtime.SetIdleWait([&](double rest) {
        pass(rest);
        hasRested = true;
    });
    Rendering& rendering = _runtime.Get<Rendering>();
    rendering.SetPaused(false);
    int frames = 0;
    for (const double end = _clock.Now() + seconds; _clock.Now() < end && !_runtime.IsQuitting(); ++frames) {
        // The clock moves once for each turn of the loop. If the last wait already moved it, say
        // by 0.5 seconds, nothing is added here; otherwise a frame's time is.
        if (!std::exchange(hasRested, false)) pass(FrameTime);
        _runtime.RunFrame();
        _runtime.WaitForNextFrame();
    }
    rendering.SetPaused(true);
    // The callback refers to local variables of this call, so it must be taken away before they
    // go.
    _runtime.SetIdleWait(nullptr);
    return frames;
}

bool Driver::TryWaitUntil(const std::function<bool()>& condition, bool everyFrame) {
    const auto deadline = std::chrono::steady_clock::now() + BusyPatience;
    // The condition is looked at before the patience, so one that already holds runs no frame, and
    // one that comes true in the last frames still counts.
    for (double waited = 0; !condition();) {
        if (waited >= PatienceSeconds || _runtime.IsQuitting()) return false;
        // Looking costs more than a frame does, so a long wait looks less often.
        const int frames = waited < 0.5 || everyFrame ? 1 : 6;
        const double start = _clock.Now();
        RunFrames(frames);
        // Time spent while background work runs is not counted, until the real-time deadline
        // passes. From then on it counts too, so work that never ends cannot hold the wait for
        // ever.
        if (!_runtime.IsBusy() || std::chrono::steady_clock::now() > deadline) waited += _clock.Now() - start;
    }
    return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    if (!TryWaitUntil(condition)) throw Error("Gave up waiting for {}", what);
}

void Driver::WatchUntil(const std::function<bool()>& condition, std::string_view what) {
    if (!TryWaitUntil(condition, true)) throw Error("Gave up waiting for {}", what);
}

void Driver::Settle() {
    int idleFrames = 0;
    WaitUntil(
        [&] {
            idleFrames = _runtime.IsBusy() ? 0 : idleFrames + 1;
            // Takes four idle looks in a row, since an event put off to a later frame may start
            // new work. A single busy look starts the count again.
            return idleFrames > ReactionFrames + 1;
        },
        "background work to end");
}

Ref<SceneObject> Driver::Expect(const Target& target) {
    if (!TryWaitUntil([&] { return IsVisible(target); })) throw Error("{}", WhyUnreachable(target));
    // No frame runs between the successful look and this one, so there is an object to take.
    return FindAll(target).front();
}

void Driver::ExpectGone(const Target& target) {
    if (!TryWaitUntil([&] { return !IsVisible(target); })) throw Error("{} is still visible", target.Spelling());
}

std::vector<Ref<SceneObject>> Driver::FindAll(const Target& target) const {
    auto objects = ActiveObjects();
    std::erase_if(objects, [&](const auto& object) { return !target.Matches(*object) || !VisibleArea(*object); });
    return objects;
}

std::string Driver::TextOf(const Target& target) {
    // Expect has waited for the target; the search then goes through its active subtree and gives
    // an empty string if nothing there has text.
    for (const Ref<SceneObject>& object : Expect(target)->Subtree(Inactive::Skip)) {
        if (std::string text = TextOn(*object); !text.empty()) return text;
    }
    return {};
}

Vector2 Driver::Aim(const Target& target, bool mustBeEnabled) {
    const auto findPoint = [&]() -> std::optional<Vector2> {
        // Several objects may match, and the first that can be used wins, so a disabled or covered
        // one does not hide a usable one after it.
        for (const Ref<SceneObject>& object : FindAll(target)) {
            if (mustBeEnabled && IsDisabled(*object)) continue;
            if (const auto point = ReachablePoint(*object)) return point;
        }
        return std::nullopt;
    };

    std::optional<Vector2> point;
    const auto standsStill = [&] {
        // The new point is found before the old one is handed back, so this compares two
        // successive looks. The first look has nothing to compare with, so at least one frame runs
        // before a point is accepted.
        const auto before = std::exchange(point, findPoint());
        return before && point && glm::distance(*before, *point) < 0.25f;
    };
    // What never comes to rest is taken where it is.
    TryWaitUntil(standsStill);
    if (!point || _runtime.IsQuitting()) throw Error("{}", WhyUnreachable(target));
    return *point;
}

std::string Driver::WhyUnreachable(const Target& target) const {
    if (_runtime.IsQuitting()) return "The application has quit";
    const auto visible = FindAll(target);
    if (visible.empty()) return target.Spelling() + " is not visible";
    // Nothing covers it, so what kept Aim from taking it is that it is disabled. The checks must
    // keep this order, each ruling out one reason.
    if (ReachablePoint(*visible.front())) return target.Spelling() + " is disabled";

    const auto cover = _runtime.Get<EventSystem>().HitTest(VisibleArea(*visible.front())->Center());
    return target.Spelling() + (cover ? " is covered by " + cover->FullPath() : " does not take the pointer");
}

Picture Driver::Look() const {
    Screen& screen = _runtime.Get<Screen>();
    if (!screen.CanDraw()) throw Error("This screen draws nothing");
    return screen.ReadPicture();
}

void Driver::Shot(const Path& file) const {
    WriteFileAtomically(std::filesystem::absolute(file), Look().EncodePng());
}

std::string Driver::Tree() const {
    std::string tree;
    std::vector<Ref<SceneObject>> unlisted; // The ancestors that cannot be seen themselves, to complete the paths.
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        // Drops what is not above this object, so that a branch with nothing visible in it leaves
        // no lines. This relies on parents being listed before their children.
        std::erase_if(unlisted, [&](const auto& above) { return !object->IsWithin(*above); });
        const auto area = VisibleArea(*object);
        if (!area) {
            unlisted.push_back(object);
            continue;
        }
        // The exchange empties the list, so an unseen ancestor is written once, before its first
        // visible descendant.
        for (const auto& above : std::exchange(unlisted, {})) {
            tree += fmt::format("{:{}}{}\n", "", 2 * DepthOf(*above), above->Name());
        }

        // The top edge is the largest y on the screen: on a screen 800 high, an area from 700 to
        // 750 gets a corner at y 50.
        const Vector2 corner = Flipped({area->x, area->Max().y});
        const std::string text = TextOn(*object);
        const bool isDisabled = object->Find<Selectable>() && IsDisabled(*object);
        tree +=
            fmt::format("{:{}}{} [{},{} {}x{}]{}{}\n", "", 2 * DepthOf(*object), object->Name(), RoundToInt(corner.x),
                        RoundToInt(corner.y), RoundToInt(area->width), RoundToInt(area->height),
                        text.empty() ? "" : " " + Text(text).Spelling(), isDisabled ? " (disabled)" : "");
    }
    return tree;
}

Vector2 Driver::Flipped(Vector2 point) const {
    // The same step works in both directions: at height 800, 100 becomes 700 and 700 becomes 100.
    // It uses the current size, so points taken before a Resize no longer fit.
    return {point.x, _runtime.Get<Screen>().Size().y - point.y};
}

} // namespace VRK::Drive
