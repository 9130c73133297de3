/*
 * Runs the viewer of one asset from the making of its screen to its unloading. `Initialize` builds
 * the screen, stage, label list and second-model menu and connects their events;
 * `InitializeModule` then fills them, so it must come second. The language panel and the first
 * filling both end in `ChangeLanguage`, which brings titles, labels and captions into one culture.
 * A related asset that is not a video leaves through `OpenInNewView`, which unloads this module
 * before it opens the next.
 */
#include "viewer/phone/content_view_mobile_mediator.h"

#include "core/services/async_processor_service.h"
#include "core/util/mesh_extension.h"
#include "core/util/scene_object_extension.h"
#include "ui/panels/content_panel.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/labels/label_data.h"
#include "viewer/scene/viewer_signals.h"

namespace VRK::Views {

namespace {

/// The server places labels in columns beside the model, with room for whole names and a line to their parts. A
/// phone's badge carries only a number, so it goes on its part instead: on the front of the part, as the camera first
/// sees it, in front of the part's middle. A badge without a part stays where it was placed.
void PutBadgesOnTheirParts(const ModelStage& stage) {
    for (const ModelStage::Part& part : stage.Parts()) {
        if (!part.highlighter) continue;
        const MeshExtension::Positions vertices = MeshExtension::GetPosedVertexPosition(part.highlighter->Object());
        if (vertices.empty()) continue;

        // Begins at a real vertex, so that the box never takes in a point that is not on the part.
        Bounds bounds{vertices.front(), vertices.front()};
        for (const Vector3& vertex : vertices) bounds.Encapsulate(vertex);
        // For a part with x from 0 to 4, y from 0 to 2 and z from -1 to 3, this is (2, 1, -1).
        // That point can float in front of a curved part, so the badge goes to the closest
        // position on the mesh instead.
        const Vector3 front{bounds.Center().x, bounds.Center().y, bounds.min.z};
        part.label->Object().SetPosition(MeshExtension::GetClosestPositionTo(vertices, front));
    }
}

} // namespace

void ContentViewMobileMediator::Initialize() {
    _viewer.view.UpdateCurrentLanguage();
    _viewer.view.secondAssetID = -1;
    _contentView = _viewer.view.contentViewMobile = _screens.Create()->Object().Get<ContentViewMobile>();
    ContentViewMobile& screen = *_contentView;
    screen.ConnectControls();
    // Hidden until `InitializeModule` has a model to show.
    screen.Object().SetActive(false);

    _stage.emplace(_viewer, _labels, MainPlace(screen));
    _labelList.emplace(_viewer.texts, screen.labelsListDropdownToggle, LabelList::Style::Numbered);
    _clearOfLabels.emplace(screen.model3DCamera, screen.labelsListDropdownToggle->DropdownListToggle,
                           screen.screenLabel->Find<RectTransform>());
    // A tall model, upright, would reach under the title bar above the list.
    _clearOfLabels->FitSeen({screen.uiPanel->Get<RectTransform>("Panel_Top")}, [this]() -> std::optional<Bounds> {
        // Looked up at each call, because the model comes only after this function has run; until
        // then there are no bounds to give.
        const Ref<SceneObject>& model = _stage->Model();
        if (!model) return std::nullopt;
        return SceneObjectExtension::GetBounds(*model);
    });
    _addModel.emplace(_viewer, screen);

    SetStudentNoteVisibility(screen);
    ConnectRecorder(screen);
    screen.backButton->Clicked.Add(this, [this] { DisposeModule(); });
    screen.resetButton->Clicked.Add(this, &ContentViewMobileMediator::ResetCamera);
    // A new screen size, as when the phone is turned, calls for framing the model again.
    screen.Object().Get<RectTransform>()->SizeChanged.Add(this, &ContentViewMobileMediator::ResetCamera);
    _labelList->Toggled.Add(this, &ContentViewMobileMediator::SetActiveScreenLabel);
    // The id is stored in the shared view state first, as the assignment is evaluated before the
    // hand-over begins.
    _addModel->Downloaded.Add(this, [this](int id) { HandOverSecondModel(_viewer.view.secondAssetID = id); });
}

void ContentViewMobileMediator::InitializeModule(const SceneObject& model, int assetId) {
    _viewer.view.mainAssetID = assetId;
    _contentView->Object().SetActive(true);

    _labelList->Clear();
    // The stage comes before the rest: the badges and the list read its parts, and the panels
    // below ask it for the asset's id.
    _stage->Show(assetId, model);
    PutBadgesOnTheirParts(*_stage);
    _labelList->Add(*_stage);
    CreateLanguagePanel();
    CreateRelatedPanel();
    ChangeLanguage(_viewer.texts.Culture());

    ShowReturnButton(*_contentView, {this, &ContentViewMobileMediator::OpenInNewView});
    _contentView->ShowAnimationButtons();
    ModelShown.Fire();
    // The signal carries `SetOffered` along, so that its receiver can offer or withdraw the
    // second-model menu.
    _viewer.signals.Fire(StartAugmentedRealitySignal{.Callback = {&*_addModel, &AddModelMenu::SetOffered}});
    ResetCamera();
}

void ContentViewMobileMediator::SetActiveScreenLabel(const ModelStage::Part& part, const Ref<Toggle>& toggle) {
    // `_namedEntry` is kept when the label is hidden, so a change of language still renews the
    // hidden text.
    if (!toggle->IsOn()) return _contentView->screenLabel->SetActive(false);
    _namedEntry = CaptionOf(toggle->Object());
    _contentView->ShowScreenLabel(_namedEntry->Text(), part.label->HeaderColor());
}

void ContentViewMobileMediator::CreateLanguagePanel() {
    const CanvasPanel& panel = *_contentView->languageCanvasPanel;
    for (const Server::LanguageResource& language : _viewer.localization.AvailableLanguages) {
        const Ref<Toggle> toggle = panel.contentPanel->CreateButton(language.Name, 0).As<Toggle>();
        toggle->SetOnSilently(language.Culture == _viewer.texts.Culture());
        toggle->ValueChanged.Add(this, [this, culture = language.Culture](bool isOn) {
            // The event also comes when a toggle goes off, and that must not select its language.
            if (isOn) ChangeLanguage(culture);
        });
    }
}

void ContentViewMobileMediator::ChangeLanguage(const std::string& culture) {
    _viewer.view.SetLanguageOnLayer(_stage->Layer(), culture, true);
    _contentView->SetLabel(_viewer.texts.GetAssociatedContentTranslation(_stage->AssetId(), culture));
    _stage->SetLanguage(culture);
    _labelList->SetLanguage(culture);
    // Has to follow the list's own change, since the screen label copies the caption of its entry.
    if (_namedEntry) CaptionOf(*_contentView->screenLabel)->SetText(_namedEntry->Text());

    for (const auto& [assetId, caption] : _contentView->relatedCanvasPanel->contentPanel->CachedButtonsWithId()) {
        caption->SetText(_viewer.texts.GetAssociatedContentTranslation(assetId, culture));
    }
}

void ContentViewMobileMediator::CreateRelatedPanel() {
    const Ref<CanvasPanel> panel = _contentView->relatedCanvasPanel;
    const std::vector<RelatedAsset> assets = KnownRelatedAssets(_viewer, _stage->AssetId());
    _contentView->relatedContentButton->Object().SetActive(!assets.empty());

    // Drops a choice left from an earlier showing, so that closing the panel without choosing
    // opens nothing.
    panel->onEnable.Add(this, [this, panel] { panel->onHide.RemoveAllOf(this); });
    for (const RelatedAsset& asset : assets) {
        const std::string name = _viewer.texts.GetAssociatedContentTranslation(asset.assetId, _viewer.texts.Culture());
        panel->contentPanel->CreateButton(name, asset.assetId).As<Button>()->Clicked.Add(this, [this, panel, asset] {
            // The asset opens only once the panel has hidden, not at the click. Removing the
            // earlier handler leaves one choice at most: a click on asset 5 and then on asset 7,
            // before the panel is hidden, opens only 7.
            panel->onHide.RemoveAllOf(this);
            panel->onHide.Add(this, [this, asset] { Open(asset); });
            panel->CloseCanvasPanel();
        });
    }
}

void ContentViewMobileMediator::Open(const RelatedAsset& asset) {
    if (asset.IsVideo()) return _viewer.fetcher.OpenThroughCatalogue(asset.assetId);
    _viewer.history.SetReturning(false);
    OpenInNewView(asset.assetId);
}

void ContentViewMobileMediator::OpenInNewView(int assetId) const {
    // The unloading ends this mediator and its scene's bus, so what follows may use only the main scene's.
    Models::ContentModel& content = _viewer.content;
    const SignalBus& mainSignals = Services::AsyncProcessorService::Instance()->Signal();
    // Recording and screen belong to this module, so both are ended while it still exists.
    StopRecording();
    _contentView->CloseView();
    _viewer.container->UnloadModule();
    // This static call gets all it needs as arguments and touches neither `this` nor `_viewer`.
    // `assetId` is the function's own copy, so it outlasts the button handler that supplied it.
    Services::AssetFetcher::OpenThroughCatalogue(assetId, content, mainSignals);
}

} // namespace VRK::Views
