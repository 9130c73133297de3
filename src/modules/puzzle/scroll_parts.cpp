#include "modules/puzzle/scroll_parts.h"

#include "modules/framework/utilities/utilities.h"
#include "modules/puzzle/part.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/random.h"
#include "platform/text/unicode.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layout/layout_queue.h"
#include "ui/texts/click_text_event.h"

namespace VRK::Puzzle {

VRK_REGISTER_COMPONENT(ComponentScrollItemView);
VRK_REGISTER_COMPONENT(ComponentViewPart);
VRK_REGISTER_COMPONENT(InterfaceDraft, "Puzzle.InterfaceDraft");

void InterfaceDraft::OnLateUpdate() {
    if (const auto camera = Object().Find<Camera>()) camera->SetMoving(Leader && Leader->IsMoving());
}

namespace Data = Constants::Data;
namespace Utilities = Module::Core::Utilities;

// Tiles

void ComponentScrollItemBase::SetActive(bool isActive) const {
    if (Object().IsActiveSelf() != isActive) Object().SetActive(isActive);
}

namespace {

struct FontSizeHook {
    Module::Core::EventAction<Ref<Label>> event;
};

} // namespace

Module::Core::EventAction<Ref<Label>>& ComponentScrollItemView::OnInitializeChangeFontSize() {
    return Service<FontSizeHook>().event;
}

void ComponentScrollItemView::Localize(const SystemTranslations& translations) {
    if (LoadingText) LoadingText->SetText(Module::Kit::TextOf(translations, "Puzzle.Common.Calculating"));
    if (const auto hint = Object().FindInChildren<Views::SelectableButtonTextEvent>(Inactive::Include))
        hint->DisplayText = Module::Kit::TextOf(translations, "Puzzle.Button.Hint");
}

void ComponentScrollItemView::Initialize(bool isHorizontal, const std::string& name, std::function<void()> dragOut) {
    _isHorizontal = isHorizontal;
    Service<LayoutQueue>().Flush();
    _dragItemEvent = std::move(dragOut);
    if (TitleText) {
        TitleText->SetText(name);
        OnInitializeChangeFontSize().Invoke(TitleText);
    }
    // A long name, or a name at a large text size, makes its tile taller, in a column of tiles and in a row. A row of
    // tiles widens a tile to its name on one line, as far as most of the list's view: wider, a tile would reach past
    // the view and hide the hint in its corner there. A longer name takes two lines, and only a word too long for that
    // shrinks.
    if (TitleText && TitleContent && TitleLayoutElement) {
        if (const auto list = ScrollRect(); isHorizontal && list) {
            const float room = list->Object().Find<RectTransform>()->LocalRect().width * 0.8f;
            TitleLayoutElement->SetMinWidth(std::min(TitleText->PreferredWidth(), room));
        }
        Service<LayoutQueue>().Flush();
        const float height = TitleContent->LocalRect().height;
        if (TitleText->PreferredHeight() > height) {
            TitleLayoutElement->SetPreferredHeight(TitleText->PreferredHeight() +
                                                   std::abs(TitleContent->SizeDelta().y) + 1);
        }
    }
    SetLoadingActive(true);
}

void ComponentScrollItemView::SetLoadingActive(bool isActive) const {
    if (LoadingContent && LoadingContent->IsActiveSelf() != isActive) LoadingContent->SetActive(isActive);
}

void ComponentScrollItemView::SetHeightContent(float value) const {
    if (PartLayoutElement) PartLayoutElement->SetPreferredHeight(value);
}

void ComponentScrollItemView::SetWidthContent(float value) const {
    if (PartLayoutElement) PartLayoutElement->SetPreferredWidth(value);
}

void ComponentScrollItemView::OnDragAcross(const PointerEvent&) {
    // Deactivates the tile, so that it is raised once.
    if (_dragItemEvent) _dragItemEvent();
}

void ComponentScrollItemView::OnPointerClick(const PointerEvent& event) {
    // A click also follows a drag that scrolled the list; the distance tells it from a second tap.
    if (!_isTaped) {
        _tapPoint = event.position;
        _isTaped = true;
        _tapWait = Defer(this, RealSeconds{Data::DoubleTapWindow.Seconds()}, [this] { _isTaped = false; });
        return;
    }
    if (glm::distance(_tapPoint, event.position) >= Data::DoubleTapReach) return;
    for (const auto& view : Object().GetScene().Top().FindAllInChildren<ComponentViewPart>(Inactive::Include)) {
        view->ShowPart(Object());
        break;
    }
    _isTaped = false;
    _tapWait.Stop();
}

// The enlarged view

void ComponentViewPart::OnCreated() {
    if (_closeButton) _closeButton->Clicked.Add(this, &ComponentViewPart::Close);
    Close();
}

void ComponentViewPart::ShowPart(const SceneObject& tile) {
    if (_part) _part->Destroy();
    if (!_container) return;
    const auto source = tile.Find<ComponentScrollItemView>();
    const float before =
        source && source->PartContent ? Utilities::Math::Min(source->PartContent->LocalRect().Size()) : 0;
    _part = Instantiate(tile, _container);
    _part->SetActive(true);
    Object().SetActive(true);
    if (const auto button = _part->FindInChildren<Button>(Inactive::Include)) button->Object().SetActive(false);
    Ref<RectTransform> content;
    if (const auto item = _part->Find<ComponentScrollItemView>()) {
        content = item->PartContent;
        // The tile's part area was made square to the tile's width; in the card it takes all the room below the name.
        if (item->PartLayoutElement) {
            item->PartLayoutElement->SetPreferredWidth(std::nullopt);
            item->PartLayoutElement->SetPreferredHeight(std::nullopt);
        }
        item->Destroy();
    }
    _part->GetOrAdd<LayoutElement>()->SetGrow(1);
    if (const auto handler = _part->FindInChildren<ModelPuzzlePartHandler>(Inactive::Include)) handler->Destroy();
    // The view covers the list without testing depth: the copy of the part comes after it, or the card would hide it.
    if (const auto cover = Object().Find<Canvas>()) {
        for (const auto& renderer : _part->FindAllInChildren<Renderer>(Inactive::Include))
            renderer->SetSortingOrder(cover->SortingOrder() + 1);
    }
    // The copy fills the bigger card, and its part grows with it.
    Service<LayoutQueue>().Flush();
    const float after = content ? Utilities::Math::Min(content->LocalRect().Size()) : 0;
    if (content && before > 0 && after > 0) {
        for (const Ref<SceneObject>& part : content->Object().Children()) {
            const Vector3 offset = part->LocalPosition();
            part->SetLocalScale(part->LocalScale() * (after / before));
            part->SetLocalPosition(offset * (after / before));
        }
    }
}

void ComponentViewPart::Close() {
    if (_part) _part->Destroy();
    _part = nullptr;
    Object().SetActive(false);
}

namespace Components::ScrollParts {

// The quiz has a list of the same names.
VRK_REGISTER_COMPONENT(ComponentScrollParts, "Puzzle.ComponentScrollParts");

namespace Content {

VRK_REGISTER_COMPONENT(ContentScrollParts, "Puzzle.ContentScrollParts");

std::vector<PartRef> SortAlphabetically(std::vector<PartRef> records, const std::function<int()>& draw) {
    // The draw decides only between equal names: run into the name, its digits would put "Rib 10" before or after
    // "Rib 1" by chance, and "Lip lower" before "Lip".
    std::vector<std::pair<int, PartRef>> keyed;
    for (PartRef& record : records) keyed.emplace_back(draw(), std::move(record));
    const NameOrder order;
    std::ranges::stable_sort(keyed, [&](const auto& a, const auto& b) {
        const int byName = order.Compare(a.second->ModelName, b.second->ModelName);
        return byName != 0 ? byName < 0 : a.first < b.first;
    });
    std::vector<PartRef> sorted;
    for (auto& [key, record] : keyed) sorted.push_back(std::move(record));
    return sorted;
}

void ContentScrollPartsController::Localize(const SystemTranslations& translations) {
    _systemTranslations = translations;
    if (View().ModelPartsText)
        View().ModelPartsText->SetText(Module::Kit::TextOf(translations, "Puzzle.Common.ModelParts"));
}

void ContentScrollPartsController::Initialize(const std::vector<PartRef>& records, const DragOut& dragOut) {
    Dispose();
    const auto& view = View();
    const Ref<SceneObject> tileTemplate =
        Module::Core::Utilities::Resources::GetSceneObject(Constants::Templates::PATH_TEMPLATE_SCROLL_ITEM_VIEW);
    if (!tileTemplate || !view.ScrollContent) return;
    const bool isHorizontal = view.ScrollRect && view.ScrollRect->Scrolls(Dimension::Horizontal) &&
                              !view.ScrollRect->Scrolls(Dimension::Vertical);
    auto& models = GameElements::ModelManager::Instance().Puzzle;
    const auto draw = [] { return Random::Range(1000, 99999); }; // 1000 to 99998

    for (const PartRef& record : SortAlphabetically(records, draw)) {
        ModelPuzzlePartController* part = models.GetPartController(record.get());
        if (!part) continue;
        const Ref<SceneObject> made = Instantiate(*tileTemplate, Ref<SceneObject>(&view.ScrollContent->Object()));
        made->SetLocalScale(Vector3{1});
        made->SetLocalPosition({});
        const auto tile = made->Find<ComponentScrollItemView>();
        if (!tile) continue;
        tile->Localize(_systemTranslations);
        ComponentScrollItemView* own = tile.Get();
        tile->Initialize(isHorizontal, record->ModelName, [dragOut, record, own] {
            if (dragOut) dragOut(record);
            own->SetActive(false);
        });
        part->ConnectScrollItem(tile, true);
        part->MoveToScrollItemAndRecalculatePart();
        _subDataToController.emplace_back(record, tile);
    }
}

void ContentScrollPartsController::SetResult(int correct, int total) const {
    if (View().ResultText) View().ResultText->SetText(fmt::format("{}/{}", correct, total));
}

void ContentScrollPartsController::Dispose() {
    _subDataToController.clear();
    if (!View().ScrollContent) return;
    const auto children = View().ScrollContent->Object().Children();
    for (auto each = children.rbegin(); each != children.rend(); ++each) (*each)->Destroy();
}

void ContentScrollPartsController::RecalculateParts() const {
    auto& models = GameElements::ModelManager::Instance().Puzzle;
    for (const auto& [record, tile] : _subDataToController) {
        ModelPuzzlePartController* part = models.GetPartController(record.get());
        if (!part) continue;
        if (part->IsPlaced()) {
            if (tile) tile->SetActive(false);
            continue;
        }
        // A part that the pointer holds stays in its hold, and its tile in this layout waits for it hidden, as the one
        // that it left does: shown, the tile would stand empty, and stay so once the part is put at its place.
        const bool isHeld = part->ScrollItem() && !part->IsInItsTile();
        part->ConnectScrollItem(tile, false);
        if (isHeld) {
            if (tile) tile->SetActive(false);
            continue;
        }
        part->MoveToScrollItemAndRecalculatePart();
    }
}

} // namespace Content

void ComponentScrollPartsController::Localize(const SystemTranslations& translations) const {
    Both([&](Content::ContentScrollPartsController& content) { content.Localize(translations); });
}

void ComponentScrollPartsController::Initialize(const std::vector<PartRef>& records,
                                                const Content::ContentScrollPartsController::DragOut& dragOut) {
    Both([&](Content::ContentScrollPartsController& content) { content.Initialize(records, dragOut); });
}

void ComponentScrollPartsController::SetResult(int correct, int total) const {
    Both([&](const Content::ContentScrollPartsController& content) { content.SetResult(correct, total); });
}

void ComponentScrollPartsController::Dispose() const {
    Both([](Content::ContentScrollPartsController& content) { content.Dispose(); });
}

void ComponentScrollParts::ShowLayout(bool isLandscape) {
    _isLandscape = isLandscape;
    const auto& shown = isLandscape ? View().Landscape : View().Portrait;
    const auto& hidden = isLandscape ? View().Portrait : View().Landscape;
    if (hidden) hidden->HideComponent();
    if (shown) {
        shown->ShowComponent();
        shown->Controller().RecalculateParts();
    }
}

} // namespace Components::ScrollParts

} // namespace VRK::Puzzle
