#pragma once

#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/texts.h"
#include "platform/ui/events/handlers.h"

/// The control bar over an activity's 3D view (close, zoom, reset, the background colour) and the input surface under
/// it. The bar only builds and names its controls; the states attach what they do.
namespace VRK::Module::Kit {

struct ContentControlElementsView {
    Core::UIComponent::ComponentButton CloseButton;
    Ref<CanvasGroup> ModelHandlerCanvasGroup;
    Ref<Core::UIComponent::ComponentButtonTriggers> ModelHandlerZoomPlusButton;
    Ref<Core::UIComponent::ComponentButtonTriggers> ModelHandlerZoomMinusButton;
    Core::UIComponent::ComponentToggle ModelHandlerColorPickerToggle;
    Core::UIComponent::ComponentButton ModelHandlerResetButton;
    Ref<Views::SelectableButtonTextEvent> CloseTextEvent;
    Ref<Views::SelectableButtonTextEvent> ZoomPlusTextEvent;
    Ref<Views::SelectableButtonTextEvent> ZoomMinusTextEvent;
    Ref<Views::SelectableButtonTextEvent> ColorPickerTextEvent;
    Ref<Views::SelectableButtonTextEvent> ResetTextEvent;

    VRK_RECORD(ContentControlElementsView, (), CloseButton, ModelHandlerCanvasGroup, ModelHandlerZoomPlusButton,
               ModelHandlerZoomMinusButton, ModelHandlerColorPickerToggle, ModelHandlerResetButton, CloseTextEvent,
               ZoomPlusTextEvent, ZoomMinusTextEvent, ColorPickerTextEvent, ResetTextEvent)
};

class ContentControlElementsController final : public Core::ContentControllerWithViewBase<ContentControlElementsView> {
};

/// One bar, laid out for one shape of the screen.
class ContentControlElements final
    : public Core::ContentVCBase<ContentControlElementsView, ContentControlElementsController> {
    VRK_COMPONENT(ContentControlElements, ContentVCBase)
};

struct ComponentControlElementsView {
    Ref<ContentControlElements> Landscape;
    Ref<ContentControlElements> Portrait;
    VRK_RECORD(ComponentControlElementsView, (), Landscape, Portrait)
};

/// The two bars' controls, each pair driven as one: the landscape copy first.
class ComponentControlElementsController final : public Core::ComponentControllerBase<ComponentControlElementsView> {
public:
    void Initialize() override;
    /// Names the controls for speech and tooltips.
    void Localize(const SystemTranslations& translations);

    Core::UIContent::ContentButton CloseButton;
    Core::UIContent::ContentButtonTrigger ModelHandlerZoomPlusButton;
    Core::UIContent::ContentButtonTrigger ModelHandlerZoomMinusButton;
    Core::UIContent::ContentToggle ModelHandlerColorPickerToggle;
    Core::UIContent::ContentButton ModelHandlerResetButton;
    Core::UIContent::ContentText CloseText;
    Core::UIContent::ContentText ZoomPlusText;
    Core::UIContent::ContentText ZoomMinusText;
    Core::UIContent::ContentText ColorPickerText;
    Core::UIContent::ContentText ResetText;

private:
    SystemTranslations _systemTranslations;
};

/// The pointer target over the 3D view: pointer down and up, a click for a tap of one pointer that did not drag, and
/// the wheel, which the camera does not read over the interface that this surface is part of.
class InputHandler final : public Component,
                           public IPressHandler,
                           public IClickHandler,
                           public IDragHandler,
                           public IScrollHandler {
public:
    static constexpr int MouseId0 = -1;
    static constexpr int TouchId0 = 0;

    /// When false, nothing is reported, not even the release of a press that was.
    bool Interactable = true;

    template <class O, class F>
    void AddPointerClickListener(O* owner, F handler) {
        PointerClickEvent.AddListener(owner, std::move(handler));
    }
    template <class O, class M>
    void RemovePointerClickListener(O* owner, M method) {
        PointerClickEvent.RemoveListener(owner, method);
    }
    template <class O, class F>
    void AddPointerUpListener(O* owner, F handler) {
        PointerUpEvent.AddListener(owner, std::move(handler));
    }
    template <class O, class M>
    void RemovePointerUpListener(O* owner, M method) {
        PointerUpEvent.RemoveListener(owner, method);
    }
    template <class O, class F>
    void AddPointerDownListener(O* owner, F handler) {
        PointerDownEvent.AddListener(owner, std::move(handler));
    }
    template <class O, class M>
    void RemovePointerDownListener(O* owner, M method) {
        PointerDownEvent.RemoveListener(owner, method);
    }

    Core::EventAction<PointerEvent> PointerClickEvent;
    Core::EventAction<> PointerUpEvent;
    Core::EventAction<> PointerDownEvent;
    Core::EventAction<PointerEvent> PointerScrollEvent;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void DropDragOnSecondFinger();

    bool _isDrag = false;
    bool _isTouchOne = false;

    VRK_COMPONENT(InputHandler, Component)
};

struct ComponentControlInputsView {
    Ref<InputHandler> PointerHandler;
    VRK_RECORD(ComponentControlInputsView, (), PointerHandler)
};

class ComponentControlInputsController final : public Core::ComponentControllerBase<ComponentControlInputsView> {};

/// The panel that holds the input surface; each family has one alike.
class ComponentControlInputsBase
    : public Core::ComponentVCBase<ComponentControlInputsView, ComponentControlInputsController> {
    VRK_FIELDS(ComponentControlInputsBase, ComponentVCBase)
};

/// The quiz's and the puzzle's bar: two copies, one for each shape.
class ComponentControlElementsBase
    : public Core::ComponentVCBase<ComponentControlElementsView, ComponentControlElementsController> {
public:
    void ScreenOrientationToLandscape() override { ShowLayout(true); }
    void ScreenOrientationToPortrait() override { ShowLayout(IsLandscapeInPortrait()); }

protected:
    virtual bool IsLandscapeInPortrait() const { return false; }

private:
    void ShowLayout(bool isLandscape);

    VRK_FIELDS(ComponentControlElementsBase, ComponentVCBase)
};

} // namespace VRK::Module::Kit

namespace VRK::Quiz {

using Module::Kit::ContentControlElements;
using Module::Kit::InputHandler;

class ComponentControlElements final : public Module::Kit::ComponentControlElementsBase {
public:
    /// The landscape bar stays in portrait too; it takes effect at the next change of shape.
    bool IsUniversal = false;

private:
    bool IsLandscapeInPortrait() const override { return IsUniversal; }

    VRK_COMPONENT(ComponentControlElements, ComponentControlElementsBase)
};

class ComponentControlInputs final : public Module::Kit::ComponentControlInputsBase {
    VRK_COMPONENT(ComponentControlInputs, ComponentControlInputsBase)
};

} // namespace VRK::Quiz

namespace VRK::Puzzle {

using Module::Kit::ContentControlElements;
using Module::Kit::InputHandler;

class ComponentControlElements final : public Module::Kit::ComponentControlElementsBase {
    VRK_COMPONENT(ComponentControlElements, ComponentControlElementsBase)
};

class ComponentControlInputs final : public Module::Kit::ComponentControlInputsBase {
    VRK_COMPONENT(ComponentControlInputs, ComponentControlInputsBase)
};

} // namespace VRK::Puzzle

namespace VRK::Universal {

using Module::Kit::InputHandler;

/// The spot game's one bar, whose controls its state wires directly.
class ComponentControlElementsController final
    : public Module::Core::ComponentControllerBase<Module::Kit::ContentControlElementsView> {
public:
    void Initialize() override;
};

class ComponentControlElements final : public Module::Core::ComponentVCBase<Module::Kit::ContentControlElementsView,
                                                                            ComponentControlElementsController> {
    VRK_COMPONENT(ComponentControlElements, ComponentVCBase)
};

class ComponentControlInputs final : public Module::Kit::ComponentControlInputsBase {
    VRK_COMPONENT(ComponentControlInputs, ComponentControlInputsBase)
};

} // namespace VRK::Universal
