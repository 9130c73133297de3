/*
 * Builds the open state of a dropdown on demand and tears it down whole. Show() puts a blocker
 * behind a clone of the list, fills the clone with a toggle for each option and then fits it into
 * the canvas. A click on the blocker or a change of an item's toggle ends in Hide(), which empties
 * _openList, and with it what IsExpanded() reads. New values pass through SetValueSilently(),
 * which keeps them a valid index, or 0 without options.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/events/triggers.h"
#include "platform/ui/graphics/image.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Dropdown, "dropdown");

namespace {

constexpr int ListSortingOrder = 30000;
constexpr float BlockerSize = 1e4f;

void Float(SceneObject& object, int sortingOrder) {
    object.GetOrAdd<LayoutElement>()->SetIgnored(true);
    const Ref<Canvas> canvas = object.GetOrAdd<Canvas>();
    canvas->SetOverridesSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

void Discard(const Ref<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    object->Destroy();
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list hold indexes into the old options, so it has to close before these
    // are replaced. A value of 4 then becomes 2 if three options are left, without ValueChanged.
    if (IsExpanded()) Hide();
    _options = std::move(options);
    SetValueSilently(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    std::vector<std::string> all = _options;
    all.insert(all.end(), options.begin(), options.end());
    SetOptions(std::move(all));
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueSilently(value);
    if (_value != before) ValueChanged.Fire(_value);
}

void Dropdown::SetValueSilently(int value) {
    _value = _options.empty() ? 0 : Clamp(value, 0, static_cast<int>(_options.size()) - 1);
    ShowValue();
}

void Dropdown::ShowValue() {
    if (_caption) _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Show() {
    if (IsExpanded() || !IsUsable() || _options.empty()) return;

    AddBlocker();
    _openList = Instantiate(*_list, _list->Parent());
    _openList->SetName("Dropdown List");
    Float(*_openList, ListSortingOrder);
    AddItems();
    // Has to come before Reveal(), which moves nothing in a scroll view that is inactive.
    _openList->SetActive(true);
    KeepListInView();

    const Ref<Toggle> chosen = _items[_value];
    chosen->Select();
    if (const auto scroll = _openList->FindInChildren<ScrollView>()) scroll->Reveal(chosen->GetRect());
    OnListOpened(*_openList);
    ExpandedChanged.Fire(true);
}

void Dropdown::Hide() {
    if (!IsExpanded()) return;
    _items.clear();
    // _openList is emptied before the list is destroyed, so a Hide() called during the teardown
    // returns at once.
    DestroyList(*std::exchange(_openList, {}));
    Discard(std::exchange(_blocker, {}));
    if (IsActiveAndEnabled()) Select();
    ExpandedChanged.Fire(false);
}

void Dropdown::DestroyList(SceneObject& list) {
    Discard(list);
}

void Dropdown::OnDisabled() {
    Clickable::OnDisabled();
    if (IsExpanded()) Hide();
}

void Dropdown::OnUsed() {
    IsExpanded() ? Hide() : Show();
}

void Dropdown::AddBlocker() {
    _blocker = SceneObject::Create("Blocker", Object());
    Float(*_blocker, ListSortingOrder - 1);
    _blocker->Add<Image>()->SetColor(Color::Clear);
    _blocker->Get<RectTransform>()->SetSize(Vector2(BlockerSize));
    _blocker->Add<PointerTrigger>()->Clicked.Add(this, &Dropdown::Hide);
}

void Dropdown::AddItems() {
    // Finds the clone's counterpart of _item by its path below the list: "A/List" and
    // "A/List/View/Item" give "View/Item". So _item must lie within _list.
    const Ref<SceneObject> pattern = _openList->Child(_item->Object().FullPath().substr(_list->FullPath().size() + 1));
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<SceneObject> item = Instantiate(*pattern, pattern->Parent());
        item->SetName(fmt::format("Item {}", index));
        item->SetActive(true);
        item->FindInChildren<Label>(Inactive::Include)->SetText(_options[index]);

        const Ref<Toggle> toggle = item->Get<Toggle>();
        toggle->SetOnSilently(index == _value);
        toggle->ValueChanged.Add(this, [this, index] { Choose(index); });
        toggle->SetNavigation(Navigation::Explicit);
        if (!_items.empty()) {
            toggle->SetLink(MoveDirection::Up, _items.back());
            _items.back()->SetLink(MoveDirection::Down, toggle);
        }
        _items.push_back(toggle);
    }
    pattern->DestroyImmediately();
}

void Dropdown::KeepListInView() {
    RectTransform& list = *_openList->Get<RectTransform>();
    list.LayOutNow();
    const Ref<Canvas> canvas = GetRect().RootCanvas();
    if (!canvas || canvas->Mode() == CanvasMode::World) return;

    const SceneObject& space = *_openList->Parent();
    const Rect view = canvas->GetRect().RectIn(space);
    const Rect own = GetRect().RectIn(space);
    const Rect hanging = list.RectIn(space);

    Vector2 corner = hanging.Min();
    // Mirrors the list to above the control if it sticks out at the bottom and the control is in
    // the lower half. For a control from 100 to 140 and a list from -200 to 100, `above` is 140,
    // and the list then spans 140 to 440.
    if (const float above = own.Max().y + own.y - hanging.Max().y;
        corner.y < view.y && own.Center().y < view.Center().y) {
        corner.y = above;
    }
    // The lower bound is applied last, so a list larger than the canvas keeps its lower left
    // corner in view.
    corner = glm::max(glm::min(corner, view.Max() - hanging.Size()), view.Min());
    list.SetAnchoredPosition(list.AnchoredPosition() + corner - hanging.Min());
}

void Dropdown::Choose(int index) {
    // Closes first, so that listeners of ValueChanged find the dropdown closed and may open it
    // again.
    Hide();
    SetValue(index);
}

} // namespace VRK
