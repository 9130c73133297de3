#pragma once

#include <set>

#include "activities/fwd.h"
#include "content/fwd.h"
#include "modules/classification/classification_data.h"
#include "modules/framework/bundle/current_object_controller.h"
#include "modules/framework/bundle/model_fetcher.h"
#include "modules/framework/core/controllers.h"
#include "modules/framework/kit/menu_card.h"
#include "modules/framework/kit/popups.h"
#include "platform/di/fwd.h"
#include "platform/input/collider_pointer.h"
#include "platform/scene/routine.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/fwd.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "ui/fwd.h"
#include "viewer/fwd.h"

/// The classification activity: the pupil sorts 3D models, one at a time, into the categories of a classification by
/// dragging each onto its category's tile, or by choosing a tile from the keyboard. Each subject is timed, each drop on
/// a tile is counted, and after the last one a table shows attempts and times, from which the game can be replayed.
namespace VRK::Classification {

class ApplicationView;

/// A category's tile. Its own rectangle is its share of the screen's width, which is where a drop counts for it; the
/// card inside is what shows.
class CategoryView final : public Component, public IHoverHandler {
public:
    CategoryModel Model;
    /// The frame shown while a subject is dragged over the tile.
    Ref<SceneObject> Stroke;
    Ref<Image> Background;
    Ref<Button> TileButton;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnStart() override;

    VRK_COMPONENT(CategoryView, Component, Stroke, Background, TileButton)
};

/// The subject model on the stage: it answers the pointer, follows it while dragged, and is judged when let go.
class SubjectView final : public Component, public IColliderPointerHandler {
public:
    Ref<CategoryView> RightCategory;
    SubjectModel Model;

    /// Each tinted material with the colour it had when the subject appeared.
    void RememberColors();
    void SetTinted(bool isTinted) const;
    /// The pointer's point at the subject's depth, less the grab offset.
    void Follow() const;

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    bool IsSelected = false;
    Vector3 StartPosition;
    /// Where it stands, framed, when nobody holds it; a prepared model's root is off its middle.
    Vector3 HomePosition;

private:
    void OnUpdate() override;

    std::vector<std::pair<std::shared_ptr<Material>, Color>> _colors;

    VRK_COMPONENT(SubjectView, Component)
};

/// The root of the classification scene: it builds the game from the classification whose details were fetched last,
/// shows one subject after the other, judges the drops and keeps the score. Every model's file is read before the
/// first game: one that cannot be read is fetched afresh, and one that still cannot be shown is left out of the
/// games with a word. A classification without any usable model is told to the user, and the module goes home.
class ApplicationView final : public Module::Core::ModuleControllerBase {
public:
    static Ref<ApplicationView> Instance() { return ConnectInstance<ApplicationView>(); }

    void Inject(Models::LocalizationModel& localization, Models::ContentModel& content,
                Models::ClassificationDetailsModel& details, Services::ICacheService& cache, SignalBus& signal,
                Models::AccessibilityModel& accessibility, Models::DownloadModel& downloads);

    void Initialize() override;
    void Release() override;

    // Bound in the scene.
    void Replay();
    void ClosePopUpListOfModels();
    void SetColorPicker(Color color);
    /// Stops the game and goes home.
    void Close();

    // The pointer and the keyboard.
    void EnterCategory(CategoryView& tile);
    void ExitCategory(CategoryView& tile);
    void ClickCategory(CategoryView& tile);
    void Drag(SubjectView& subject);
    void Drop(SubjectView& subject);
    bool IsPointerOverUIObject() const;
    Vector3 PointerAtDepthOf(const SceneObject& object) const;

    /// Whether a subject is on the stage and its time runs.
    bool IsWaiting() const { return Data.SelectedSubjectView && Data.IsStartTimer; }
    /// The current subject's time to this moment while it runs; where it stopped otherwise.
    double TimerValue() const;

    DataModel Data;
    /// The result popup's fade; the popup is hidden when it ends.
    RoutineHandle FadeRoutine;

    // Set in the scene.
    Ref<Camera> MainCamera;
    Ref<Camera> CategorysCamera;
    Ref<VRK::SmoothOrbitCam> SmoothOrbitCam;
    std::string TemplateCategoryView = "ClassificationCategoryTile";
    std::string TemplateItemTableAchievements = "ClassificationAchievementRow";
    std::string TemplateItemListOfModels = "ClassificationModelRow";
    Ref<SceneObject> SubjectParent;
    Ref<Module::Kit::ItemPopupResultView> ItemPopupResultView;
    std::string LanguageFile;
    Ref<SceneObject> ColorPicker;
    Ref<Toggle> ColorPickerToggle;
    Ref<Label> TextNameModel;
    Ref<Label> TextCounter;
    Ref<Label> TextTimer;
    Ref<Label> TitleListOfModels;
    Ref<Label> TextAllTimerInTableAchievement;
    Ref<SceneObject> PanelCategorys;
    Ref<SceneObject> PopUpTableAchievements;
    Ref<SceneObject> PopUpListOfModels;
    Ref<SceneObject> ParentItemsTableAchievement;
    Ref<SceneObject> ParentItemsListOfModels;
    /// The list's headings and its rows, and what it says in their place while no subject of the category has been
    /// dropped yet.
    Ref<SceneObject> ColumnsListOfModels;
    Ref<SceneObject> ScrollListOfModels;
    Ref<SceneObject> EmptyListOfModels;
    Ref<Label> NumberAttempts;
    Ref<Label> AchievementsTable;
    Ref<Label> Categories;
    Ref<Label> TextModels;
    Ref<Label> AttemotsNumber;
    Ref<Label> TextTime;
    Ref<Label> ReplayText;
    Ref<Label> TextModels2;
    Ref<Label> AttemotsNumber2;
    Ref<Label> TotalTime;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::string Word(std::string_view key) const { return LocalizationController::GetWord(key); }
    /// A reading of the stopwatch, with the word for seconds in the module's language.
    std::string StringTime(double seconds) const;
    /// A new game over the same details: new order, new tiles, the first subject.
    void StartGame();
    void InitModels();
    /// Loads each subject's model, fetching again what cannot be read, and leaves out what still cannot be shown.
    Routine CheckModels();
    void InitCategoryViews();
    Ref<CategoryView> CreatCategory(const CategoryModel& category);
    void ClearSubject();
    Routine CreatSubjectView(SubjectModel subject);
    void IncreaseCounter();
    void InitColorPicker() const;
    void ChangeFontSize() const;

    void StartTimer();
    void StopTimer();
    Routine TimerRoutine();

    void ShowPopUpMessage(bool isRight);
    Routine FadePopUpMessage();
    void HidePopUpMessage();
    void ShowPopupOverlay(bool status, const std::string& text, bool showProgress) const;
    void SaveAttempt();
    void LoadNexModel();
    bool IsEndGame();
    void AddItemsToTableAchievements();
    void AddItemsToListOfModels();
    void SetVisibilityListOfModels(bool isVisible);
    void SetVisibilityTableAchievements(bool isVisible);
    void RemoveRows(const Ref<SceneObject>& parent) const;
    Ref<SceneObject> MakeRow(const std::string& templateName, const Ref<SceneObject>& parent) const;

    Models::LocalizationModel* _localizationModel = nullptr;
    Models::ContentModel* _contentModel = nullptr;
    Models::ClassificationDetailsModel* _classificationModel = nullptr;
    Services::ICacheService* _cacheService = nullptr;
    SignalBus* _signal = nullptr;
    Models::AccessibilityModel* _accessibilityModel = nullptr;
    Models::DownloadModel* _downloads = nullptr;

    std::shared_ptr<Module::Bundle::ICurrentObjectHandler> _subjectHandler;
    /// The camera's height above its target as the scene set it, which a subject framed on a low stage changes.
    std::optional<float> _restingYOffset;
    /// The models read at the start, by their files, until each is shown.
    std::map<std::string, std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> _checked;
    /// The assets whose models could not be shown, which no game of this scene offers.
    std::set<int> _leftOut;
    std::optional<Module::Bundle::ModelFetcher> _fetcher;
    /// Dropped with the subject whose load it is.
    std::unique_ptr<Owner> _loading;
    RoutineHandle _timerRoutine;
    double _timerStart = 0;
    Ref<Views::HsvColorPicker> _picker;
    /// The colour that the picker reports stands behind the models while its toggle is on, the stage while it is off.
    Module::Kit::ModelBackdrop _background;

    VRK_COMPONENT(ApplicationView, ModuleControllerBase, MainCamera, CategorysCamera, SmoothOrbitCam,
                  TemplateCategoryView, TemplateItemTableAchievements, TemplateItemListOfModels, SubjectParent,
                  ItemPopupResultView, LanguageFile, ColorPicker, ColorPickerToggle, TextNameModel, TextCounter,
                  TextTimer, TitleListOfModels, TextAllTimerInTableAchievement, PanelCategorys, PopUpTableAchievements,
                  PopUpListOfModels, ParentItemsTableAchievement, ParentItemsListOfModels, ColumnsListOfModels,
                  ScrollListOfModels, EmptyListOfModels, NumberAttempts, AchievementsTable, Categories, TextModels,
                  AttemotsNumber, TextTime, ReplayText, TextModels2, AttemotsNumber2, TotalTime, Replay,
                  ClosePopUpListOfModels, SetColorPicker, Close)
};

} // namespace VRK::Classification
