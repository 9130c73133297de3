#pragma once

#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/texts.h"
#include "modules/puzzle/models.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/scroll_drag_relay.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/text/label.h"
#include "ui/fwd.h"

/// The list from which the parts are taken: one tile per part, with its name, a small copy of the part and a hint
/// button. A drag across the list takes the part out; one along it scrolls; a double tap shows the tile enlarged.
namespace VRK::Puzzle {

using Module::Kit::SystemTranslations;

/// What makes a tile a tile: it hands its drags to the list that holds it until one runs across the list.
class ComponentScrollItemBase : public ScrollDragRelay {
public:
    void SetActive(bool isActive) const;
    bool IsActive() const { return Object().IsActiveSelf(); }
    Ref<ScrollView> ScrollRect() const { return List(); }

    VRK_FIELDS(ComponentScrollItemBase, ScrollDragRelay)
};

/// A tile of the part list.
class ComponentScrollItemView final : public ComponentScrollItemBase, public IClickHandler {
public:
    /// Called for the title of every tile that is set up; the module's font scaling hangs on it.
    static Module::Core::EventAction<Ref<Label>>& OnInitializeChangeFontSize();

    void Localize(const SystemTranslations& translations);
    /// `dragOut` runs once when a drag leaves the tile across its list.
    void Initialize(bool isHorizontal, const std::string& name, std::function<void()> dragOut);
    void SetLoadingActive(bool isActive) const;
    void SetHeightContent(float value) const;
    void SetWidthContent(float value) const;
    Ref<RectTransform> ModelContent() const { return PartContent; }
    bool IsHorizontal() const { return _isHorizontal; }

    void OnPointerClick(const PointerEvent& event) override;

    Ref<LayoutElement> TitleLayoutElement;
    Ref<RectTransform> TitleContent;
    Ref<Label> TitleText;
    Ref<LayoutElement> PartLayoutElement;
    Ref<RectTransform> PartContent;
    Module::Core::UIComponent::ComponentButton ButtonPlacePart;
    Ref<SceneObject> LoadingContent;
    Ref<Label> LoadingText;

private:
    void OnDragAcross(const PointerEvent& event) override;

    std::function<void()> _dragItemEvent;
    bool _isHorizontal = false;
    bool _isTaped = false;
    Vector2 _tapPoint{std::numeric_limits<float>::infinity()};
    RoutineHandle _tapWait;

    VRK_COMPONENT(ComponentScrollItemView, ComponentScrollItemBase, TitleLayoutElement, TitleContent, TitleText,
                  PartLayoutElement, PartContent, ButtonPlacePart, LoadingContent, LoadingText)
};

/// The enlarged view of a tile: a copy of it that neither drags nor snaps.
class ComponentViewPart final : public Component {
public:
    void ShowPart(const SceneObject& tile);
    void Close();
    bool IsShown() const { return static_cast<bool>(_part); }

    Ref<SceneObject> _container;
    Ref<Button> _closeButton;

private:
    void OnCreated() override;

    Ref<SceneObject> _part;

    VRK_COMPONENT(ComponentViewPart, Component, _container, _closeButton, Close)
};

namespace Components::ScrollParts {

namespace Content {

struct ContentScrollPartsView {
    Ref<RectTransform> ComponentContent;
    Ref<ScrollView> ScrollRect;
    Ref<RectTransform> ViewportRectTransform;
    Ref<RectTransform> ScrollContent;
    Ref<Label> ResultText;
    Ref<Label> ModelPartsText;
    VRK_RECORD(ContentScrollPartsView, (), ComponentContent, ScrollRect, ViewportRectTransform, ScrollContent,
               ResultText, ModelPartsText)
};

class ContentScrollPartsController final : public Module::Core::ContentControllerWithViewBase<ContentScrollPartsView> {
public:
    using DragOut = std::function<void(const PartRef&)>;

    void Localize(const SystemTranslations& translations);
    using ContentControllerWithViewBase::Initialize;
    void Initialize(const std::vector<PartRef>& records, const DragOut& dragOut);
    void SetResult(int correct, int total) const;
    void Dispose();
    /// Each unplaced part into its tile of this layout; the tiles of placed parts hidden.
    void RecalculateParts() const;

    const std::vector<std::pair<PartRef, Ref<ComponentScrollItemView>>>& Tiles() const { return _subDataToController; }

private:
    std::vector<std::pair<PartRef, Ref<ComponentScrollItemView>>> _subDataToController;
    SystemTranslations _systemTranslations;
};

class ContentScrollParts final
    : public Module::Core::ContentVCBase<ContentScrollPartsView, ContentScrollPartsController> {
    VRK_COMPONENT(ContentScrollParts, ContentVCBase)
};

/// The records in the order of their names, those of one name in a random order.
std::vector<PartRef> SortAlphabetically(std::vector<PartRef> records, const std::function<int()>& draw);

} // namespace Content

struct ComponentScrollPartsView {
    Ref<Content::ContentScrollParts> Landscape;
    Ref<Content::ContentScrollParts> Portrait;
    VRK_RECORD(ComponentScrollPartsView, (), Landscape, Portrait)
};

/// Both layouts at once, the landscape one first.
class ComponentScrollPartsController final : public Module::Core::ComponentControllerBase<ComponentScrollPartsView> {
public:
    void Localize(const SystemTranslations& translations) const;
    using ComponentControllerBase::Initialize;
    void Initialize(const std::vector<PartRef>& records, const Content::ContentScrollPartsController::DragOut& dragOut);
    void SetResult(int correct, int total) const;
    void Dispose() const;

private:
    template <class F>
    void Both(F&& step) const {
        for (const auto& content : {View().Landscape, View().Portrait}) {
            if (content) step(content->Controller());
        }
    }
};

class ComponentScrollParts final
    : public Module::Core::ComponentVCBase<ComponentScrollPartsView, ComponentScrollPartsController> {
public:
    void ScreenOrientationToLandscape() override { ShowLayout(true); }
    void ScreenOrientationToPortrait() override { ShowLayout(false); }
    /// The layout that is shown.
    Ref<Content::ContentScrollParts> Shown() const { return _isLandscape ? View().Landscape : View().Portrait; }

private:
    void ShowLayout(bool isLandscape);

    bool _isLandscape = true;

    VRK_COMPONENT(ComponentScrollParts, ComponentVCBase)
};

} // namespace Components::ScrollParts

/// Sits on the interface's camera and has it draw drafts while the model's camera does. The parts in the tiles are
/// real 3D parts, which that camera draws antialiased; were it to do so at every frame of a turn of the model, or of a
/// drag, the list would cost more than the model. The first picture after the motion is drawn in full again.
class InterfaceDraft final : public Component {
public:
    Ref<Camera> Leader;

    void OnLateUpdate() override;

    VRK_COMPONENT(InterfaceDraft, Component, Leader)
};

} // namespace VRK::Puzzle
