#pragma once

#include "content/server/records/asset_detail.h"
#include "core/screens/view_base.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/events/triggers.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "ui/accessibility/accessibility_model.h"
#include "viewer/fwd.h"

namespace VRK {

namespace Views {

/// A sign that stands beside a part of the model, and can be read from both sides. While the pointer rests on its
/// front, the part shows through whatever covers it.
class LabelData : public ViewBase {
public:
    using Factory = ViewFactory<LabelData, std::string, Color>;

    /// Raise it to hide the hot-spot buttons of all labels, or to bring back those that have hot spots.
    static Event<bool>& SetActiveHotSpotAction();
    /// Panels of the screen that lie over the model, kept until they are destroyed. Every sign keeps clear of those
    /// that are shown, and stays whole on the screen: it moves in, and its text ends in an ellipsis only where the room
    /// between them is too narrow for it.
    static void AddScreenBars(const std::vector<Ref<RectTransform>>& bars);
    /// Puts a sign seen by `camera` where its card, `header`, lies whole in the room that the shown bars leave in the
    /// camera's part of the screen, clear of the signs put in their places before it in the frame where the room has a
    /// place for it, `text` shortened where that room is too narrow for it. `sign` is the object that moves, back at
    /// its local position `home` first; a sign behind the camera stays there.
    static void KeepSignInRoom(const Camera& camera, SceneObject& sign, Vector3 home, RectTransform& header,
                               Label* text);

    void Inject(Models::AccessibilityModel& accessibility) { _accessibility = &accessibility; }
    void Construct(const std::string& text, Color color) { SetData(text, color); }
    void InitUiComponents() override;

    void SetData(const std::string& text, Color color);
    void SetText(const std::string& text) const { _headerLabel->SetText(text); }
    const std::string& LabelText() const { return _headerLabel->Text(); }
    /// Also that of the part's highlight and of the line to it.
    Color HeaderColor() const { return _headerImage->GetColor(); }
    /// Underlines the text.
    void EnableHighlight(bool isOn) const { _headerLabel->SetUnderlined(isOn); }
    /// In the world: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetHeaderCorners() const;

    /// The label's name in the fallback culture, which is also that of its own object and of the part's.
    const std::string& ModelPartName() const { return Object().Name(); }
    void SetModelPartName(std::string name) const { Object().SetName(std::move(name)); }
    bool IsLabelOf(const ObjectHighlighter& part) const;
    /// On the label's layer; empty when the model has no such part.
    Ref<ObjectHighlighter> FindModelPart() const;
    void EnableModelPartOutline(bool isOn) const;

    /// A phone's label has neither button: there these two are empty, and their setters do nothing.
    const Ref<Button>& GetHotSpotButton() const { return _hotSpotButton; }
    const Ref<Button>& DescriptionButton() const { return _descriptionButton; }
    void SetHotSpotButtonActive(bool hasHotSpots);
    void SetActiveHotSpot(bool isActive) const;
    void SetDescriptionIconState(bool isShown) const;

    /// The one through which the label's layer is seen, also in augmented reality; empty when there is none.
    Ref<Camera> GetCurrentCamera() const { return _canvas->GetCamera(); }
    /// Whether the cosine between the camera's direction and the label's exceeds `threshold`.
    bool IsCameraLookOnLabelFace(float threshold) const;

    /// The asset whose model has the part.
    int ID = 0;
    /// The asset's id and the label's, joined by "_": the key of its description window.
    std::string LabelId;
    bool IsMultiViewSecond = false;
    std::vector<Server::LabelLocalName> LabelLocalNames;

protected:
    void OnDisabled() override;

private:
    void OnLateUpdate() override;
    void OnHeaderEnter();
    void OnHeaderExit();
    void OnHeaderClick();
    void SpeakSoon();

    Ref<Canvas> _canvas;
    Ref<RectTransform> _header;
    Ref<Label> _headerLabel;
    Ref<Image> _headerImage;
    Ref<PointerTrigger> _eventTrigger;
    Ref<Button> _hotSpotButton;
    Ref<Button> _descriptionButton;

    const Models::AccessibilityModel* _accessibility = nullptr;
    bool _hasHotSpots = false;
    bool _isHovered = false;
    RoutineHandle _waitTTS;
    /// Where the sign stands when nothing moves it.
    std::optional<Vector3> _signHome;

    VRK_COMPONENT(LabelData, ViewBase, _canvas, _header, _headerLabel, _headerImage, _eventTrigger, _hotSpotButton,
                  _descriptionButton)
};

} // namespace Views

} // namespace VRK
