/*
 * Builds three kinds of scrolling list (labels in groups, languages, layers with parts) from
 * records that the owner shares with them. The owner passes its records, the template paths and a
 * callback to Initialize. A controller keeps one set of maps from a key to a record and another
 * from a record to its row. A state set by key goes to the record, and RefreshState brings the
 * rows in line with the records. The component classes at the end pass one call on to the lists
 * they hold, so two lists built from the same records share states but not rows.
 */
#pragma once

#include <map>

#include "modules/framework/engine/engine_widgets.h"
#include "modules/framework/kit/texts.h"
#include "platform/ui/controls/scroll_view.h"

/// Scrolling lists that a module builds from its own records: labels in groups, languages, and layers that fold their
/// parts in and out. A tap on a row calls the owner with the row's key, which the owner then changes states by; the
/// list works out what each row shows from the records.
namespace VRK::Module::Engine {

namespace ScrollbarLabels {
enum class StateType { None = 0, Active = 1 };
enum class LightStateType { Disable = 0, Enable = 1 };
enum class BlockStateType { None = 0, Active = 1 };
// A row of a part has a canvas group for each of the three values, so None is a look of its own
// and not the same as Hidden.
enum class EyeStateType { None = 0, Shown = 1, Hidden = 2 };
} // namespace ScrollbarLabels

namespace ScrollbarLanguages {
// A language record holds one value of this scale and one of the next, and they change separately:
// SetState on the record writes this one, SetLightState the other.
enum class ItemStateType { Disable = 0, Enable = 1 };
enum class SelectStateType { None = 0, Active = 1 };
} // namespace ScrollbarLanguages

namespace ScrollbarLayers {
using ScrollbarLabels::EyeStateType;
using ScrollbarLabels::LightStateType;
using ScrollbarLabels::StateType;
// None is what an entry starts with. Hide and Show are the two that have a canvas group in the
// layer's row.
enum class SubContentType { None = 0, Hide = 1, Show = 2 };
using ScrollbarLanguages::ItemStateType;
using ScrollbarLanguages::SelectStateType;
} // namespace ScrollbarLayers

// Records, which the owner makes and keeps.

struct ItemScrollbarLabelsStateDataBase {
    // Takes the strings by value and moves them in, so a temporary is not copied. The light state
    // is no parameter and starts at Disable.
    ItemScrollbarLabelsStateDataBase(std::string guid, std::string label, ScrollbarLabels::StateType state)
        : Guid(std::move(guid)), DisplayLabel(std::move(label)), StateType(state) {}
    // Virtual because group and part records derive from this one and may be destroyed through a
    // pointer to it.
    virtual ~ItemScrollbarLabelsStateDataBase() = default;
    // Writes to the record and tells nobody, as the other setters of the records do. A row that is
    // already built shows the change after the list is refreshed.
    void SetState(ScrollbarLabels::StateType state) { StateType = state; }
    void SetLightState(ScrollbarLabels::LightStateType state) { LightStateType = state; }

    // Const, so a map keyed by it stays right for as long as the record lives. Const members also
    // rule out assigning one record over another: change its states or make a new one.
    const std::string Guid;
    const std::string DisplayLabel;
    // The field has the name of its enum. Inside the struct the bare name means the field, so the
    // type has to be written with its namespace.
    ScrollbarLabels::StateType StateType;
    ScrollbarLabels::LightStateType LightStateType = ScrollbarLabels::LightStateType::Disable;
};

struct ItemScrollbarLabelsGroupData final : ItemScrollbarLabelsStateDataBase {
    ItemScrollbarLabelsGroupData(std::string guid, std::string label, ScrollbarLabels::StateType state, bool selectable)
        : ItemScrollbarLabelsStateDataBase(std::move(guid), std::move(label), state), IsSelectable(selectable) {}
    // Fixed when the record is made; unlike the states it has no setter.
    const bool IsSelectable;
};

/// A row with an eye: a part of a group or of a layer.
struct ItemScrollbarPartData : ItemScrollbarLabelsStateDataBase {
    using ItemScrollbarLabelsStateDataBase::ItemScrollbarLabelsStateDataBase;
    void SetBlockState(ScrollbarLabels::BlockStateType state) { BlockStateType = state; }
    void SetEyeState(ScrollbarLabels::EyeStateType state) { EyeStateType = state; }

    // This and the eye state start at None and are not constructor parameters, so a part that
    // needs another value gets it through the setters after it is made.
    ScrollbarLabels::BlockStateType BlockStateType = ScrollbarLabels::BlockStateType::None;
    ScrollbarLabels::EyeStateType EyeStateType = ScrollbarLabels::EyeStateType::None;
};

using ItemScrollbarLabelsPartData = ItemScrollbarPartData;
using ItemScrollbarLayersPartData = ItemScrollbarPartData;

// Copying this copies pointers and not records, so a list that takes its own copy still sees the
// states which the owner changes later.
struct ItemScrollbarLabelsContentData {
    std::string Guid;
    std::shared_ptr<ItemScrollbarLabelsGroupData> GroupData;
    std::vector<std::shared_ptr<ItemScrollbarLabelsPartData>> SubPartDataArray;
};

// The layer's own record has the same type as those of its parts, so a layer can carry an eye and
// a block state as well.
struct ItemScrollbarLayersData {
    std::string Guid;
    std::shared_ptr<ItemScrollbarLayersPartData> PartData;
    std::vector<std::shared_ptr<ItemScrollbarLayersPartData>> SubPartDataArray;
};

// Languages are keyed by a number and form a flat list, with neither a group nor parts. Both
// states are given at construction.
struct ItemScrollbarLanguagesData {
    ItemScrollbarLanguagesData(int id, std::string label, ScrollbarLanguages::ItemStateType item,
                               ScrollbarLanguages::SelectStateType select)
        : Id(id), DisplayLabel(std::move(label)), ItemStateType(item), SelectStateType(select) {}
    void SetState(ScrollbarLanguages::ItemStateType state) { ItemStateType = state; }
    // Changes the selection, which is the value that the rows show. ItemStateType is stored beside
    // it and does not light a row.
    void SetLightState(ScrollbarLanguages::SelectStateType state) { SelectStateType = state; }

    const int Id;
    const std::string DisplayLabel;
    ScrollbarLanguages::ItemStateType ItemStateType;
    ScrollbarLanguages::SelectStateType SelectStateType;
};

// Rows, made from templates.

/// A row that can be tapped and lit.
class ItemScrollbarRowView : public Component {
public:
    // Fills a row just made from its template. It may be called again on the same row, which then
    // has the new text and the new handler.
    template <class O, class F>
    void Initialize(const std::string& text, O* owner, F onTap) {
        if (DisplayText) DisplayText->SetText(text);
        // Clearing first leaves one handler however often the row is initialized; otherwise a
        // second call would make one tap report twice. It also drops listeners that others put on
        // this button, so add those afterwards.
        SelectButton.RemoveAllListeners();
        SelectButton.AddListener(owner, std::move(onTap));
    }
    // Const, like the two setters below: what changes lies behind the refs. The row keeps no copy
    // of the state it shows, so read a state from the record and not from here.
    void SetLightState(bool isLit) const;
    void SetEyeState(ScrollbarLabels::EyeStateType state) const;
    void SetBlockState(ScrollbarLabels::BlockStateType state) const;

    Ref<Label> DisplayText;
    Core::UIComponent::ComponentButton SelectButton;
    Ref<CanvasGroup> StateNoneCanvasGroup;
    Ref<CanvasGroup> StateActiveCanvasGroup;
    /// Only rows of parts have these.
    Ref<CanvasGroup> EyeStateNoneCanvasGroup;
    // Together with the group above and the one below, this gives one group for each value of
    // EyeStateType.
    Ref<CanvasGroup> EyeStateShowCanvasGroup;
    Ref<CanvasGroup> EyeStateHideCanvasGroup;
    Ref<CanvasGroup> BlockCanvasGroup;

    VRK_COMPONENT(ItemScrollbarRowView, Component, DisplayText, SelectButton, StateNoneCanvasGroup,
                  StateActiveCanvasGroup, EyeStateNoneCanvasGroup, EyeStateShowCanvasGroup, EyeStateHideCanvasGroup,
                  BlockCanvasGroup)
};

using ItemScrollbarLabelsPartView = ItemScrollbarRowView;
using ItemScrollbarLanguagesView = ItemScrollbarRowView;
using ItemScrollbarLayersPartView = ItemScrollbarRowView;

// A heading with a label and no button. It does not derive from the row view, so it cannot be
// tapped or lit as a row can.
class ItemScrollbarLabelsGroupView final : public Component {
public:
    void Initialize(const std::string& text) const {
        if (DisplayText) DisplayText->SetText(text);
    }
    Ref<Label> DisplayText;
    VRK_COMPONENT(ItemScrollbarLabelsGroupView, Component, DisplayText)
};

/// The row of a layer, which folds its parts in and out.
class ItemScrollbarLayersView final : public ItemScrollbarRowView {
public:
    // Only shows a fold; the current one is kept in the entry's SubContentType.
    void ShowFold(ScrollbarLayers::SubContentType fold) const;

    // A second button beside the inherited SelectButton, so that folding a layer and selecting it
    // are separate taps. The inherited Initialize sets the handler of SelectButton alone, so this
    // one needs a listener of its own.
    Core::UIComponent::ComponentButton SubContentButton;
    Ref<SceneObject> SubContentSceneObject;
    Ref<CanvasGroup> SubContentHideCanvasGroup;
    Ref<CanvasGroup> SubContentShowCanvasGroup;

    VRK_COMPONENT(ItemScrollbarLayersView, ItemScrollbarRowView, SubContentButton, SubContentSceneObject,
                  SubContentHideCanvasGroup, SubContentShowCanvasGroup)
};

/// One entry of a list: a group or a layer, and its part rows, which are made under it.
class ItemScrollbarEntryView final : public Component {
public:
    /// Folds a layer's parts in or out; an entry without parts has no fold.
    void SwitchContent();
    // Puts the entry into the fold it is given, while SwitchContent takes no argument and has to
    // go by the fold the entry is in.
    void SetSubContent(ScrollbarLayers::SubContentType fold);

    // An entry stands for a group or for a layer, so test this ref and the next before using them.
    Ref<ItemScrollbarLabelsGroupView> GroupView;
    Ref<ItemScrollbarLayersView> LayerView;
    std::vector<Ref<ItemScrollbarRowView>> PartViewArray;
    ScrollbarLayers::SubContentType SubContentType = ScrollbarLayers::SubContentType::None;

    VRK_COMPONENT(ItemScrollbarEntryView, Component)
};

using ItemScrollbarLabelsSelectComponentView = ItemScrollbarEntryView;
using ItemScrollbarLayersSelectComponentView = ItemScrollbarEntryView;

// Lists

struct ContentScrollbarView {
    // The three lists share this one view, so a field added or renamed here concerns all of them.
    Ref<RectTransform> ComponentContent;
    Ref<ScrollView> ScrollRect;
    Ref<RectTransform> Viewport;
    Ref<RectTransform> ScrollContent;
    Ref<Label> TitleText;
    VRK_RECORD(ContentScrollbarView, (), ComponentContent, ScrollRect, Viewport, ScrollContent, TitleText)
};

/// What the three lists share: their rows under one parent, a title, and scrolling to a row.
class ContentScrollbarControllerBase : public Core::ContentControllerWithViewBase<ContentScrollbarView> {
public:
    /// Destroys the rows; the records of the last build are kept until the next.
    void Dispose();
    // The key picks the title's text from the translations. Row labels are not looked up this way:
    // they come ready from the records.
    void Localize(const Kit::SystemTranslations& translations, std::string_view titleKey);

protected:
    /// A copy of the template at `path`, under `parent`, at scale 1; throws when there is none.
    template <class T>
    Ref<T> InstantiateTemplate(std::string_view path, const Ref<SceneObject>& parent) const;
    /// Scrolls so that the row stands in view.
    void FocusToRow(const Ref<ItemScrollbarRowView>& row) const;
    Ref<SceneObject> Rows() const;
};

// Finding a row takes two steps: the guid gives the record in IdToPartData, then the record's
// address gives the row in PartDataToController. Groups have the first step only, as no map leads
// from a group's record to a view.
class ContentScrollbarLabelsController final : public ContentScrollbarControllerBase {
public:
    using ContentScrollbarControllerBase::Initialize;
    // The using line above keeps the base's Initialize callable, which this overload would
    // otherwise hide. The vector is taken by value, so the list has its own copy of the entries
    // while the records in it stay shared with the caller.
    void Initialize(std::string_view entryTemplate, std::string_view groupTemplate, std::string_view partTemplate,
                    std::vector<ItemScrollbarLabelsContentData> data, std::function<void(const std::string&)> onSelect);
    // This and the next are SetState with the state filled in, so a change made by either name
    // takes the same path.
    void SelectStateTypeOfActive(const std::string& guid) { SetState(guid, ScrollbarLabels::StateType::Active); }
    void SelectStateTypeOfNone(const std::string& guid) { SetState(guid, ScrollbarLabels::StateType::None); }
    void SetState(const std::string& guid, ScrollbarLabels::StateType state);
    void SetBlockState(const std::string& guid, ScrollbarLabels::BlockStateType state);
    void FocusToItem(const std::string& guid) const;
    void RefreshState();

    std::map<std::string, std::shared_ptr<ItemScrollbarLabelsGroupData>> IdToGroupData;
    // A map holds one record per guid, so guids must differ among the parts: of two records with
    // the same guid, only one can be found here.
    std::map<std::string, std::shared_ptr<ItemScrollbarLabelsPartData>> IdToPartData;
    // Keyed by address, which stays valid while IdToPartData shares the record. Empty the two
    // together, or a new record that gets a reused address could find an old row.
    std::map<const ItemScrollbarLabelsPartData*, Ref<ItemScrollbarRowView>> PartDataToController;

private:
    std::function<void(const std::string&)> _onSelect;
};

class ContentScrollbarLanguagesController final : public ContentScrollbarControllerBase {
public:
    using ContentScrollbarControllerBase::Initialize;
    // Needs a single template, since a language is one row without an entry around it. The
    // callback receives the record's number.
    void Initialize(std::string_view rowTemplate, std::vector<std::shared_ptr<ItemScrollbarLanguagesData>> data,
                    std::function<void(int)> onSelect);
    // Active means Enable on the item scale here, not SelectStateType::Active, so calling this
    // does not light the row.
    void SelectStateTypeOfActive(int id) { SetState(id, ScrollbarLanguages::ItemStateType::Enable); }
    void SelectStateTypeOfNone(int id) { SetState(id, ScrollbarLanguages::ItemStateType::Disable); }
    /// Stores the state; the rows show the records' selection, which only the owner sets.
    void SetState(int id, ScrollbarLanguages::ItemStateType state);
    // Call it after changing a record's SelectStateType, as the record's setter does not reach the
    // row.
    void RefreshState();

    std::map<int, std::shared_ptr<ItemScrollbarLanguagesData>> IdToData;
    std::map<const ItemScrollbarLanguagesData*, Ref<ItemScrollbarRowView>> DataToView;

private:
    std::function<void(int)> _onSelect;
};

// Works like the labels list, but also keeps the entries by key, since a layer has a fold that
// belongs to its entry and not to a record.
class ContentScrollbarLayersController final : public ContentScrollbarControllerBase {
public:
    using ContentScrollbarControllerBase::Initialize;
    void Initialize(std::string_view entryTemplate, std::string_view layerTemplate, std::string_view partTemplate,
                    std::vector<ItemScrollbarLayersData> data, std::function<void(const std::string&)> onSelect);
    void SelectStateTypeOfActive(const std::string& guid) { SetState(guid, ScrollbarLabels::StateType::Active); }
    void SelectStateTypeOfNone(const std::string& guid) { SetState(guid, ScrollbarLabels::StateType::None); }
    void SetState(const std::string& guid, ScrollbarLabels::StateType state);
    void FocusToItem(const std::string& guid) const;
    void RefreshState();

    // Held by value, yet the record and the parts inside are shared pointers, so a state written
    // through this map reaches the owner's records.
    std::map<std::string, ItemScrollbarLayersData> IdToLayerData;
    std::map<std::string, std::shared_ptr<ItemScrollbarLayersPartData>> IdToPartData;
    // A layer's record has the type of a part's, and a layer's row derives from the common row
    // view, so this one map can hold both kinds of row.
    std::map<const ItemScrollbarLayersPartData*, Ref<ItemScrollbarRowView>> DataToController;
    std::map<std::string, Ref<ItemScrollbarEntryView>> Entries;

private:
    std::function<void(const std::string&)> _onSelect;
};

class ContentScrollbarLabels final
    : public Core::ContentVCBase<ContentScrollbarView, ContentScrollbarLabelsController> {
    VRK_COMPONENT(ContentScrollbarLabels, ContentVCBase)
};
class ContentScrollbarLanguages final
    : public Core::ContentVCBase<ContentScrollbarView, ContentScrollbarLanguagesController> {
    VRK_COMPONENT(ContentScrollbarLanguages, ContentVCBase)
};
class ContentScrollbarLayers final
    : public Core::ContentVCBase<ContentScrollbarView, ContentScrollbarLayersController> {
    VRK_COMPONENT(ContentScrollbarLayers, ContentVCBase)
};

template <class TContent>
struct ScrollbarSimpleView {
    Ref<TContent> Content;
    VRK_RECORD(ScrollbarSimpleView, (), Content)
};

// Holds two lists of the same type, one for each shape of the screen. Both need every change of
// state, or the one not in view would be out of date after a turn.
template <class TContent>
struct ScrollbarAutoRotationView {
    Ref<TContent> Landscape;
    Ref<TContent> Portrait;
    VRK_RECORD(ScrollbarAutoRotationView, (), Landscape, Portrait)
};

/// Forwards every operation to its contents, the landscape one first, each of which builds its own rows from the
/// same records.
template <class TView, class TContent>
class ComponentScrollbarController : public Core::ComponentControllerBase<TView> {
public:
    using Core::ComponentControllerBase<TView>::Initialize;

    // The arguments are taken by const reference and deliberately not moved on, because more than
    // one list may need them. With two layouts and three layers, both lists get a vector of three;
    // had the first moved it away, the second would build from what was left.
    template <class... Args>
    void Initialize(const Args&... args) {
        ForEach([&](auto& list) { list.Initialize(args...); });
    }
    // The way to reach operations that have no forwarder here. For example, a step that calls
    // list.SetState(guid, state) runs once per content, with that content's controller.
    template <class F>
    void ForEach(F step) {
        for (const auto& content : ContentsOf<TContent>(this->View())) step(content->Controller());
    }
};

template <class TContent>
using SimpleScrollbarController = ComponentScrollbarController<ScrollbarSimpleView<TContent>, TContent>;

// Adds nothing to the template but a type of its own, which the component class below is built on.
// The other controllers here do the same.
class ComponentScrollbarLabelsSimpleController final : public SimpleScrollbarController<ContentScrollbarLabels> {};
class ComponentScrollbarLanguagesSimpleController final : public SimpleScrollbarController<ContentScrollbarLanguages> {
};
class ComponentScrollbarLayersSimpleController final : public SimpleScrollbarController<ContentScrollbarLayers> {};
class ComponentScrollbarLayersAutoRotationController final
    : public ComponentScrollbarController<ScrollbarAutoRotationView<ContentScrollbarLayers>, ContentScrollbarLayers> {};

class ComponentScrollbarLabelsSimple final
    : public ShapedComponent<ScrollbarSimpleView<ContentScrollbarLabels>, ComponentScrollbarLabelsSimpleController> {
    VRK_COMPONENT(ComponentScrollbarLabelsSimple, ShapedComponent)
};
class ComponentScrollbarLanguagesSimple final : public ShapedComponent<ScrollbarSimpleView<ContentScrollbarLanguages>,
                                                                       ComponentScrollbarLanguagesSimpleController> {
    VRK_COMPONENT(ComponentScrollbarLanguagesSimple, ShapedComponent)
};
class ComponentScrollbarLayersSimple final
    : public ShapedComponent<ScrollbarSimpleView<ContentScrollbarLayers>, ComponentScrollbarLayersSimpleController> {
    VRK_COMPONENT(ComponentScrollbarLayersSimple, ShapedComponent)
};
// The only component here with two layouts; labels and languages have the simple form alone.
class ComponentScrollbarLayersAutoRotation final
    : public ShapedComponent<ScrollbarAutoRotationView<ContentScrollbarLayers>,
                             ComponentScrollbarLayersAutoRotationController> {
    VRK_COMPONENT(ComponentScrollbarLayersAutoRotation, ShapedComponent)
};

} // namespace VRK::Module::Engine
