#pragma once

#include <chrono>

#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/texts.h"

/// The stopwatch of an activity: minutes and seconds in a small panel, with a landscape and a portrait copy, and the
/// time of a finished activity for its summary. It follows the application's clock, so that a virtual clock moves it.
namespace VRK::Module::Kit {

/// The application's real time (`Time::RealNow`) as a clock of the standard kind; its zero is the first frame.
struct ModuleClock {
    using rep = double;
    using period = std::ratio<1>;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<ModuleClock>;
    static constexpr bool is_steady = true;
    static time_point now();
};

struct ContentTimerView {
    Ref<Label> TimeText;
    VRK_RECORD(ContentTimerView, (), TimeText)
};

class ContentTimerController final : public Core::ContentControllerWithViewBase<ContentTimerView> {};

class ContentTimer final : public Core::ContentVCBase<ContentTimerView, ContentTimerController> {
    VRK_COMPONENT(ContentTimer, ContentVCBase)
};

struct ComponentTimerView {
    Ref<ContentTimer> Landscape;
    Ref<ContentTimer> Portrait;
    VRK_RECORD(ComponentTimerView, (), Landscape, Portrait)
};

/// "mm:ss", where the minutes are all of them: an hour and five minutes read 65:00.
std::string ClockText(ModuleClock::duration elapsed);

class ComponentTimerControllerBase : public Core::ComponentControllerBase<ComponentTimerView> {
public:
    void Initialize() override;

    /// Counts from 0 again, also while it runs.
    void StartTime();
    /// The display keeps its last text.
    void StopTime();
    /// Shows the time while it runs; at every fixed step.
    void UpdateTime();
    /// While it runs, the loop must not rest past its next second.
    void WakeForNextSecond() const;
    ModuleClock::duration ResultTimeSpan() const { return StopDateTime - StartDateTime; }

    Core::UIContent::ContentText TimeText;
    ModuleClock::time_point StartDateTime{};
    ModuleClock::time_point StopDateTime{};
    bool IsStarted = false;
};

/// The timer panel of a family, with the controller that it is.
template <class TController>
class ComponentTimerBase : public Core::ComponentVCBase<ComponentTimerView, TController> {
    using Panel = Core::ComponentVCBase<ComponentTimerView, TController>;

public:
    void ScreenOrientationToLandscape() override { ShowLayout(!IsPortraitLayout(false)); }
    void ScreenOrientationToPortrait() override { ShowLayout(!IsPortraitLayout(true)); }

protected:
    /// Which copy a family shows for a shape.
    virtual bool IsPortraitLayout(bool isPortrait) const { return isPortrait; }

private:
    void OnFixedUpdate() override {
        if (this->_controller) this->_controller->UpdateTime();
    }
    void OnUpdate() override {
        if (this->_controller) this->_controller->WakeForNextSecond();
    }
    void ShowLayout(bool isLandscape) {
        const auto& view = this->View();
        if (view.Landscape) view.Landscape->SetStateComponent(isLandscape);
        if (view.Portrait) view.Portrait->SetStateComponent(!isLandscape);
    }

    VRK_FIELDS(ComponentTimerBase, Panel)
};

} // namespace VRK::Module::Kit

namespace VRK::Quiz {

using Module::Kit::ContentTimer;

class ComponentTimerController final : public Module::Kit::ComponentTimerControllerBase {
public:
    void Localize(const Module::Kit::SystemTranslations& translations) { _systemTranslations = translations; }
    /// In words: "1 minute 5 seconds", where the minutes are all of them.
    std::string ResultTime() const;

private:
    Module::Kit::SystemTranslations _systemTranslations;
};

class ComponentTimer final : public Module::Kit::ComponentTimerBase<ComponentTimerController> {
public:
    /// Shows the portrait copy in both shapes; it takes effect at the next change of shape.
    bool IsUniversal = false;

private:
    bool IsPortraitLayout(bool isPortrait) const override { return IsUniversal || isPortrait; }

    VRK_COMPONENT(ComponentTimer, ComponentTimerBase)
};

} // namespace VRK::Quiz

namespace VRK::Puzzle {

using Module::Kit::ContentTimer;

class ComponentTimerController final : public Module::Kit::ComponentTimerControllerBase {
public:
    /// "mm:ss".
    std::string ResultTime() const { return Module::Kit::ClockText(ResultTimeSpan()); }
};

class ComponentTimer final : public Module::Kit::ComponentTimerBase<ComponentTimerController> {
    VRK_COMPONENT(ComponentTimer, ComponentTimerBase)
};

} // namespace VRK::Puzzle
