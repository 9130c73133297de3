/*
 * Shows the offered entries in a panel beside the opening control and holds the keyboard until the
 * menu closes. `Offer` must be called for the entries before `ShowAt`, which places the panel and
 * gives the focus to a button.
 */
#include "home/assets/asset_menu_view.h"

#include "core/signals/accessibility_signals.h"
#include "platform/scene/component_type.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(AssetMenuView);

namespace {

constexpr std::string_view Entries = "Panel/Viewport/Content";
/// In the order of `Entry`.
constexpr std::array EntryNames{
    "AddFavourite", "RemoveFavourite", "Download", "RemoveDownload", "Description", "Notes",
    "Quiz",         "Quizzes",         "Puzzle",   "Puzzles",        "Feedback",
};
constexpr float ScreenMargin = 16;

// The enum value is the index: `Quizzes` is 7, which gives
// "Panel/Viewport/Content/Button_Quizzes". A new entry therefore needs its name at the same
// position and a child of that name in the template.
std::string PathOf(std::string_view kind, AssetMenuView::Entry entry) {
    return fmt::format("{}/{}_{}", Entries, kind, EntryNames[static_cast<std::size_t>(entry)]);
}

} // namespace

void AssetMenuView::Offer(Entry entry, Callback<> action) {
    const auto button = Object().Child(PathOf("Button", entry));
    button->SetActive(true);
    button->Get<Button>()->Clicked.Add(this, [this, entry, action = std::move(action)] {
        // Closing first returns the focus to the opener, so an action that moves the focus has the
        // last word.
        if (!ListOf(entry)) Close();
        action();
    });
}

Ref<SceneObject> AssetMenuView::ListOf(Entry entry) const {
    return Object().FindChild(PathOf("List", entry));
}

void AssetMenuView::ShowAt(Ref<Selectable> opener) {
    _opener = std::move(opener);
    Place();
    HoldKeyboard(true);
    Object().FindInChildren<Button>()->Select();
}

void AssetMenuView::Close() {
    // Makes a second call harmless, such as the tile's own `CloseMenu` after a choice.
    if (!Object().IsActiveSelf()) return;
    HoldKeyboard(false);
    Object().SetActive(false);
    Object().Destroy();
    if (_opener && _opener->IsUsable()) _opener->Select();
}

void AssetMenuView::OnPointerClick(const PointerEvent& event) {
    // A click inside the panel hits another object than this one, and leaves the menu open.
    if (event.hit.Get() == &Object()) Close();
}

void AssetMenuView::Place() const {
    if (!_opener) return;
    const auto panel = Object().Get<RectTransform>("Panel");
    // The size read below is right only once the shown entries are laid out.
    panel->LayOutNow();

    // The panel's pivot is its top right corner.
    const Rect room = Object().Get<RectTransform>()->LocalRect();
    const Rect opener = _opener->GetRect().RectIn(Object());
    const Vector2 wanted{opener.Max().x, opener.Min().y};
    // In a room from (-400, -300) to (400, 300), a 200 by 250 panel may have its corner between
    // (-184, -34) and (384, 284), so a wanted (395, -100) becomes (384, -34). The upper bound is
    // applied last: a panel too large for the room keeps its top right corner inside.
    const Vector2 corner =
        glm::min(glm::max(wanted, room.Min() + panel->Size() + ScreenMargin), room.Max() - ScreenMargin);
    panel->Object().SetLocalPosition({corner, 0});
}

void AssetMenuView::HoldKeyboard(bool isHeld) const {
    Signals().Fire(FocusKeyboardNavigationSignal{.FocusCanvasGroup = Object().Get<CanvasGroup>(), .IsOnFocus = isHeld});
}

} // namespace VRK::Views
