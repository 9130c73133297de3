/*
 * Adds pictures and a fading list to the base drop-down. Pictures are matched to options by index,
 * and an index past their end shows none. Closing takes two stages: DestroyList starts the fade
 * and keeps the list in _fadingList, then DropFadingList has the base class destroy it, once the
 * fade completes or the component is disabled.
 */
#include "ui/widgets/text_dropdown.h"

#include "platform/scene/component_type.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas/canvas_group.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(TextDropdownV2, "textDropdown");

namespace {

Tween Fade(const Ref<CanvasGroup>& group, float alpha) {
    constexpr float Duration = 0.15f;
    return TweenAlpha(group, alpha, Duration).SetEase(Ease::Linear).Unscaled();
}

} // namespace

void TextDropdownV2::AddOptions(const std::vector<OptionData>& options) {
    std::vector<std::string> texts = Options();
    // Padding first keeps new pictures level with their texts: with three options and one picture,
    // two empty ones go in, so the next lands at index 3.
    _pictures.resize(texts.size());
    for (const OptionData& option : options) {
        texts.push_back(option.text);
        _pictures.push_back(option.image);
    }
    SetOptions(std::move(texts));
}

void TextDropdownV2::SetValue(int value) {
    if (value == GetValue() || Options().empty()) return;
    SetValueSilently(value);
    ValueChanged.Fire(GetValue());
}

void TextDropdownV2::Show() {
    if (_fadingList || IsExpanded()) return;
    Dropdown::Show();
    // The event depends on the base class having really opened a list.
    if (IsExpanded()) OnShowDropdown.Fire(true);
}

void TextDropdownV2::Hide() {
    Dropdown::Hide();
    if (IsActiveAndEnabled()) Select();
    OnShowDropdown.Fire(false);
}

void TextDropdownV2::OnDisabled() {
    Dropdown::OnDisabled();
    DropFadingList();
}

void TextDropdownV2::ShowValue() {
    Dropdown::ShowValue();
    // Pictures of removed options are dropped here, so options added later do not inherit them.
    if (_pictures.size() > Options().size()) _pictures.resize(Options().size());
    ShowPicture(_captionImage, GetValue());
}

void TextDropdownV2::OnListOpened(SceneObject& list) {
    for (int index = 0; index < std::ssize(Items()); ++index) {
        SceneObject& item = Items()[index]->Object();
        if (!Options()[index].empty()) item.SetName(fmt::format("Item {}: {}", index, Options()[index]));
        if (!_itemImage.empty()) ShowPicture(item.Get<Image>(_itemImage), index);
    }
    const Ref<CanvasGroup> group = list.GetOrAdd<CanvasGroup>();
    group->SetAlpha(0);
    Fade(group, 1);
}

void TextDropdownV2::DestroyList(SceneObject& list) {
    _fadingList = list;
    const Ref<CanvasGroup> group = list.Get<CanvasGroup>();
    group->SetInteractable(false);
    group->SetBlocksPointer(false);
    Fade(group, 0).OnComplete(this, &TextDropdownV2::DropFadingList);
}

void TextDropdownV2::DropFadingList() {
    // The field is emptied before the list is destroyed, so a second call does nothing and Show
    // can open a list again.
    if (const Ref<SceneObject> list = std::exchange(_fadingList, {})) Dropdown::DestroyList(*list);
}

void TextDropdownV2::ShowPicture(const Ref<Image>& image, int index) const {
    if (!image) return;
    image->SetTexture(index < std::ssize(_pictures) ? _pictures[index] : nullptr);
    image->SetEnabled(image->GetTexture() != nullptr);
}

} // namespace VRK::Views
