#pragma once

#include "modules/periodic/periodic_data.h"
#include "platform/input/collider_pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"

/// The table that the module bundle holds, made into one to work with: tiles and group buttons that take the pointer,
/// the element data written on every tile, and the motion of what is brought out of it.
namespace VRK::PeriodicTable {

/// The words on a tile: its symbol, name, boiling point, atomic number and mass.
class ElementDataView final : public Component {
public:
    void SetTextElement(const std::string& symbol, const std::string& name, const std::string& boilingPoint,
                        const std::string& atomicNumber, const std::string& atomicMass);

private:
    void OnAttached() override { Connect(); }
    void OnFieldsSet() override { Connect(); }
    void Connect();

    Ref<Label> _symbol, _name, _boilingPoint, _atomicNumber, _atomicMass;

    VRK_COMPONENT(ElementDataView, Component)
};

/// The name on a group's button.
class TypeDataView final : public Component {
public:
    void SetTextType(const std::string& name);

private:
    Ref<Label> _name;

    VRK_COMPONENT(TypeDataView, Component)
};

/// A tile: tapped, it comes out of the table; hovered, it says its element's name when speech is on. A press that
/// moves the table takes no tile.
class PeriodicElementView final : public Component, public IColliderPointerHandler {
public:
    void OnMouseClick() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

    /// Seconds of hovering before the name is spoken.
    static constexpr float HoverDelay = 0.5f;

private:
    Routine SpeakAfterDelay();

    RoutineHandle _hover;

    VRK_COMPONENT(PeriodicElementView, Component)
};

/// A group's button: tapped, it brings its group forward.
class PeriodicGroupView final : public Component, public IColliderPointerHandler {
public:
    void OnMouseClick() override;

    VRK_COMPONENT(PeriodicGroupView, Component)
};

/// The dimmer between the table and what is brought out of it. A tap on it puts back what is out, once the bringing
/// out has ended; a drag over it moves the table behind a group forward.
class BackgroundView final : public Component, public IClickHandler {
public:
    void SetActive(bool state) { Object().SetActive(state); }
    /// Black or clear.
    void SetVisibility(bool state);
    void SetClickable(bool state) { _isClickable = state; }
    bool IsClickable() const { return _isClickable; }
    const Ref<Image>& GetImage();

    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<Image> _image;
    bool _isClickable = false;

    VRK_COMPONENT(BackgroundView, Component)
};

/// On the table object: it builds the table when the object starts.
class PeriodicTableView final : public Component {
public:
    /// The table object of the module that runs.
    static Ref<SceneObject>& Transform();

    void BuildTable();
    void InitTextLocalization();
    bool CheckElementInInspector();
    void ClearTable();
    void SetTypeButtons();
    /// Drops the group handlers and the box colliders on and below the object.
    static void ClearButtonTypes(const Ref<SceneObject>& object);
    /// Gives each button, the grandparent of its shape's mesh, its handler and a box collider.
    static void FillingButtonList(const Ref<SceneObject>& object);

    /// "[[" and "]]" as markup of the labels.
    static std::string Markup(std::string text);

private:
    void OnStart() override;

    Ref<SceneObject> _parentTypesButton;

    VRK_COMPONENT(PeriodicTableView, Component)
};

/// Walks the table and finds its records.
class PeriodicTableController {
public:
    static void FillingPeriodicTable(const Ref<SceneObject>& root);
    static void FillingInspector();
    static void UpdatePeriodicElements();

    /// Copies; empty records when there is none.
    static PeriodicModel::PeriodicType GetType(const SceneObject& object);
    static PeriodicModel::PeriodicElement GetElement(const SceneObject& object);
    static std::vector<PeriodicModel::PeriodicElement> GetElements(const SceneObject& object);
};

/// Every tween that the module has started, so that closing stops them where they are.
class TweenController {
public:
    /// To the middle, then aside before the card.
    static void TweenMoveElementToCenter(const Ref<SceneObject>& tile, Vector3 centre);
    static void TweenReturnSelectedElement(const Ref<SceneObject>& tile, Vector3 end);
    static void MoveElementsToForward(const Ref<SceneObject>& object, Vector3 target);
    static void TweenColorImage(const Ref<Image>& image, Color endColor, float seconds, bool active);
    static void StopTweenForActiveObject();
    /// Whether any of them still runs.
    static bool IsAnyRunning();

private:
    static std::vector<Tween>& Active();
    static void Keep(Tween tween);
};

class AnimationController {
public:
    static void MoveElementToCenter(const Ref<Camera>& camera, const Ref<SceneObject>& tile);
    static void ReturnSelectedElement();
    /// To its resting place and the group's offset: a tile of a group that stays forward goes back to the group.
    static void MoveElementToForward(const Ref<SceneObject>& object, Vector3 restingPlace);
    static void ReturnElement(const Ref<SceneObject>& object, Vector3 endPos);
    /// Shown, clear, and fading to the dimmed colour.
    static void DimBackground();
};

class PeriodicGroupController {
public:
    static void ShowSelectGroup(const SceneObject& button);
    static void MoveGroupToForward();
    static void ReturnSelectedGroup();
};

class EventController {
public:
    static void ClickOnElement(const Ref<SceneObject>& tile);
    static void ClickOnBackground();
};

/// Whether a press at the pointer belongs to the object and not to the dimmer: the dimmer is away, or the object stands
/// in front of it.
bool IsAboveBackground(const SceneObject& object);
/// Switches the box collider of a tile or button; one without is logged.
void SetActiveCollider(const Ref<SceneObject>& object, bool status);

} // namespace VRK::PeriodicTable
