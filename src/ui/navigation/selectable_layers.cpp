/*
 * Keeps a stack of control lists and moves the keyboard focus through the top one on Tab. A
 * `SelectableLayerEvents` turns the use of a button, toggle or drop-down into `GenerateLayer` on
 * its layer and then a push or a removal on the `SelectableLayerSwitch`, which focuses a control
 * of whatever layer is then on top. The list has to be filled before the push, because the focus
 * is set by an index into it. Each layer keeps an index of its own, so a layer that is uncovered
 * again resumes where it was left.
 */
#include "ui/navigation/selectable_layers.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/controls/dropdown.h"
#include "ui/navigation/navigation_input.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(SelectableLayerSwitch);
VRK_REGISTER_COMPONENT(SelectableLayer);
VRK_REGISTER_COMPONENT(SelectableLayerV4);
VRK_REGISTER_COMPONENT(SelectableLayerDropdown);
VRK_REGISTER_COMPONENT(SelectableLayerMixed);
VRK_REGISTER_COMPONENT(SelectableLayerEvents);

void SelectableLayerAbstract::GenerateLayer() {
    ControlList& controls = _selectablesLayer.Selectables;
    if (controls.empty()) controls = Object().FindAllInChildren<Selectable>();
}

void SelectableLayerAbstract::OnEnabled() {
    if (_resetStarIndexOnEnable) _selectablesLayer.CurrentSelectableIndex = _resetToStartIndex;
}

SelectableLayerElements& SelectableLayerV4::GetLayer() {
    _selectablesLayer.CurrentSelectableIndex = _startIndex;
    return _selectablesLayer;
}

void SelectableLayerDropdown::GenerateLayer() {
    _selectablesLayer.Selectables = Object().FindAllInChildren<Selectable>();
    // The search takes in the object itself, and the drop-down is not one of its own entries. The
    // list is replaced at each call, so the entries of an earlier opening do not linger.
    std::erase(_selectablesLayer.Selectables, Object().Find<Selectable>());
}

void SelectableLayerMixed::GenerateLayer() {
    // `SelectThisLayer` asks for the list at each use; a second pass would append the same
    // controls and handlers again.
    if (std::exchange(_isGenerated, true)) return;
    for (const Ref<Selectable>& control : Object().FindAllInChildren<Selectable>()) {
        _selectablesLayer.Selectables.push_back(control);
        const Ref<SelectableLayerEvents> events = control->Object().Add<SelectableLayerEvents>();
        events->SetLayer(this);
        events->OnSelectLayer.Add(this, [this] { _selectableLayerSwitch->RemoveLayer(*this); });
    }
}

// The same control calls this at each use, so a held layer is taken out again. The main layer
// counts as held but is never in `_layersAbove`: selecting it only sets the focus anew.
void SelectableLayerSwitch::SelectLayer(SelectableLayerAbstract& layer) {
    if (!Holds(layer)) return AddLayer(layer);
    std::erase(_layersAbove, Ref(&layer));
    SelectElement(Top().CurrentSelectableIndex);
}

void SelectableLayerSwitch::AddLayer(SelectableLayerAbstract& layer) {
    if (Holds(layer)) return;
    _layersAbove.emplace_back(layer);
    // `GetLayer` may put the index back to the start, so it is called rather than the field read.
    // The layer must be on the stack by now, as `SelectElement` looks the index up in the top
    // list.
    SelectElement(layer.GetLayer().CurrentSelectableIndex);
}

void SelectableLayerSwitch::RemoveLayer(SelectableLayerAbstract& layer) {
    if (std::erase(_layersAbove, Ref(&layer)) > 0) SelectElement(CurrentIndex());
}

void SelectableLayerSwitch::OnCreated() {
    if (!_mainLayer) _mainLayer = Object().Get<SelectableLayerAbstract>();
    _mainLayer->GenerateLayer();
    // Called for its effect: a main layer of type `SelectableLayerV4` takes its start index here.
    _mainLayer->GetLayer();
}

void SelectableLayerSwitch::OnEnabled() {
    _tabClaim = Service<EventSystem>().ClaimTab();
}

void SelectableLayerSwitch::OnUpdate() {
    const int direction = TabDirection(Service<Input>());
    if (direction == 0) return;
    const int next = NextIndexIn(Top().Selectables, CurrentIndex(), direction,
                                 [](const Selectable& control) { return control.Object().IsActiveInTree(); });
    // A negative result leaves both the remembered index and the focus as they are.
    if (next < 0) return;
    Top().CurrentSelectableIndex = next;
    SelectElement(next);
}

bool SelectableLayerSwitch::Holds(const SelectableLayerAbstract& layer) const {
    return _mainLayer.Get() == &layer ||
           std::ranges::count(_layersAbove, &layer, &Ref<SelectableLayerAbstract>::Get) > 0;
}

SelectableLayerElements& SelectableLayerSwitch::Top() {
    // Destroyed layers leave null references; they go first, so that `back()` is a living layer.
    std::erase(_layersAbove, nullptr);
    return (_layersAbove.empty() ? _mainLayer : _layersAbove.back())->_selectablesLayer;
}

int SelectableLayerSwitch::CurrentIndex() {
    // The focus can move without the remembered index: with 1 remembered and the control at 3
    // focused, Tab goes on from 3. With the focus outside the layer it goes on from 1.
    const int focused = IndexIn(Top().Selectables, FocusedControl());
    return focused >= 0 ? focused : Top().CurrentSelectableIndex;
}

void SelectableLayerSwitch::SelectElement(int index) {
    const ControlList& controls = Top().Selectables;
    if (index >= 0 && index < std::ssize(controls) && controls[index]) controls[index]->Select();
}

void SelectableLayerEvents::SelectThisLayer() {
    _selectableLayer->GenerateLayer();
    // `SelectableLayerMixed` gives the components that it adds no switch, so for them this event
    // does the whole work of leaving the layer.
    OnSelectLayer.Fire(_selectableLayer);
    if (_selectableLayerSwitch) _selectableLayerSwitch->SelectLayer(*_selectableLayer);
}

void SelectableLayerEvents::SelectThisLayerDropdown(bool isOpened) {
    isOpened ? SelectThisLayer() : RemoveThisLayer();
}

void SelectableLayerEvents::AddThisLayer() {
    _selectableLayer->GenerateLayer();
    if (_selectableLayerSwitch) _selectableLayerSwitch->AddLayer(*_selectableLayer);
}

void SelectableLayerEvents::RemoveThisLayer() {
    if (_selectableLayerSwitch) _selectableLayerSwitch->RemoveLayer(*_selectableLayer);
}

void SelectableLayerEvents::OnCreated() {
    if (!_selectableLayer) _selectableLayer = Object().Find<SelectableLayerAbstract>();
    if (const auto button = Object().Find<Button>()) {
        button->Clicked.Add(this, &SelectableLayerEvents::SelectThisLayer);
    } else if (const auto toggle = Object().Find<Toggle>()) {
        toggle->ValueChanged.Add(this, &SelectableLayerEvents::SelectThisLayer);
    } else if (const auto dropdown = Object().Find<Dropdown>()) {
        dropdown->ExpandedChanged.Add(this, &SelectableLayerEvents::SelectThisLayerDropdown);
    }
}

} // namespace VRK::Views
