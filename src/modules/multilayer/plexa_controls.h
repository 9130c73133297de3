/*
 * Defines small components that each listen to one control and turn its event into one action.
 * Three abstract bases divide them by event: a click, a press-and-hold click and a toggle change;
 * the derived class supplies SendSignal. Rows of the lists also carry a key or a language id, set
 * through Initialize, which they hand to a manager when clicked. Where a derived class has its own
 * Inject, it hides the base's and does not call it, so both have to run: the base's connects the
 * control, the derived one supplies the service.
 */
#pragma once

#include "modules/multilayer/plexa_gui.h"
#include "ui/widgets/component_button_triggers.h"

/// The behaviours that sit beside the multilayer module's buttons and toggles, each acting on one control.
namespace VRK::Modules::Plexa {

// Behaviours on the controls

/// Sits beside a button, and acts on its click.
class GuiButtonHandler : public Component {
public:
    void Inject(SignalBus& signals, GuiScreens& screens);
    virtual void SendSignal() = 0;

protected:
    // Null until Inject. Derived classes that fire signals use it unchecked, so their SendSignal
    // must not be called earlier.
    SignalBus* _signal = nullptr;
    GuiScreens* _screens = nullptr;
    VRK_FIELDS(GuiButtonHandler, Component)
};

/// Sits beside a press-and-hold button, and acts on the click and on every repeat.
class GuiButtonTriggerHandler : public Component {
public:
    void Inject(SignalBus& signals, SmoothOrbitCam* camera);
    virtual void SendSignal() = 0;

protected:
    // Can stay null after Inject too, since it is passed as a pointer; a derived class has to
    // check it before use.
    SmoothOrbitCam* _smoothOrbitCam = nullptr;
    VRK_FIELDS(GuiButtonTriggerHandler, Component)
};

/// Sits beside a toggle, and acts on its change.
class GuiToggleHandler : public Component {
public:
    void Inject(SignalBus& signals, GuiScreens& screens);
    virtual void SendSignal(bool isOn) = 0;
    // Null when the object has no toggle, or before Inject has looked for one.
    const Ref<VRK::Toggle>& Toggle() const { return _toggle; }

protected:
    SignalBus* _signal = nullptr;
    GuiScreens* _screens = nullptr;
    Ref<VRK::Toggle> _toggle;
    VRK_FIELDS(GuiToggleHandler, Component)
};

class GuiButtonHandlerControlElementsClose final : public GuiButtonHandler {
public:
    // Without this call a click still arrives but does nothing, because SendSignal checks the
    // pointer.
    void Inject(Module::Common::ModuleEntryPoint& entry) { _moduleEntryPoint = &entry; }
    void SendSignal() override;

private:
    Module::Common::ModuleEntryPoint* _moduleEntryPoint = nullptr;
    VRK_COMPONENT(GuiButtonHandlerControlElementsClose, GuiButtonHandler)
};

/// Moves the camera back, never nearer, until the signs of every label beside the model are in view: a narrow screen
/// would cut off those that stand beside it.
void KeepSignsInView(SmoothOrbitCam& camera, const SceneObject& models);

class GuiButtonHandlerControlElementsResetModel final : public GuiButtonHandler {
public:
    // A null camera makes CameraReset return at once. The visibility object is the root under
    // which KeepSignsInView looks for signs.
    void Inject(SmoothOrbitCam* camera, Core::ComponentObjectVisibility& visibility);
    void SendSignal() override;
    // Lets a caller other than the click choose the flags. With autoZoom false, an upright tablet
    // still zooms; applyNewZoomDistance matters only when that zoom runs, and selfTarget only when
    // the scene has a camera position.
    void CameraReset(bool autoZoom, bool applyNewZoomDistance, bool selfTarget);

private:
    SmoothOrbitCam* _smoothOrbitCam = nullptr;
    Core::ComponentObjectVisibility* _visibility = nullptr;
    VRK_COMPONENT(GuiButtonHandlerControlElementsResetModel, GuiButtonHandler)
};

class GuiButtonHandlerHideAllPanels final : public GuiButtonHandler {
public:
    void SendSignal() override;
    VRK_COMPONENT(GuiButtonHandlerHideAllPanels, GuiButtonHandler)
};

/// A row of the labels or layers list: the key that it switches.
class GuiButtonHandlerScrollbarElementsItem : public GuiButtonHandler {
public:
    // Has to come before the first click, since the rows pass on the stored key without checking
    // it.
    void Initialize(ElementKey key) { _id = key; }
    ElementKey Id() const { return _id; }

protected:
    ElementKey _id;
    VRK_FIELDS(GuiButtonHandlerScrollbarElementsItem, GuiButtonHandler)
};

class GuiButtonHandlerScrollbarLabelsItem final : public GuiButtonHandlerScrollbarElementsItem {
public:
    void Inject(Core::ILabelHandler& labels) { _managerLabelHandler = &labels; }
    // The key alone decides the effect in ManagerElements::SetModel: a layer's key switches the
    // layer with its labels, a label's key that one label, and the select-all key everything.
    void SendSignal() override { _managerLabelHandler->SetModel(_id); }

private:
    Core::ILabelHandler* _managerLabelHandler = nullptr;
    VRK_COMPONENT(GuiButtonHandlerScrollbarLabelsItem, GuiButtonHandlerScrollbarElementsItem)
};

class GuiButtonHandlerScrollbarLayersItem final : public GuiButtonHandlerScrollbarElementsItem {
public:
    void Inject(Core::ILayerHandler& layers) { _managerLayerHandler = &layers; }
    void SendSignal() override { _managerLayerHandler->SetModel(_id); }

private:
    Core::ILayerHandler* _managerLayerHandler = nullptr;
    VRK_COMPONENT(GuiButtonHandlerScrollbarLayersItem, GuiButtonHandlerScrollbarElementsItem)
};

// Does not share the base of the two rows above, because a language is chosen by a plain number
// and not by an ElementKey.
class GuiButtonHandlerScrollbarLanguagesItem final : public GuiButtonHandler {
public:
    void Inject(Core::ManagerLanguage& language) { _managerLanguageHandler = &language; }
    void Initialize(int id) { _id = id; }
    void SendSignal() override { _managerLanguageHandler->SetLanguage(_id); }

private:
    // Held as the interface although Inject takes the manager, so this row can use only what
    // ILanguageHandler offers.
    ILanguageHandler* _managerLanguageHandler = nullptr;
    // Stays 0 until Initialize; ManagerLanguage::SetLanguage ignores an id that it does not know.
    int _id = 0;
    VRK_COMPONENT(GuiButtonHandlerScrollbarLanguagesItem, GuiButtonHandler)
};

class GuiButtonTriggerHandlerControlElementsZoomPlus final : public GuiButtonTriggerHandler {
public:
    void SendSignal() override;
    VRK_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomPlus, GuiButtonTriggerHandler)
};

class GuiButtonTriggerHandlerControlElementsZoomMinus final : public GuiButtonTriggerHandler {
public:
    void SendSignal() override;
    VRK_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomMinus, GuiButtonTriggerHandler)
};

/// Opens its panel and closes the phone bar's others, or closes its panel.
class GuiToggleHandlerControlElementsPanel : public GuiToggleHandler {
public:
    void SendSignal(bool isOn) override;

protected:
    // Called by SendSignal after the signal has gone out. Null is an allowed answer and means that
    // no panel changes state. The overrides are private because they are reached only through this
    // base.
    virtual Ref<Gui::Core::UiControllerBase> Panel() const = 0;
    VRK_FIELDS(GuiToggleHandlerControlElementsPanel, GuiToggleHandler)
};

class GuiToggleHandlerControlElementsColorPicker final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsColorPicker, GuiToggleHandlerControlElementsPanel)
};
class GuiToggleHandlerControlElementsLabels final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsLabels, GuiToggleHandlerControlElementsPanel)
};
class GuiToggleHandlerControlElementsLanguages final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsLanguages, GuiToggleHandlerControlElementsPanel)
};
class GuiToggleHandlerControlElementsLayers final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsLayers, GuiToggleHandlerControlElementsPanel)
};
// Derives from the plain toggle base and not from the panel one, so switching it neither opens a
// panel nor asks the others to close.
class GuiToggleHandlerControlElementsFullscreen final : public GuiToggleHandler {
public:
    void SendSignal(bool isOn) override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsFullscreen, GuiToggleHandler)
};

} // namespace VRK::Modules::Plexa
