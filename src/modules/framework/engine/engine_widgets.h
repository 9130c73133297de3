/*
 * Declares the widgets in layers: plain view records, contents with a controller, and shaped
 * components that choose which content shows. The code tells a Simple view from an AutoRotation
 * one at compile time, by whether the view has a member called Content, so one template serves
 * both. Calls on a component's controller go to all its contents, whichever is showing, which
 * keeps the hidden one ready for a change of shape. The control bar's groups are filled by its
 * Initialize and are of no use before it.
 */
#pragma once

#include "modules/framework/kit/color_panel.h"
#include "modules/framework/kit/control_bar.h"

/// Ready-made widgets that a module scene may place: a background-colour panel, a control bar of four menus and an
/// input panel. The scene starts them with its other controllers, hidden; a module that wants one drives it. Each comes
/// as a Simple widget, one content for both shapes, or an AutoRotation one that swaps a landscape and a portrait
/// content.
namespace VRK::Module::Engine {

/// Shows the one content in either shape, or swaps the two.
template <class TView>
void ShowForShape(const TView& view, bool isLandscape) {
    // The test is for the member's name, so a view without Content must have both Landscape and
    // Portrait to compile. Either reference may still be unset.
    if constexpr (requires { view.Content; }) {
        if (view.Content) view.Content->ShowComponent();
    } else {
        // The other shape's content is hidden before this one is shown, so the two are not up
        // together. It is hidden even if this shape has no content, and then neither shows.
        if (isLandscape && view.Portrait) view.Portrait->HideComponent();
        if (!isLandscape && view.Landscape) view.Landscape->HideComponent();
        if (const auto& shown = isLandscape ? view.Landscape : view.Portrait) shown->ShowComponent();
    }
}

/// The contents of a Simple or an AutoRotation view, the landscape one first.
template <class Content, class TView>
std::vector<Ref<Content>> ContentsOf(const TView& view) {
    std::vector<Ref<Content>> contents;
    if constexpr (requires { view.Content; }) {
        // Unset references are left out here, so callers may use each element without a test. A
        // Simple view gives none or one, an AutoRotation view none to two.
        if (view.Content) contents.push_back(view.Content);
    } else {
        for (const auto& each : {view.Landscape, view.Portrait}) {
            if (each) contents.push_back(each);
        }
    }
    return contents;
}

/// A panel whose shape decides which of its contents shows.
template <class TView, class TController>
class ShapedComponent : public Core::ComponentVCBase<TView, TController> {
    using Panel = Core::ComponentVCBase<TView, TController>;

public:
    // A change of shape also shows the content: the call ends in ShowComponent, not just in a swap
    // of what was visible.
    void ScreenOrientationToLandscape() override { ShowForShape(this->View(), true); }
    void ScreenOrientationToPortrait() override { ShowForShape(this->View(), false); }

    VRK_FIELDS(ShapedComponent, Panel)
};

// The colour panel

using Kit::ContentColorPickerView;

/// Follows the picker's colour; its handlers hear the picker itself.
class ContentColorPickerController final : public Core::ContentControllerWithViewBase<ContentColorPickerView> {
public:
    void Initialize() override;
    void Release() override;
    /// White again.
    void Reset() { _picked.Reset(); }
    /// The picker takes the current colour.
    void Refresh() const { _picked.Refresh(); }

    Color CurrentColor() const { return _picked.Current(); }

private:
    // The one state of this controller; Reset, Refresh and CurrentColor all pass through it. It
    // follows the view's picker from Initialize until Release.
    Kit::PickedColor _picked;
};

class ContentColorPicker final : public Core::ContentVCBase<ContentColorPickerView, ContentColorPickerController> {
    VRK_COMPONENT(ContentColorPicker, ContentVCBase)
};

struct ComponentColorPickerSimpleView {
    Ref<ContentColorPicker> Content;
    VRK_RECORD(ComponentColorPickerSimpleView, (), Content)
};

struct ComponentColorPickerAutoRotationView {
    Ref<ContentColorPicker> Landscape;
    Ref<ContentColorPicker> Portrait;
    VRK_RECORD(ComponentColorPickerAutoRotationView, (), Landscape, Portrait)
};

// Passes each call on to the controllers or pickers of all set contents. Every content tracks its
// own colour, so Reset and Refresh have to reach the hidden one too.
template <class TView>
class ComponentColorPickerController : public Core::ComponentControllerBase<TView> {
public:
    void Reset() {
        for (const auto& content : Contents()) content->Controller().Reset();
    }
    void Refresh() {
        for (const auto& content : Contents()) content->Controller().Refresh();
    }
    // The handler is copied to the picker of each content, so a change in either one calls it.
    // Contents without a picker are passed over. The owner is the key for taking the handlers off
    // again, so pass the same one to RemoveOnSetColorListener.
    template <class O, class F>
    void AddOnSetColorListener(O* owner, F handler) {
        for (const auto& content : Contents()) {
            if (content->View().ColorPicker) content->View().ColorPicker->OnValueChanged.Add(owner, handler);
        }
    }
    // Goes by owner and not by handler: whatever this owner has on the pickers' OnValueChanged
    // goes at once, and one of several handlers cannot be taken off alone.
    void RemoveOnSetColorListener(const Owner* owner) {
        for (const auto& content : Contents()) {
            if (content->View().ColorPicker) content->View().ColorPicker->OnValueChanged.RemoveAllOf(owner);
        }
    }

private:
    // Read from the view anew at each call, so there is no stored list to keep in step with it.
    std::vector<Ref<ContentColorPicker>> Contents() const { return ContentsOf<ContentColorPicker>(this->View()); }
};

class ComponentColorPickerSimpleController final
    : public ComponentColorPickerController<ComponentColorPickerSimpleView> {};
class ComponentColorPickerAutoRotationController final
    : public ComponentColorPickerController<ComponentColorPickerAutoRotationView> {};

class ComponentColorPickerSimple final
    : public ShapedComponent<ComponentColorPickerSimpleView, ComponentColorPickerSimpleController> {
    VRK_COMPONENT(ComponentColorPickerSimple, ShapedComponent)
};

class ComponentColorPickerAutoRotation final
    : public ShapedComponent<ComponentColorPickerAutoRotationView, ComponentColorPickerAutoRotationController> {
    VRK_COMPONENT(ComponentColorPickerAutoRotation, ShapedComponent)
};

// The control bar: four menus, which only hold what the template set.

class ContentMenuApplication final : public Component {
public:
    Ref<CanvasGroup> Group;
    Core::UIComponent::ComponentButton CloseButton;
    Core::UIComponent::ComponentToggle FullscreenToggle;
    VRK_COMPONENT(ContentMenuApplication, Component, Group, CloseButton, FullscreenToggle)
};

class ContentMenuScene final : public Component {
public:
    Ref<CanvasGroup> Group;
    // The zoom buttons are references, while the other controls of this menu are held by value.
    // The grouping code deduces the member's type, so it takes both kinds.
    Ref<Core::UIComponent::ComponentButtonTriggers> ZoomPlusButton;
    Ref<Core::UIComponent::ComponentButtonTriggers> ZoomMinusButton;
    Core::UIComponent::ComponentToggle ColorPickerToggle;
    Core::UIComponent::ComponentButton ResetButton;
    VRK_COMPONENT(ContentMenuScene, Component, Group, ZoomPlusButton, ZoomMinusButton, ColorPickerToggle, ResetButton)
};

class ContentMenuModule final : public Component {
public:
    Ref<CanvasGroup> Group;
    Core::UIComponent::ComponentToggle LanguagesToggle;
    Core::UIComponent::ComponentToggle LabelsToggle;
    Core::UIComponent::ComponentToggle LayersToggle;
    VRK_COMPONENT(ContentMenuModule, Component, Group, LanguagesToggle, LabelsToggle, LayersToggle)
};

class ContentInfoModule final : public Component {
public:
    Ref<CanvasGroup> Group;
    Ref<Label> Text;
    VRK_COMPONENT(ContentInfoModule, Component, Group, Text)
};

// A content need not have all four menus: one left unset adds nothing to the bar's groups.
struct ContentControlElementsView {
    Ref<ContentMenuApplication> MenuApplication;
    Ref<ContentMenuScene> MenuScene;
    Ref<ContentMenuModule> MenuModule;
    Ref<ContentInfoModule> InfoModule;
    VRK_RECORD(ContentControlElementsView, (), MenuApplication, MenuScene, MenuModule, InfoModule)
};

// Has no behaviour of its own, as the bar's controller reads the menus straight from each
// content's view.
class ContentControlElementsController final : public Core::ContentControllerWithViewBase<ContentControlElementsView> {
};

class ContentControlElements final
    : public Core::ContentVCBase<ContentControlElementsView, ContentControlElementsController> {
    VRK_COMPONENT(ContentControlElements, ContentVCBase)
};

struct ComponentControlElementsSimpleView {
    Ref<ContentControlElements> Content;
    VRK_RECORD(ComponentControlElementsSimpleView, (), Content)
};

struct ComponentControlElementsAutoRotationView {
    Ref<ContentControlElements> Landscape;
    Ref<ContentControlElements> Portrait;
    VRK_RECORD(ComponentControlElementsAutoRotationView, (), Landscape, Portrait)
};

/// The bar's controls grouped across its contents. The AutoRotation bar groups the layers toggle alone of the module
/// menu.
template <class TView>
class ComponentControlElementsController : public Core::ComponentControllerBase<TView> {
public:
    // True for a view without a Content member: false for ComponentControlElementsSimpleView, true
    // for ComponentControlElementsAutoRotationView. Initialize leaves out the languages and labels
    // toggles by it.
    static constexpr bool IsAutoRotation = !requires(TView view) { view.Content; };

    // Fills the groups below from the contents' menus as they are at that moment; a menu set in a
    // view later is not picked up until it runs again.
    void Initialize() override;

    Core::UIContent::ContentButton MenuApplicationCloseButton;
    Core::UIContent::ContentToggle MenuApplicationFullscreenToggle;
    Core::UIContent::ContentButtonTrigger MenuSceneZoomPlusButton;
    Core::UIContent::ContentButtonTrigger MenuSceneZoomMinusButton;
    Core::UIContent::ContentToggle MenuSceneColorPickerToggle;
    Core::UIContent::ContentButton MenuSceneResetButton;
    // This group and the labels one are filled for the Simple bar alone. The members exist in both
    // bars, so code that uses them on an AutoRotation bar compiles but reaches no toggle.
    Core::UIContent::ContentToggle MenuModuleLanguagesToggle;
    Core::UIContent::ContentToggle MenuModuleLabelsToggle;
    Core::UIContent::ContentToggle MenuModuleLayersToggle;
    Core::UIContent::ContentText InfoModuleText;
};

class ComponentControlElementsSimpleController final
    : public ComponentControlElementsController<ComponentControlElementsSimpleView> {};
class ComponentControlElementsAutoRotationController final
    : public ComponentControlElementsController<ComponentControlElementsAutoRotationView> {};

class ComponentControlElementsSimple final
    : public ShapedComponent<ComponentControlElementsSimpleView, ComponentControlElementsSimpleController> {
    VRK_COMPONENT(ComponentControlElementsSimple, ShapedComponent)
};

class ComponentControlElementsAutoRotation final
    : public ShapedComponent<ComponentControlElementsAutoRotationView, ComponentControlElementsAutoRotationController> {
    VRK_COMPONENT(ComponentControlElementsAutoRotation, ShapedComponent)
};

/// The input panel, alike the activity kit's.
class ComponentControlInputs final : public Kit::ComponentControlInputsBase {
    VRK_COMPONENT(ComponentControlInputs, ComponentControlInputsBase)
};

} // namespace VRK::Module::Engine
