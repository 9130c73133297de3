/*
 * Opens a new menu for an asset at each `MoreDropdownClickViewSignal` and fills it with its
 * quizzes and puzzles. A single activity of a kind gets a button, while several are left to the
 * receiver of a list signal, which carries the content panel. A chosen button first closes the
 * menu, and the start signal follows by way of the asset details once the panel has hidden.
 */
#include "ui/overlay/more_menu_mediator.h"

#include "core/constants/localization_constants.h"
#include "core/signals/activity_signals.h"
#include "core/signals/download_signals.h"
#include "ui/panels/content_panel.h"

namespace VRK::Views {

using namespace LocalizationConstants;

void MoreMenuMediator::Initialize() {
    _signals.Subscribe<MoreDropdownClickViewSignal>(this, &MoreMenuMediator::CreateMoreDropdownMobile);
}

void MoreMenuMediator::CreateMoreDropdownMobile(const MoreDropdownClickViewSignal& click) {
    const auto asset = _content.GetAssetById(click.Id);
    // An unknown asset ends here, before a menu has been created.
    if (!asset) return;

    const auto menu = _factory.Create()->Object().Get<PopupOverlayMobile>();
    const Ref<CanvasPanel> panel = menu->GetCanvasPanel();
    panel->SetPanelName(_localization.GetCurrentSystemTranslations(MenuModulesKey));
    panel->SetRightButtonName(_localization.GetCurrentSystemTranslations(CancelKey));

    const int id = click.Id;
    // Both calls below get the same flag, so a quiz button and a puzzle button exclude each other.
    const auto chosen = std::make_shared<bool>(false);
    ProcessActivities(
        panel, id, chosen,
        {
            .count = asset->Quiz.size(),
            .captionKey = MoreQuizKey,
            .start = StartQuizCommandSignal{.Id = id},
            .list = CreateDropdownMultipleQuizMobileCommandSignal{.AssetId = id, .ContentPanel = panel->contentPanel},
        });
    ProcessActivities(
        panel, id, chosen,
        {
            .count = asset->Puzzle.size(),
            .captionKey = MorePuzzleKey,
            .start = StartPuzzleCommandSignal{.Id = id},
            .list = CreateDropdownMultiplePuzzleMobileCommandSignal{.AssetId = id, .ContentPanel = panel->contentPanel},
        });
    menu->ShowContentPanel();
}

void MoreMenuMediator::ProcessActivities(const Ref<CanvasPanel>& panel, int assetId,
                                         const std::shared_ptr<bool>& chosen, const ActivityData& activities) {
    // Each kind is judged by itself: an asset with one quiz and three puzzles gets a quiz button
    // and the puzzles' list signal, and a kind without activities leaves no entry.
    if (activities.count == 0) return;
    if (activities.count > 1) return _signals.Fire(activities.list);

    const auto button =
        panel->contentPanel->CreateButton(_localization.GetCurrentSystemTranslations(activities.captionKey));
    // The click comes after this method has returned, so the handler holds copies; `activities`
    // refers to a temporary of the caller.
    button->Object().Get<Button>()->Clicked.Add(this, [this, panel, assetId, chosen, start = activities.start] {
        // One choice a menu: a second tap, or a key, while it fades would start a second module over the first.
        if (std::exchange(*chosen, true)) return;
        // Added only on a choice, so a menu that is cancelled starts nothing, and added before
        // closing, so that the hiding finds it.
        panel->onHide.Add(this, [this, assetId, start] { StartWithDetails(assetId, start); });
        panel->CloseCanvasPanel();
    });
}

void MoreMenuMediator::StartWithDetails(int assetId, AnySignal start) const {
    // Stored before the command is fired, so that the start signal is in place when the command is
    // handled.
    _content.AssetDetailsSignalSource = std::move(start);
    _signals.Fire(StartAssetDetailsCommandSignal::ForAssets({assetId}));
}

} // namespace VRK::Views
