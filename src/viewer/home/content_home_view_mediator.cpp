/*
 * Runs the home screen of the main asset: it fills the lists of activities and related content,
 * leads to the other modes, and comes back from them. Initialize creates the view hidden and
 * connects its buttons. InitializeModule then fills the lists, and may be called again to rebuild
 * them. ExploreMode and ShowHome are opposites, which swap the home view for the content screen
 * and switch the camera's response on and off. Each list entry also leaves a caption function in
 * _captions, from which UpdateLocalization writes the texts in the current language.
 */
#include "viewer/home/content_home_view_mediator.h"

#include "core/constants/content_constants.h"
#include "core/services/async_processor_service.h"
#include "core/signals/activity_signals.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/description_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/tool_signals.h"
#include "platform/ui/text/icon.h"
#include "viewer/scene/viewer_signals.h"

namespace VRK::Views {

namespace {

using namespace LocalizationConstants;

/// The camera may still be turned a little while the panel comes up.
constexpr RealSeconds FreezeAfterSetup{0.2f};
constexpr RealSeconds FreezeAfterShowHome{0.3f};

bool HasAsset(const Server::ActivityItem& activity, int assetId) {
    // The projection compares assetId alone, so an activity counts as soon as one of its contents
    // belongs to the asset.
    return std::ranges::count(activity.assetContent, assetId, &Server::ActivityAssetcontent::assetId) > 0;
}

std::vector<int> AssetsOf(const Server::ActivityItem& activity) {
    std::vector<int> ids;
    for (const auto& content : activity.assetContent) ids.push_back(content.assetId);
    return ids;
}

} // namespace

void ContentHomeViewMediator::Initialize() {
    InitializeModuleAction().Add(this, &ContentHomeViewMediator::InitializeModule);
    // The view is also put in the shared context, where the other users of the viewer can reach
    // it.
    _view = _viewer.view.contentHomeView = _views.Create();
    _view->InitUiComponents();
    // Stays hidden until InitializeModule finds that the model was being waited for.
    _view->Object().SetActive(false);
    // Needs the buttons that InitUiComponents has just found.
    SetupHomeView();
}

void ContentHomeViewMediator::SetupHomeView() {
    const ContentHomeView& view = *_view;
    view.closeButton->Clicked.Add(this, [this] { DisposeModule(); });
    view.exploreButton->Clicked.Add(this, &ContentHomeViewMediator::ExploreMode);
    view.explainButton->Clicked.Add(this, &ContentHomeViewMediator::ExplainMode);
    view.activitiesButton->Clicked.Add(this, [this] { ActivitiesMode(true); });
    view.relatedButton->Clicked.Add(this, [this] { RelatedMode(true); });
    view.contentHomeActivitiesPanel->backButton->Clicked.Add(this, [this] { ActivitiesMode(false); });
    view.contentHomeRelatedPanel->backButton->Clicked.Add(this, [this] { RelatedMode(false); });
    // This button sits on the content screen, and is the way back from exploring.
    _mainView.ContentView().homeButton->Clicked.Add(this, &ContentHomeViewMediator::ShowHome);
    FreezeCameraAfter(FreezeAfterSetup);
}

void ContentHomeViewMediator::FreezeCameraAfter(RealSeconds delay) {
    // A new delay replaces the one still running. If ShowHome is called 0.1 seconds after the
    // setup, the setup's freeze would otherwise come 0.1 seconds later instead of the 0.3 that
    // ShowHome asks for.
    _freezeCamera.Stop();
    _freezeCamera = Defer(this, delay, [this] { _mainView.ContentView().smoothOrbitCam->interactable = false; });
}

void ContentHomeViewMediator::InitializeModule(int /*assetId*/) {
    // The flag is cleared as it is read, so a later call rebuilds the lists without bringing the
    // home view up over another mode.
    if (std::exchange(_isWaitingForModel, false)) _view->Object().SetActive(true);
    // The order matters. SetupActivitiesView empties _captions for both lists, so running it
    // second would lose the captions of the related content, and UpdateLocalization needs them all
    // in place.
    SetupActivitiesView();
    SetupRelatedView();
    UpdateLocalization();
}

void ContentHomeViewMediator::ShowHome() {
    // What exploring may have left open is closed first: the labels, the description and the
    // painting, which is cleared as well.
    _mainView.Labels().SetAllLabelActive(false);
    _viewer.signals.Fire(CloseDescriptionViewSignal{});
    _viewer.signals.Fire(ContentPaint3DStateChangedSignal{.IsOnState = false, .IsClearAll = true});

    _view->Object().SetActive(true);
    // The view may have been left with one of its side panels open, so it is put back to its first
    // page.
    _view->homePanel->SetActive(true);
    _view->contentHomeActivitiesPanel->SetActive(false);
    _view->contentHomeRelatedPanel->SetActive(false);
    const ContentViewPC& screen = _mainView.ContentView();
    // Its labels are off, and the model takes the whole screen again.
    screen.labelsListDropdownToggle->DropdownListToggle->SetOn(false);
    screen.Object().SetActive(false);
    CameraResetBase(screen.smoothOrbitCam, _viewer.view.mainAssetID, false);
    FreezeCameraAfter(FreezeAfterShowHome);

    // The language may have changed since the texts were last written.
    UpdateLocalization();
    ShowContentHomeScreenAction().Fire(true);
}

void ContentHomeViewMediator::ExploreMode() {
    // Comes before the camera is switched on, because a freeze still pending from the setup or
    // from ShowHome would switch it off again.
    KeepCameraAwake();
    _view->Object().SetActive(false);
    _view->contentHomeActivitiesPanel->SetActive(false);
    _view->contentHomeRelatedPanel->SetActive(false);
    const ContentViewPC& screen = _mainView.ContentView();
    screen.Object().SetActive(true);
    screen.smoothOrbitCam->interactable = true;

    // The content screen is already up at this point. OnExploring gets the answer on augmented
    // reality later, through the callback.
    _viewer.signals.Fire(StartAugmentedRealitySignal{.Callback = {this, &ContentHomeViewMediator::OnExploring}});
}

void ContentHomeViewMediator::OnExploring(bool isInAugmentedReality) {
    InitializeARAction().Fire(isInAugmentedReality);
    // Listeners are told of both outcomes, but only augmented reality takes away painting and the
    // multipart button.
    if (!isInAugmentedReality) return;
    const ContentViewPC& screen = _mainView.ContentView();
    screen.paintView->SetActive(false);
    screen.multipartButton->Object().SetActive(false);
}

void ContentHomeViewMediator::ExplainMode() {
    ExploreMode();
    // The toggle is on the screen that ExploreMode has just shown, so it is switched on when the
    // frame has ended.
    Defer(this, EndOfFrame{}, [this] { _mainView.ContentView().recorderToggle->SetOn(true); });
}

void ContentHomeViewMediator::ActivitiesMode(bool isOn) const {
    // The first page and the side panel swap places, so the same method serves the button that
    // opens it and the one that leads back.
    _view->homePanel->SetActive(!isOn);
    _view->contentHomeActivitiesPanel->SetActive(isOn);
}

void ContentHomeViewMediator::RelatedMode(bool isOn) const {
    _view->homePanel->SetActive(!isOn);
    _view->contentHomeRelatedPanel->SetActive(isOn);
}

void ContentHomeViewMediator::SetupActivitiesView() {
    // Starts the captions afresh for the related content too, whose setup adds to the same list.
    _captions.clear();
    const int mainId = _viewer.view.mainAssetID;
    const Models::ContentModel& content = _viewer.content;
    std::vector<Entry> quizzes;
    std::vector<Entry> puzzles;
    std::vector<Entry> classifications;
    // If the asset is not known, its own quizzes and puzzles are left out, but the activities that
    // span several assets are still looked through.
    if (const auto asset = content.GetAssetById(mainId)) {
        for (const auto& quiz : asset->Quiz) {
            // An entry holds the item that names it, the signal that starts it, and the assets
            // whose details must be fetched before that.
            quizzes.push_back(
                {quiz, StartQuizCommandSignal{.Id = mainId, .SelectedQuizItemId = quiz->itemId}, {mainId}});
        }
        for (const auto& puzzle : asset->Puzzle) {
            puzzles.push_back(
                {puzzle, StartPuzzleCommandSignal{.Id = mainId, .SelectedPuzzleItemId = puzzle->itemId}, {mainId}});
        }
    }
    AddMultiple<StartMultipleQuizCommandSignal>(quizzes, content.MultipleQuiz, mainId);
    AddMultiple<StartMultiplePuzzleCommandSignal>(puzzles, content.MultiplePuzzle, mainId);
    AddMultiple<GetClassificationDetailsCommandSignal>(classifications, content.Classifications, mainId);

    const ContentHomeActivitiesView& view = *_view->contentHomeActivitiesPanel;
    // An array is used because every list has to be built. Joined with ||, the calls would stop at
    // the first list that has entries and leave the others as they were.
    const bool isAnyShown =
        std::array{ShowActivities(view.quiz, quizzes), ShowActivities(view.puzzle, puzzles),
                   ShowActivities(view.classification, classifications)} != std::array{false, false, false};
    _view->activitiesButton->Object().SetActive(isAnyShown);
}

template <class Start>
void ContentHomeViewMediator::AddMultiple(std::vector<Entry>& entries, const Models::ActivityList& activities,
                                          int assetId) {
    for (const auto& activity : activities) {
        const auto& item = activity->ActivityItem;
        // An activity on assets 3, 7 and 9 is listed when the main asset is 7, and starts with all
        // three ids. One without an item is passed over.
        if (item && HasAsset(*item, assetId)) entries.push_back({item, Start{.Id = item->itemId}, AssetsOf(*item)});
    }
}

bool ContentHomeViewMediator::ShowActivities(const HomeList& list, const std::vector<Entry>& entries) {
    // A kind without activities loses its whole panel, title included.
    list.panel->SetActive(!entries.empty());
    if (entries.empty()) return false;

    list.Clear();
    for (const auto& [item, action, assetIds] : entries) {
        const Ref<SceneObject> entry = list.Add(_viewer.texts.GetCurrentTranslationsForItem(item->activityLocal));
        // The signal and the ids are copied into the handler, since the entries are gone by the
        // time of a click.
        entry->FindInChildren<Button>(Inactive::Include)->Clicked.Add(this, [this, action, assetIds] {
            StartWithDetails(action, assetIds);
        });
        AddCaption(entry, [this, item](const std::string& culture) {
            const std::string name = _viewer.texts.GetAllTranslationsForItem(item->activityLocal, culture);
            // An item with no translation in this language falls back to its plain name.
            return name.empty() ? item->itemName : name;
        });
    }
    return true;
}

void ContentHomeViewMediator::SetupRelatedView() {
    const int mainId = _viewer.view.mainAssetID;
    const ContentHomeRelatedView& view = *_view->contentHomeRelatedPanel;

    std::vector<RelatedAsset> byLabels;
    // Labels are asked for before the asset is looked up and used. Without labels or a file, the
    // list stays empty and its panel is hidden.
    if (const auto file =
            _viewer.content.HasAssetLabels(mainId) ? _viewer.content.GetAssetById(mainId)->File() : nullptr) {
        for (const Server::Assetlabel& label : file->assetLabel) {
            for (const RelatedAsset& asset :
                 KnownRelatedAssets(_viewer, mainId, label.labelHotSpot, LinkFaults::Ignored)) {
                // Several labels may lead to the same asset, which is listed once, where it first
                // came up: labels leading to 5 and 8, then to 8 and 9, give 5, 8, 9.
                if (std::ranges::count(byLabels, asset.assetId, &RelatedAsset::assetId) == 0) byLabels.push_back(asset);
            }
        }
    }
    // Both lists must be built here as well, whatever the first one returns.
    const bool isAnyShown =
        std::array{ShowRelated(view.modelRelated, KnownRelatedAssets(_viewer, mainId, LinkFaults::Ignored), false),
                   ShowRelated(view.labelRelated, byLabels, true)} != std::array{false, false};
    _view->relatedButton->Object().SetActive(isAnyShown);
}

bool ContentHomeViewMediator::ShowRelated(const HomeList& list, const std::vector<RelatedAsset>& assets,
                                          bool isPlusForAnyModel) {
    list.panel->SetActive(!assets.empty());
    if (assets.empty()) return false;

    list.Clear();
    const std::string culture = _viewer.texts.Culture();
    for (const RelatedAsset& asset : assets) {
        const Ref<SceneObject> entry = list.Add(_viewer.texts.GetAssociatedContentTranslation(asset.assetId, culture));
        const auto open = [this, asset](bool isBeside) {
            // Anything but a video needs the content screen, so that is brought up before the
            // asset is opened. A video is opened without leaving the home view first.
            if (!asset.IsVideo()) ExploreMode();
            _mainView.Open(asset, isBeside);
        };
        entry->Get<Button>("Item_Button")->Clicked.Add(this, [open] { open(false); });
        const Ref<Button> plus = entry->Get<Button>("X_Plus_Button");
        // The plus opens the asset beside the main one. Content found through labels offers it for
        // everything but videos, the model's own related content just for assets of the 3D model
        // type.
        plus->Object().SetActive(isPlusForAnyModel ? !asset.IsVideo()
                                                   : asset.type == AssetTypeConstants::Type_3D_Model);
        plus->Clicked.Add(this, [open] { open(true); });
        entry->FindInChildren<Icon>(Inactive::Include)->SetName(_viewer.view.GetSpriteType(asset.type));
        // The caption keeps the id and looks the name up anew for whichever language it is given.
        AddCaption(entry, [this, id = asset.assetId](const std::string& culture) {
            return _viewer.texts.GetAssociatedContentTranslation(id, culture);
        });
    }
    return true;
}

void ContentHomeViewMediator::AddCaption(const Ref<SceneObject>& item, Caption caption) {
    _captions.emplace_back(CaptionOf(*item), std::move(caption));
}

void ContentHomeViewMediator::UpdateLocalization() const {
    const ContentHomeView& view = *_view;
    const std::pair<Ref<Button>, const char*> buttons[] = {
        {view.exploreButton, Content3DModelExploreKey},        {view.lessonButton, Content3DModelLessonModeKey},
        {view.explainButton, Content3DModelVideoModeKey},      {view.activitiesButton, Content3DModelTestKnowledgeKey},
        {view.relatedButton, Content3DModelRelatedContentKey},
    };
    // Buttons and titles take their texts from the system's translations, while the entries
    // further down use those that came with the content.
    for (const auto& [button, key] : buttons) CaptionOf(button->Object())->SetText(GetCurrentSystemTranslations(key));

    const ContentHomeActivitiesView& activities = *view.contentHomeActivitiesPanel;
    activities.quiz.name->SetText(GetCurrentSystemTranslations(ActivityQuizzesKey));
    activities.puzzle.name->SetText(GetCurrentSystemTranslations(ActivityPuzzlesKey));
    activities.classification.name->SetText(GetCurrentSystemTranslations(ActivityClassificationsKey));
    const ContentHomeRelatedView& related = *view.contentHomeRelatedPanel;
    related.modelRelated.name->SetText(GetCurrentSystemTranslations(RelatedContentKey));
    related.labelRelated.name->SetText(
        fmt::format("{} {}", GetCurrentSystemTranslations(LabelsKey), GetCurrentSystemTranslations(RelatedContentKey)));

    const std::string culture = _viewer.texts.Culture();
    for (const auto& [label, caption] : _captions) {
        if (label) label->SetText(caption(culture));
    }
}

void ContentHomeViewMediator::StartWithDetails(AnySignal action, std::vector<int> assetIds) {
    // Closing ends this mediator and the scene's bus, so what follows may use only the main scene's.
    Models::ContentModel& content = _viewer.content;
    // The continuation owns the signal and the ids, and refers to the content model directly
    // instead of through this mediator.
    DisposeModule([&content, action = std::move(action), assetIds = std::move(assetIds)] {
        // Set before the signal is fired, so that whoever handles the details already finds the
        // activity they are meant for.
        content.AssetDetailsSignalSource = action;
        Services::AsyncProcessorService::Instance()->Signal().Fire(StartAssetDetailsCommandSignal::ForAssets(assetIds));
    });
}

} // namespace VRK::Views
