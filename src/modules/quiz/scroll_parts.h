#pragma once

#include <map>

#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/ui_states.h"
#include "modules/quiz/quiz_models.h"
#include "platform/ui/controls/scroll_view.h"

/// The names of the quiz's parts as a list of answer buttons beside the 3D view: one copy laid out for landscape and
/// one for portrait, always marked alike, and only the one that fits shown.
namespace VRK::Quiz {

using PickAction = std::function<void(const PartRef&)>;

struct ContentScrollPartsView {
    /// What the 3D view is fitted beside.
    Ref<RectTransform> ComponentContent;
    Ref<ScrollView> ScrollRect;
    Ref<RectTransform> ViewportRectTransform;
    Ref<SceneObject> ScrollContent;
    Ref<Label> TitleText;

    VRK_RECORD(ContentScrollPartsView, (), ComponentContent, ScrollRect, ViewportRectTransform, ScrollContent,
               TitleText)
};

class ContentScrollPartsController : public Module::Core::ContentControllerWithViewBase<ContentScrollPartsView> {
public:
    using Button = Module::Core::ComponentSelectButton;

    /// One button per part, in the given order. `select` is told of the very record of the button pressed.
    void Initialize(const PartArray& parts, const PickAction& select);
    using ContentControllerWithViewBase::Initialize;
    void SetState(const PartRef& part, int type) const;
    void ShowInTabControl(const PartRef& part) const;
    void ResetState() const;
    void Dispose();
    void Localize(const Translations& translations, std::string_view titleKey) const;
    /// The control of the first button, for the keyboard; null for an empty list.
    Ref<Selectable> GetFirstTabControl() const;

    /// Where the list scrolls to show the button at `index` of `count`: 0 for the first, 1 for the last, else the
    /// middle of its slot.
    static float ScrollPositionOf(int index, int count);

    std::map<const ModelPartData*, Ref<Button>> SubDataToController;
};

class ContentScrollParts final
    : public Module::Core::ContentVCBase<ContentScrollPartsView, ContentScrollPartsController> {
    VRK_COMPONENT(ContentScrollParts, ContentVCBase)
};

struct ComponentScrollPartsView {
    Ref<ContentScrollParts> Landscape;
    Ref<ContentScrollParts> Portrait;

    VRK_RECORD(ComponentScrollPartsView, (), Landscape, Portrait)
};

/// Each operation goes to the landscape list first, then to the portrait one.
class ComponentScrollPartsController : public Module::Core::ComponentControllerBase<ComponentScrollPartsView> {
public:
    using ComponentControllerBase::Initialize;
    void Initialize(const ModelQuizManager& manager, const PartArray& parts, const PickAction& select);
    void SetState(const PartRef& part, int type) const;
    void SelectStateTypeOfNone(const PartRef& part) const { SetState(part, 0); }
    void SelectStateTypeOfWarning(const PartRef& part) const { SetState(part, 1); }
    void SelectStateTypeOfError(const PartRef& part) const { SetState(part, 2); }
    void SelectStateTypeOfAccept(const PartRef& part) const { SetState(part, 3); }
    void ShowInTabControl(const PartRef& part) const;
    void ResetState() const;
    void Dispose() const;
    void Localize(const Translations& translations, std::string_view titleKey) const;

private:
    template <class F>
    void Each(F step) const {
        for (const auto& list : {View().Landscape, View().Portrait}) {
            if (list) step(list->Controller());
        }
    }
};

class ComponentScrollParts final
    : public Module::Core::ComponentVCBase<ComponentScrollPartsView, ComponentScrollPartsController> {
public:
    void ScreenOrientationToLandscape() override;
    void ScreenOrientationToPortrait() override;

    VRK_COMPONENT(ComponentScrollParts, ComponentVCBase)
};

} // namespace VRK::Quiz
