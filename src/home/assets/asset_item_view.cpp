/*
 * Turns the controls of an asset tile into signals that carry its ids, and fills its menu from the
 * same state. `SetOffer` stores what the asset allows, and both the tile's own buttons and
 * `ShowMenu` go by it. The handlers are added once and read `AssetId` and `GradeId` when they run,
 * so a tile reused for another asset reports the new ids. Code that mirrors known state sets the
 * toggles silently, while a menu entry flips them aloud and so sends what a tap would send.
 */
#include "home/assets/asset_item_view.h"

#include "core/services/device_info.h"
#include "core/signals/activity_signals.h"
#include "core/signals/asset_signals.h"
#include "core/signals/description_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/feedback_signals.h"
#include "core/signals/note_signals.h"
#include "platform/scene/component_type.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/icon.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(AssetItemView);

using Entry = AssetMenuView::Entry;

void AssetItemView::OnFieldsSet() {
    ProgressTileView::OnFieldsSet();
    _actions = Object().Child("Actions");

    _favoriteToggle = _actions->Get<Toggle>("Toggle_Favourite");
    _favoriteToggle->ValueChanged.Add(this, [this](bool isOn) {
        Signals().Fire(FavouriteToggleClickViewSignal{.GradeId = GradeId, .AssetId = AssetId, .IsAdded = isOn});
    });
    _downloadToggle = _actions->Get<Toggle>("Toggle_Download");
    _downloadToggle->ValueChanged.Add(
        this, [this](bool isOn) { Signals().Fire(DownloadToggleClickViewSignal{.Id = AssetId, .IsToggleOn = isOn}); });

    // The two interfaces have different buttons.
    const auto listen = [this](std::string_view name, auto method) {
        if (const auto button = _actions->FindChild(name)) button->Get<Button>()->Clicked.Add(this, method);
    };
    listen("Button_Quiz", &AssetItemView::OnQuizClick);
    listen("Button_Puzzle", &AssetItemView::OnPuzzleClick);
    listen("Button_Notes", &AssetItemView::ShowStudentNotes);
    listen("Button_More", &AssetItemView::OnMoreClick);
}

void AssetItemView::SetOffer(const Offer& offer) {
    _offer = offer;
    const auto show = [this](std::string_view name, bool isShown) {
        if (const auto control = _actions->FindChild(name)) control->SetActive(isShown);
    };
    show("Toggle_Download", offer.download);
    show("Button_Quiz", offer.quizCount > 0);
    show("Button_Puzzle", offer.puzzleCount > 0);
    show("Button_Notes", offer.notes);
    // Outside the PC interface the button appears just for activities: with 0 quizzes and 0
    // puzzles it is hidden, with 1 and 0 it shows.
    show("Button_More", DeviceInfo::IsPCInterface() || offer.quizCount + offer.puzzleCount > 0);
}

void AssetItemView::SetFavoriteStatus(bool isAdded) {
    _favoriteToggle->SetOnSilently(isAdded);
}

void AssetItemView::SetDownloadStatus(bool status, bool isProgrammaticallyClick) {
    // `SetOn` reaches the `ValueChanged` handler and so asks for a download or its cancelling; the
    // silent call just moves the toggle.
    isProgrammaticallyClick ? _downloadToggle->SetOnSilently(status) : _downloadToggle->SetOn(status);
}

void AssetItemView::ShowProgressSlider(bool isShown) {
    ProgressTileView::ShowProgressSlider(isShown);
    _downloadToggle->Object().Get<Icon>("On")->SetName(isShown ? "downloading" : "download_done");
}

// The kind is compared as well, since a tile of another kind may carry the same number.
bool AssetItemView::StandsFor(Models::TileKind kind, int id) const {
    return kind == Models::TileKind::Asset && id == AssetId;
}

// Both toggles are cleared silently; otherwise resetting a tile would ask to remove the favourite
// and cancel the download of the asset it showed.
void AssetItemView::ResetView() {
    ProgressTileView::ResetView();
    CloseMenu();
    SetFavoriteStatus(false);
    SetDownloadStatus(false, true);
}

void AssetItemView::ShowMenu(const Ref<AssetMenuView>& menu, bool hasDescription) {
    _menu = menu;
    const auto offer = [&](Entry entry, bool isOffered, auto action) {
        if (isOffered) menu->Offer(entry, {this, action});
    };
    // The toggle's own handler does the work, so an entry and a tap share one path. The state is
    // read again when the entry is chosen.
    const auto flip = [](const Ref<Toggle>& toggle) { return [toggle] { toggle->SetOn(!toggle->IsOn()); }; };

    offer(_favoriteToggle->IsOn() ? Entry::RemoveFavourite : Entry::AddFavourite, true, flip(_favoriteToggle));
    offer(_downloadToggle->IsOn() ? Entry::RemoveDownload : Entry::Download, _offer.download, flip(_downloadToggle));
    offer(Entry::Description, hasDescription, [this] { Signals().Fire(DescriptionClickViewSignal{.Id = AssetId}); });
    offer(Entry::Notes, _offer.notes, &AssetItemView::ShowStudentNotes);
    // The count picks the entry: 0 offers neither, 1 offers `Quiz`, which closes the menu and
    // starts the quiz, and 3 offers `Quizzes`, whose list unfolds in the open menu.
    offer(_offer.quizCount > 1 ? Entry::Quizzes : Entry::Quiz, _offer.quizCount > 0, &AssetItemView::OnQuizClick);
    offer(_offer.puzzleCount > 1 ? Entry::Puzzles : Entry::Puzzle, _offer.puzzleCount > 0,
          &AssetItemView::OnPuzzleClick);
    offer(Entry::Feedback, _offer.feedback,
          [this] { Signals().Fire(ShowFeedbackPopupFromAssetViewSignal{.Id = AssetId}); });

    // Comes last, because `ShowAt` measures the panel and selects a button, and both depend on
    // which entries have been offered.
    menu->ShowAt(_actions->Get<Button>("Button_More"));
}

Ref<SceneObject> AssetItemView::DropdownMultipleQuizContainer() const {
    return _menu ? _menu->ListOf(Entry::Quizzes) : nullptr;
}

Ref<SceneObject> AssetItemView::DropdownMultiplePuzzleContainer() const {
    return _menu ? _menu->ListOf(Entry::Puzzles) : nullptr;
}

void AssetItemView::OnItemClick() {
    Signals().Fire(AssetItemClickViewSignal{.AssetId = AssetId, .GradeId = GradeId});
}

void AssetItemView::OnMoreClick() {
    Signals().Fire(MoreDropdownClickViewSignal{.Id = AssetId, .IsToggleOn = true, .AssetItem = this});
}

void AssetItemView::OnQuizClick() {
    ChooseActivity<QuizClickViewSignal, OnDropdownMultipleQuizClickViewSignal>(_offer.quizCount, Entry::Quizzes);
}

void AssetItemView::OnPuzzleClick() {
    ChooseActivity<PuzzleClickViewSignal, OnDropdownMultiplePuzzleClickViewSignal>(_offer.puzzleCount, Entry::Puzzles);
}

void AssetItemView::ShowStudentNotes() const {
    Signals().Fire(ShowStudentNotesPanelViewSignal{.AssetID = AssetId});
}

template <class Start, class List>
void AssetItemView::ChooseActivity(int count, Entry entry) {
    if (count == 1) return Signals().Fire(Start{.AssetId = AssetId, .GradeId = GradeId});

    // The signal has to be answered with `ShowMenu` before `Fire` returns, as the next line
    // already uses `_menu`.
    if (!_menu) OnMoreClick();
    // A list that has entries is left alone, so a second click does not fill it again.
    if (_menu->ListOf(entry)->Children().empty()) Signals().Fire(List{.AssetItem = this});
}

void AssetItemView::CloseMenu() {
    // `_menu` keeps its value here. The checks of it elsewhere count on the reference testing as
    // empty once the menu is destroyed.
    if (_menu) _menu->Close();
}

} // namespace VRK::Views
