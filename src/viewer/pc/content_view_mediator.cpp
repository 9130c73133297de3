/*
 * Runs the PC viewer: it creates the screen, shows a model with its labels, related assets and
 * languages, and opens further assets in place or beside the first. Initialize must come first,
 * since it builds the stage and the lists that the other methods dereference. Opening in place
 * goes through Open, OpenNewAsset, Download and LoadInPlace to InitializeModule, which refills the
 * same screen. A second model takes the same download but is then handed over. The view model
 * holds the ids of both assets, and other parts of the viewer read them there.
 */
#include "viewer/pc/content_view_mediator.h"

#include "core/constants/server_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/popup_signals.h"
#include "core/signals/tool_signals.h"
#include "core/util/ui_extensions.h"
#include "viewer/labels/label_data.h"
#include "viewer/loading/load_asset_command.h"
#include "viewer/scene/viewer_signals.h"
#include "viewer/stage/language_list.h"
#include "viewer/tools/paint/paint_view.h"

namespace VRK::Views {

ContentViewMediator::ContentViewMediator(ViewerContext& viewer, ContentViewBase::Factory& screens,
                                         ModelStage::LabelFactory& labels, SiteSettings& sites)
    : ContentViewMediatorBase(viewer), _screens(screens), _labels(labels), _sites(sites) {}

void ContentViewMediator::Initialize() {
    _viewer.view.UpdateCurrentLanguage();
    // Stays at -1 until StartMultimodelMode has downloaded a second asset.
    _viewer.view.secondAssetID = -1;
    _viewer.signals.Subscribe<SubscribeOnContentViewSignal>(this, &ContentViewMediator::OnViewEnable);
    _viewer.signals.Subscribe<UnsubscribeFromContentViewSignal>(this, &ContentViewMediator::OnViewDisable);

    // Stored in the view model as well, because CurrentScreen in the base class chooses the PC
    // screen by it.
    _contentView = _viewer.view.contentViewPC = _screens.Create()->Object().Get<ContentViewPC>();
    _viewer.view.ContentMain = _contentView->ContentMainCanvasGroup->Object();
    _contentView->ConnectControls();
    // Hidden until InitializeModule has a model to show.
    _contentView->Object().SetActive(false);

    // These helpers need the finished screen, and ConnectListeners dereferences some of them, so
    // they are built between the two.
    _stage.emplace(_viewer, _labels, MainPlace(*_contentView));
    _labelList.emplace(_viewer.texts, _contentView->labelsListDropdownToggle, LabelList::Style::SelectAll);
    _clearOfLabels.emplace(_contentView->model3DCamera, _contentView->labelsListDropdownToggle->DropdownListToggle);
    _related.emplace(_viewer, _contentView->relatedContentsDropdownToggle);
    _search.emplace(_viewer, *_contentView);
    ConnectListeners();
}

void ContentViewMediator::ConnectListeners() {
    const ContentViewPC& screen = *_contentView;
    SetStudentNoteVisibility(screen);
    ConnectRecorder(screen);
    screen.backButton->Clicked.Add(this, [this] { DisposeModule(); });
    screen.resetButton->Clicked.Add(this, [this] { _stage->ResetCamera(false); });
    screen.screenshotButton->Clicked.Add(this, [this] {
        _viewer.signals.Fire(
            TakeScreenshotSignal{.AssetID = _stage->AssetId(), .CultureCore = _viewer.texts.Culture()});
    });
    screen.helpVideoRecordingButton->Clicked.Add(this, [this] {
        _viewer.signals.Fire(OpenUrlCommandSignal{.Url = _sites.Help + ServerConstants::HelpVideoRecordingUrl});
    });

    screen.multimodelSearchButton->ToggleSearchButton->Clicked.Add(this, [this] { ShowSearchModel(true); });
    screen.multimodelSearchButton->SearchCloseButton->Clicked.Add(this, [this] { ShowSearchModel(false); });
    _search->Chosen.Add(this, [this](int assetId) {
        ShowSearchModel(false);
        StartMultimodelMode(assetId);
    });

    _related->Chosen.Add(this, &ContentViewMediator::Open);
    _labelList->Toggled.Add(this, [this](const ModelStage::Part& part, const Ref<Toggle>& toggle) {
        // A part without a highlighter has nothing to react to, so its toggle fires no event.
        if (part.highlighter) modelPartSelectedAction.Fire(part.name, toggle->IsOn());
    });
    _viewer.signals.Subscribe<OnDescriptionBlockModelMovementsViewSignal>(
        this, [this](const OnDescriptionBlockModelMovementsViewSignal& signal) {
            _contentView->smoothOrbitCam->SetEnabled(signal.Status);
            ModelMovementsAllowed.Fire(signal.Status);
        });
}

// The main and the search canvas groups are switched in opposition. The search is reset both on
// opening and on closing, so that each starts afresh, and the input gets the focus once its panel
// is active.
void ContentViewMediator::ShowSearchModel(bool isShown) {
    const DropdownToggle& search = *_contentView->multimodelSearchButton;
    search.SearchModelPanel->SetActive(isShown);
    EngineExt::SetActive(_contentView->ContentMainCanvasGroup, !isShown);
    EngineExt::SetActive(_contentView->ContentSearchModelCanvasGroup, isShown);
    _search->Reset();
    if (isShown) search.SearchInputField->Focus();
}

// The main asset's id is set first, because the event, the return button and the recorder read it.
// The rest follows the stage: the label list is emptied before the stage changes its parts, and
// the list, the part buttons and the painting tools are filled from it afterwards. ModelShown
// fires last, when listeners find everything in place.
void ContentViewMediator::InitializeModule(const SceneObject& model, int assetId) {
    _viewer.view.mainAssetID = assetId;
    _contentView->ClearView();
    // While there is a home view, the screen is not activated here.
    if (!_viewer.view.contentHomeView) _contentView->Object().SetActive(true);
    InitializeModuleAction().Fire(assetId);

    _labelList->Clear();
    _stage->Show(assetId, model);
    _labelList->Add(*_stage);
    _related->Show(assetId);
    SetupModelPart();
    CreateLanguagesDropdownToggle(*_contentView->languagesDropdownToggle, _viewer.localization, _viewer.texts.Culture(),
                                  {this, &ContentViewMediator::ChangeLanguage});
    ApplyCurrentContentViewLanguage();

    ShowReturnButton(*_contentView, {this, &ContentViewMediator::OpenNewAsset});
    _contentView->ShowAnimationButtons();
    _stage->ResetCamera(false);
    InitializePaint();
    ModelShown.Fire();
}

void ContentViewMediator::InitializePaint() const {
    const auto bar = _contentView->paintView->Get<PaintView>();
    bar->smoothOrbitCam = _contentView->smoothOrbitCam;
    bar->camera = _contentView->model3DCamera;
    // The model changes with each asset, so the tool must be set up again after every Show.
    bar->model = _stage->Model();
    _viewer.signals.Fire(InitializePaintSignal{.PaintView = bar});
}

void ContentViewMediator::SetupModelPart() {
    _contentView->multipartButton->Object().SetActive(!_stage->Parts().empty());
    for (const ModelStage::Part& part : _stage->Parts()) {
        const auto hotSpots = KnownRelatedAssets(_viewer, _stage->AssetId(), part.record.labelHotSpot);
        part.label->SetHotSpotButtonActive(!hotSpots.empty());
        // The record and the hot spots are copied into the handler, as the loop's variables are
        // gone when the click comes.
        part.label->GetHotSpotButton()->Clicked.Add(
            this, [this, record = part.record, hotSpots] { ShowHotSpotListPanel(record, hotSpots); });
    }
}

void ContentViewMediator::ShowHotSpotListPanel(const Server::Assetlabel& label,
                                               const std::vector<RelatedAsset>& hotSpots) {
    const Services::ViewerTexts& texts = _viewer.texts;
    // Packs the popup's separate values into a RelatedAsset again, so that a choice there follows
    // the same rules as one in the related list.
    const auto open = [this](int assetId, const std::string& type, bool isBeside) { Open({assetId, type}, isBeside); };
    PopupHotSpotListViewSignal popup{
        .PanelName = texts.GetAssociatedContentTranslation(_stage->AssetId(), texts.Culture()) + ": " +
                     texts.GetCurrentTranslationsForItem(label.labelLocal),
        .CultureCode = texts.Culture(),
        .Callback = {this, open},
    };
    for (const RelatedAsset& asset : hotSpots) {
        popup.HotSpotList.push_back({.Label = texts.GetAssociatedContentTranslation(asset.assetId, texts.Culture()),
                                     .AssetId = asset.assetId,
                                     .AssetType = asset.type,
                                     .HasSecondButton = !asset.IsVideo()});
    }
    _viewer.signals.Fire(std::move(popup));
}

void ContentViewMediator::ChangeLanguage(const std::string& culture) {
    const int assetId = _stage->AssetId();
    // Works by layer, so that text on other layers, such as a second model's, can keep its own
    // language.
    _viewer.view.SetLanguageOnLayer(_stage->Layer(), culture, true);
    _viewer.texts.TranslateTooltips(_contentView->Object().GetScene().Top(), _stage->Layer(), culture);
    _contentView->SetLabel(_viewer.texts.GetAssociatedContentTranslation(assetId, culture));
    _stage->SetLanguage(culture);
    _labelList->SetLanguage(culture);
    _related->SetLanguage(culture);
    _viewer.descriptions.UpdateDescriptionLanguage(culture, false);
    // Needed again here because the button's handler holds a copy of the culture it was given. The
    // last argument says that this is not the second of two models.
    _viewer.descriptions.SetStudentDescriptionButton(*_contentView->DescriptionButton, assetId, culture, false);
}

void ContentViewMediator::ClosePaintMode() const {
    _viewer.signals.Fire(ContentPaint3DStateChangedSignal{.IsOnState = false});
}

void ContentViewMediator::Open(const RelatedAsset& asset, bool isBeside) {
    // Tested before isBeside, so a video takes this path even when it was asked for beside the
    // model.
    if (asset.IsVideo()) return OnAssociatedContentClick(asset.assetId);
    if (isBeside) return StartMultimodelMode(asset.assetId);
    OpenNewAsset(asset.assetId);
}

void ContentViewMediator::OpenNewAsset(int assetId) {
    // Clears the mark of a return. The return button calls this method too, and sets the mark
    // again afterwards.
    _viewer.history.SetReturning(false);
    Download(assetId, {this, &ContentViewMediator::LoadInPlace});
}

void ContentViewMediator::StartMultimodelMode(int assetId) {
    ClosePaintMode();
    // The id is stored once the download has succeeded, so a cancelled one leaves the earlier
    // value. Painting mode, by contrast, is closed at once.
    Download(assetId, {this, [this](int id) { HandOverSecondModel(_viewer.view.secondAssetID = id); }});
}

void ContentViewMediator::Download(int assetId, Callback<int> then) {
    const Ref<PopupProgress> popup = _contentView->popupProgressFactory->Replica(assetId);
    popup->Object().SetActive(true);
    // Removes a cancel handler from an earlier use of the popup, so that one click cancels once.
    popup->PopupLeftButton->Clicked.RemoveAllOf(this);
    popup->PopupLeftButton->Clicked.Add(this, [this, assetId, popup] {
        _viewer.fetcher.Cancel(assetId);
        popup->SelfDestroy();
    });

    // The fraction is cut off, not rounded: 99.9 shows as 99, so 100 does not appear early.
    const auto showProgress = [popup](float percent) { popup->ShowPercent(static_cast<int>(percent)); };
    const auto end = [popup, assetId, then = std::move(then)](bool isDownloaded) {
        // Read before the popup is destroyed, because its being active is the sign that the user
        // still waits. A download that succeeds behind a closed popup does not open the asset.
        const bool isAwaited = popup->IsActive();
        popup->SelfDestroy();
        if (isDownloaded && isAwaited) then(assetId);
    };
    // Both callbacks name the popup as their owner, since they work on it; the continuation
    // carries its own owner.
    _viewer.fetcher.Fetch(assetId, {.progressed = {popup.Get(), showProgress}, .ended = {popup.Get(), end}});
}

void ContentViewMediator::LoadInPlace(int assetId) {
    const auto onLoaded = [this](bool isLoaded, int id, const Ref<SceneObject>& model, const std::string& message,
                                 const char* failureKey) {
        // A failure returns before InitializeModule, so the present model stays on the stage, and
        // the model reference is not touched.
        if (!isLoaded) return Commands::ShowLoadFailure(_viewer.notifier, message, failureKey);
        _viewer.notifier.HideOverlay();
        // The open windows belong to the model that is about to be replaced.
        _viewer.descriptions.CloseAllOpenedDescriptions();
        InitializeModule(*model, id);
    };
    // Comes before the signal, so that a load that ends at once still finds the overlay up and can
    // hide it.
    _viewer.notifier.ShowOverlayText(GetCurrentSystemTranslations(LocalizationConstants::LoadingKey));
    _viewer.signals.Fire(Commands::LoadAssetCommandSignal{.ID = assetId, .AssetLoaded = {this, onLoaded}});
}

} // namespace VRK::Views
