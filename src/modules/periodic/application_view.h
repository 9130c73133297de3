#pragma once

#include "content/fwd.h"
#include "modules/framework/core/controllers.h"
#include "modules/periodic/periodic_table.h"
#include "platform/bundle/bundle.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "ui/fwd.h"

namespace VRK::PeriodicTable {

/// A pooled row of the element popup.
class PoolObject final : public Component {
public:
    void ReturnToPool() { Object().SetActive(false); }

    VRK_COMPONENT(PoolObject, Component)
};

/// Copies of one template, made in advance and reused.
class ObjectPooling {
public:
    /// The copies' texts are divided by the modules' font-size divisor.
    void Initialize(int count, std::string templateName, const Ref<SceneObject>& parent, float divisor);
    /// The first copy that is not switched on itself, or a new one. A copy that is hidden only because its tab is
    /// hidden is still in use.
    Ref<PoolObject> GetObject();
    const std::vector<Ref<PoolObject>>& Objects() const { return _objects; }

private:
    Ref<PoolObject> AddObject();

    std::string _template;
    Ref<SceneObject> _parent;
    float _divisor = 1;
    std::vector<Ref<PoolObject>> _objects;
};

/// The pools of the scene, by template name.
class PoolManager {
public:
    struct PoolPart {
        std::string name;
        std::string templateName;
        int count = 0;
        ObjectPooling ferula;
    };

    /// A container "Pool" under the table, and each part's copies in it.
    static void Initialize(std::vector<PoolPart> parts, float divisor);
    /// Taken from the pool of that name and shown under `parent`; none when there is no such pool.
    static Ref<PoolObject> GetObject(std::string_view name, const Ref<SceneObject>& parent);
    static std::vector<PoolPart>& Pools();
};

/// Names the pool of the popup's rows, its template and how many are made in advance.
class PoolSetup final : public Component {
public:
    std::string Name = "GridItem";
    std::string Template = "PeriodicGridItem";
    int Count = 3;

    void Initialize(float divisor);

    VRK_COMPONENT(PoolSetup, Component, Name, Template, Count)
};

/// The periodic table's entry: it loads the module bundle and the two tables, builds the table and serves the popup.
/// When the bundle or a table cannot be read it tells the user and goes home.
class ApplicationView final : public Module::Core::ModuleControllerBase {
public:
    /// The view of the module that runs, if any.
    static Ref<ApplicationView> Instance() { return ConnectInstance<ApplicationView>(); }

    void Inject(Models::ContentModel& content, Services::ICacheService& cache, Models::LocalizationModel& localization,
                Models::AccessibilityModel& accessibility, SignalBus& signals);

    void Initialize() override;
    void Release() override;

    /// The close control: stops the motion, gives back the orientation and closes the module.
    void OnCloseModule();

    void MoveElementToCenter(const Ref<SceneObject>& tile);
    void ReturnSelectedElement();
    /// The middle of the view, where a tile that is out stands first.
    Vector3 CentreSpot() const;
    /// How much a tile that is out is scaled: to fill the part of the card beside its data or above them, and to stay
    /// larger than the tiles of the table, from whatever distance the table is seen.
    float OutScale() const;
    /// Where a tile that is out stands before its data: left of the middle on a wide screen, above it on a tall one.
    Vector3 AsideSpot() const;

    // The popup
    void SetActivePopUp(bool state);
    void SetActiveDescription();
    void ReturnAllPoolObjects();
    void GetPoolObjects();
    void CreateProperties(const Ref<SceneObject>& grid, const std::vector<PeriodicTable::Description>& list, int index);
    void CreateDefaultProperties(const Ref<SceneObject>& grid, const std::string& text);
    /// With a decimal comma in the Norwegian languages.
    static std::string SeparatorLanguage(std::string value);
    void SetLocalizationProperties();
    void ShowAtomicTab();
    void ShowPhysicalTab();

    SignalBus& Signal() const { return *_signal; }
    const Ref<BackgroundView>& GetBackgroundView() const { return _backgroundView; }
    const Ref<Camera>& GetCamera() const { return _camera; }
    /// Whether the table has been built.
    bool IsStarted() const { return _isStarted; }
    /// Once the table has its words: it is then drawn as large as they need to be read.
    void SetStarted();
    /// Whether the press that is held, or was the last, has moved the table: its release then takes nothing.
    bool HasPanned() const { return _hasPanned; }

    // Set in the scene.
    Ref<Camera> _camera;
    /// The dimmer's, and the popup's, which the camera's distance from the table places.
    Ref<Canvas> DimmerCanvas;
    Ref<Canvas> PopupCanvas;
    Ref<Image> ImageBackground;
    Ref<Image> PopUpBackground;
    Ref<SceneObject> Description;
    Ref<Button> ButtonAtomicProperties;
    Ref<Button> ButtonPhysicalProperties;
    Ref<Label> NameTabAtomic;
    Ref<Label> NameTabPhysical;
    std::string ElementDataViewPref = "ElementDataView";
    std::string TypeDataViewPref = "TypeDataView";
    /// The table can be moved down by as much as this stands into the screen, so that no tile need stay under it.
    Ref<SceneObject> CloseButton;
    /// The card on a screen taller than wide, in the canvas's units: the tile stands over its upper part and the data
    /// fill the share below.
    Vector2 TallCardSize{1120, 1250};
    float TallDataShare = 0.72f;
    Ref<SceneObject> AtomicPropertiesGrid;
    Ref<SceneObject> PhysicalPropertiesGrid;
    /// Beside bin/.
    std::string LanguageFile = "resources/texts/periodic-table.xml";
    std::string PeriodicPropertiesFile = "data/periodic-elements.xml";

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    Routine Loaded();
    /// The tab whose grid shows is filled in.
    static void MarkTab(const Ref<Button>& tab, bool isShown);
    /// False when a table cannot be read; the module is then abandoned.
    bool Init();
    /// The modules' font-size divisor, 1 where none is known.
    float FontSizeDivisor() const;
    /// The table at rest, with the legend's words.
    void MeasureTable(const SceneObject& table);
    /// Puts the camera before the table, near enough for its smallest words to be as large as the smallest text of the
    /// other screens at the text size chosen, or far enough back to see all of it where that is nearer still; on a
    /// screen of any shape. A part of the table is then in sight, which the pupil moves by dragging it or by the wheel.
    void FitCamera();
    /// The view moved by so many pixels of the screen, as a drag moves the table under it, and kept over the table.
    void Pan(Vector2 pixels);
    /// The camera where the view stands, with the dimmer and the popup at their distances.
    void PlaceCamera();
    /// In pixels: how large the smallest text of the other screens is on this screen, at the text size chosen.
    float ReadableText() const;
    /// Whether the table may be moved now: nothing is out, and nothing moves.
    bool CanPan() const;
    /// The height of the smallest letters on the table, in world units.
    void MeasureWords(const SceneObject& table);
    /// Fits the camera and the card to the screen's new size or shape, with what is out or forward in its place.
    void FollowScreen();
    /// The card side by side on a wide screen, the tile over the data on a tall one.
    void LayOutCard();
    /// World units per unit of the popup's canvas where a tile that is out stands.
    float WorldPerUnitAside() const;

    Models::ContentModel* _contentModel = nullptr;
    Services::ICacheService* _cacheService = nullptr;
    Models::LocalizationModel* _localizationModel = nullptr;
    Models::AccessibilityModel* _accessibilityModel = nullptr;
    Ref<SignalBus> _signal;
    Ref<BackgroundView> _backgroundView;
    std::shared_ptr<Bundle> _bundle;
    bool _isStarted = false;
    /// The table at rest, measured once: a tile or a group out of it does not move the camera.
    std::optional<Bounds> _tableBounds;
    std::optional<RectTransform::Placement> _wideCard, _wideDescription;
    bool _isTall = false;
    /// The world depth of a tile that is out.
    float _outZ = 0;
    /// The smallest letters on the table, and the height of a tile, in world units; none until it has its words.
    std::optional<float> _smallestWords;
    float _tileSide = 0;
    /// The middle of the view over the table, and how far the camera stands before the table's face.
    std::optional<Vector2> _view;
    float _distance = 1;
    /// Where the press that may move the table was last, while it is held.
    std::optional<Vector2> _panFrom;
    bool _hasPanned = false;
    /// Whether a drag moved the table in this frame.
    bool _isDragged = false;
    /// Whether the pupil has moved the table since it opened.
    bool _hasMoved = false;

    VRK_COMPONENT(ApplicationView, ModuleControllerBase, _camera, DimmerCanvas, PopupCanvas, ImageBackground,
                  PopUpBackground, Description, ButtonAtomicProperties, ButtonPhysicalProperties, NameTabAtomic,
                  NameTabPhysical, ElementDataViewPref, TypeDataViewPref, CloseButton, TallCardSize, TallDataShare,
                  AtomicPropertiesGrid, PhysicalPropertiesGrid, LanguageFile, PeriodicPropertiesFile, OnCloseModule,
                  ShowAtomicTab, ShowPhysicalTab)
};

} // namespace VRK::PeriodicTable
