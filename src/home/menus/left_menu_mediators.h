#pragma once

#include "content/catalogue/content_model.h"
#include "home/home_model.h"
#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"

/// These answer the entries of the left menu, and the phone's grade and subject tiles.
namespace VRK::Views {

class LeftMenuMediatorBase : public Owner, public IInitializable {
public:
    LeftMenuMediatorBase(SignalBus& signals, Models::ContentModel& content, Models::HomeModel& home)
        : _signals(signals), _content(content), _home(home) {}

protected:
    SignalBus& _signals;
    Models::ContentModel& _content;
    Models::HomeModel& _home;
};

class GradeMenuItemViewsMediator final : public LeftMenuMediatorBase {
public:
    using LeftMenuMediatorBase::LeftMenuMediatorBase;
    void Initialize() override;
};

/// Also marks the entry of the selected subject, however it came to be selected.
class SubjectMenuItemViewsMediator final : public LeftMenuMediatorBase {
public:
    using LeftMenuMediatorBase::LeftMenuMediatorBase;
    void Initialize() override;
};

} // namespace VRK::Views
