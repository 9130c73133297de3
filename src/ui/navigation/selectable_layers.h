#pragma once

#include "platform/serial/record.h"
#include "platform/ui/events/event_system.h"
#include "ui/navigation/control_list.h"

/// A Tab order of a scene's or a panel's own: a stack of layers, of which the top one is walked.
namespace VRK::Views {

struct SelectableLayerElements {
    int CurrentSelectableIndex = 0;
    ControlList Selectables;
    VRK_RECORD(SelectableLayerElements, (), CurrentSelectableIndex, Selectables)
};

class SelectableLayerAbstract : public Component {
public:
    /// For putting it on a stack, which some kinds of layer take as the time to start over.
    virtual SelectableLayerElements& GetLayer() { return _selectablesLayer; }
    /// Takes the controls on and below its object, unless it has been given some.
    virtual void GenerateLayer();

protected:
    void OnEnabled() override;

    SelectableLayerElements _selectablesLayer;

private:
    friend class SelectableLayerSwitch;

    bool _resetStarIndexOnEnable = false;
    int _resetToStartIndex = 0;

    VRK_FIELDS(SelectableLayerAbstract, Component, _resetStarIndexOnEnable, _resetToStartIndex, _selectablesLayer)
};

/// Holds the stack, whose main layer stays at the bottom, and answers Tab while it is enabled.
class SelectableLayerSwitch final : public Component {
public:
    /// Removes a layer that is on the stack, and adds any other.
    void SelectLayer(SelectableLayerAbstract& layer);
    /// These two focus a control of the new top layer, if they change anything.
    void AddLayer(SelectableLayerAbstract& layer);
    void RemoveLayer(SelectableLayerAbstract& layer);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _tabClaim.reset(); }
    void OnUpdate() override;

    bool Holds(const SelectableLayerAbstract& layer) const;
    SelectableLayerElements& Top();
    /// That of the focused control in the top layer, or else the one that the layer remembers.
    int CurrentIndex();
    void SelectElement(int index);

    /// Without one, that on its object.
    Ref<SelectableLayerAbstract> _mainLayer;
    std::vector<Ref<SelectableLayerAbstract>> _layersAbove;
    EventSystem::TabClaim _tabClaim;

    VRK_COMPONENT(SelectableLayerSwitch, Component, _mainLayer)
};

class SelectableLayer final : public SelectableLayerAbstract {
    VRK_COMPONENT(SelectableLayer, SelectableLayerAbstract)
};

/// Is always entered at the same control.
class SelectableLayerV4 : public SelectableLayerAbstract {
public:
    SelectableLayerElements& GetLayer() override;

private:
    int _startIndex = 0;

    VRK_COMPONENT(SelectableLayerV4, SelectableLayerAbstract, _startIndex)
};

/// The entries of the drop-down on its object.
class SelectableLayerDropdown final : public SelectableLayerAbstract {
public:
    void GenerateLayer() override;

    VRK_COMPONENT(SelectableLayerDropdown, SelectableLayerAbstract)
};

/// The controls that it was given, followed by those below it. Using one of the latter leaves the layer.
class SelectableLayerMixed final : public SelectableLayerV4 {
public:
    void GenerateLayer() override;

private:
    Ref<SelectableLayerSwitch> _selectableLayerSwitch;
    bool _isGenerated = false;

    VRK_COMPONENT(SelectableLayerMixed, SelectableLayerV4, _selectableLayerSwitch)
};

/// Lets the button, toggle or drop-down on its object enter a layer, and leave it at the next use.
class SelectableLayerEvents final : public Component {
public:
    void SetLayer(Ref<SelectableLayerAbstract> layer) { _selectableLayer = std::move(layer); }

    void SelectThisLayer();
    void SelectThisLayerDropdown(bool isOpened);
    void AddThisLayer();
    void RemoveThisLayer();

    Event<Ref<SelectableLayerAbstract>> OnSelectLayer;

private:
    void OnCreated() override;

    Ref<SelectableLayerSwitch> _selectableLayerSwitch;
    /// Without one, that on its object.
    Ref<SelectableLayerAbstract> _selectableLayer;

    VRK_COMPONENT(SelectableLayerEvents, Component, _selectableLayerSwitch, _selectableLayer, SelectThisLayer,
                  SelectThisLayerDropdown, AddThisLayer, RemoveThisLayer)
};

} // namespace VRK::Views
