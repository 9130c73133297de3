/*
 * Runs a stopwatch on the application's real time and writes it to the labels of both layouts.
 * StartTime and StopTime record the two ends of the span; in between, UpdateTime redraws the text
 * and WakeForNextSecond asks the loop to wake when the shown second changes. The finished span is
 * read after StopTime, and the quiz's controller puts it into translated words.
 */
#include "modules/framework/kit/timer.h"

#include <cmath>

#include "modules/framework/kit/family.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK::Module::Kit {

VRK_REGISTER_COMPONENT(ContentTimer);

namespace {

struct MinutesAndSeconds {
    long long minutes;
    long long seconds;
};

/// Seconds are cut, not rounded; the minutes are all of them.
MinutesAndSeconds Split(ModuleClock::duration elapsed) {
    // A negative span counts as zero; ResultTimeSpan gives one when the watch was started but not
    // yet stopped. 125.9 seconds split into 2 and 5.
    const auto seconds = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    return {seconds / 60, seconds % 60};
}

} // namespace

ModuleClock::time_point ModuleClock::now() {
    return time_point(duration(Time::RealNow()));
}

std::string ClockText(ModuleClock::duration elapsed) {
    const auto [minutes, seconds] = Split(elapsed);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void ComponentTimerControllerBase::Initialize() {
    ComponentControllerBase::Initialize();
    std::vector<Ref<Label>> labels;
    for (const auto& content : {View().Landscape, View().Portrait}) {
        if (content) labels.push_back(content->View().TimeText);
    }
    TimeText = Core::UIContent::ContentText(std::move(labels));
    // A stopwatch shown before it starts, as behind a puzzle's list of models, reads zero rather than nothing.
    TimeText.SetText(ClockText({}));
}

void ComponentTimerControllerBase::StartTime() {
    StartDateTime = ModuleClock::now();
    IsStarted = true;
    // Needs IsStarted and the new start already set; it replaces the text of an earlier run at
    // once.
    UpdateTime();
}

void ComponentTimerControllerBase::StopTime() {
    StopDateTime = ModuleClock::now();
    IsStarted = false;
}

void ComponentTimerControllerBase::UpdateTime() {
    if (IsStarted) TimeText.SetText(ClockText(ModuleClock::now() - StartDateTime));
}

void ComponentTimerControllerBase::WakeForNextSecond() const {
    if (!IsStarted) return;
    const ModuleClock::duration elapsed = ModuleClock::now() - StartDateTime;
    // At 12.3 seconds elapsed it asks for 0.7; on a whole second, for a full 1, so the wait is
    // never zero.
    Runtime::Current().WakeIn(1 - std::fmod(std::max(elapsed.count(), 0.0), 1.0));
}

} // namespace VRK::Module::Kit

#define VRK_FAMILY "Quiz"
namespace VRK::Quiz {

VRK_REGISTER_COMPONENT_FAMILY(ComponentTimer);

// Zero minutes are left out, but the seconds are always written, with the plural key for 0: 120
// seconds give 2 minutes and 0 seconds.
std::string ComponentTimerController::ResultTime() const {
    const auto [minutes, seconds] = Module::Kit::Split(ResultTimeSpan());
    std::string text;
    if (minutes == 1)
        text = fmt::format("{} {} ", minutes, Module::Kit::TextOf(_systemTranslations, "Quiz.Time.Minute"));
    if (minutes >= 2)
        text = fmt::format("{} {} ", minutes, Module::Kit::TextOf(_systemTranslations, "Quiz.Time.Minutes"));
    return text + fmt::format("{} {}", seconds,
                              Module::Kit::TextOf(_systemTranslations,
                                                  seconds == 1 ? "Quiz.Time.Second" : "Quiz.Time.Seconds"));
}

} // namespace VRK::Quiz
#undef VRK_FAMILY

// Both namespaces have a ComponentTimer, so the family name is set anew before the second
// registration.
#define VRK_FAMILY "Puzzle"
namespace VRK::Puzzle {

VRK_REGISTER_COMPONENT_FAMILY(ComponentTimer);

} // namespace VRK::Puzzle
#undef VRK_FAMILY
