/*
 * Holds the working part of the shared module helpers: fitting the camera beside a panel, finding
 * templates, collecting the words of model parts, scaling fonts and stripping bold markup. The
 * helpers are mostly independent, but RecalculateViewPort starts with ResetViewPort, and the
 * ChangeFontSize that takes a hook ends in the one that does not. The world and the templates are
 * fetched through Service on each call, so those services have to be up by then.
 */
#include "modules/framework/utilities/utilities.h"

#include "platform/base/strings.h"
#include "platform/scene/world.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/text/label.h"
#include "viewer/materials/manager_materials.h"

namespace VRK::Module::Core::Utilities {

Ref<SceneObject> Camera::FindCameraPosition() {
    // The first match in scene order wins; the search does not look for a second.
    for (const Ref<Scene>& scene : Service<World>().Scenes()) {
        for (const auto& object : scene->Top().Subtree(Inactive::Skip)) {
            if (object->Name() == "CameraPosition") return object;
        }
    }
    return nullptr;
}

void Camera::ResetViewPort(VRK::Camera& camera) {
    camera.SetViewport({0, 0, 1, 1});
}

void Camera::RecalculateViewPort(VRK::Camera& camera, const RectTransform& content, RecalculateTypes type) {
    // The panel's share is measured through this camera below, so a viewport narrowed by an
    // earlier call must be undone first.
    ResetViewPort(camera);
    const auto canvas = content.Object().FindInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The size is in canvas units; the scale factor turns it into pixels. Without a canvas above
    // the panel it is taken as pixels already.
    const Vector2 size = content.SizeDelta() * scale;
    const Vector3 share = camera.ScreenToViewportPoint({size.x, size.y, 0});
    const Vector2 pivot = content.Pivot();

    Rect area{0, 0, 1, 1};
    // A panel 480 pixels wide on a 1920 pixel screen has a share of 0.25, which leaves a width of
    // 0.75. With its pivot at 0 the view starts at 0.25, with the pivot at 1 it starts at 0.
    if (type != RecalculateTypes::OutsideContentVer) {
        area.x = share.x - share.x * pivot.x;
        area.width = 1 - share.x;
    }
    if (type != RecalculateTypes::OutsideContentHor) {
        area.y = share.y - share.y * pivot.y;
        area.height = 1 - share.y;
    }
    camera.SetViewport(area);
}

bool Component::IsActiveCanvasGroup(const Ref<CanvasGroup>& group) {
    return group && group->Alpha() > 0.1f && group->IsInteractable() && group->BlocksPointer();
}

void Material::ReplaceMaterials(const SceneObject& object) {
    if (const auto materials = ManagerMaterials::Instance()) materials->ReplaceMaterials(object);
}

void Component::SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

Ref<SceneObject> Resources::GetSceneObject(std::string_view fullPath) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name. "Panels/Popup" gives "Popup".
    const std::string name(fullPath.substr(fullPath.rfind('/') + 1));
    const auto names = Service<Templates>().TemplateNames();
    // Asked first, so that an unknown name ends in an empty reference and does not reach Get.
    if (std::ranges::find(names, name) == names.end()) return nullptr;
    // This is the very object that Get returns, not a copy, so callers should instantiate it
    // before changing it.
    return const_cast<SceneObject&>(Service<Templates>().Get(name));
}

std::vector<std::pair<Ref<SceneObject>, Transform::Words>> Transform::GetModifiedPartLabelsFromSceneObjects(
    const std::vector<Ref<SceneObject>>& sources) {
    std::vector<std::pair<Ref<SceneObject>, Words>> result;
    for (const Ref<SceneObject>& source : sources) {
        if (!source) continue;
        for (const Ref<SceneObject>& layer : source->Children()) {
            // The order is depth first: layers A, with children a1 and a2, and B come out as A,
            // a1, a2, B.
            result.emplace_back(layer, GetModifiedLabels(layer->Name()));
            GetSubPartLabelsFromTransform(*layer, result);
        }
    }
    return result;
}

void Transform::GetSubPartLabelsFromTransform(const SceneObject& layer,
                                              std::vector<std::pair<Ref<SceneObject>, Words>>& result) {
    for (const Ref<SceneObject>& child : layer.Children()) result.emplace_back(child, GetModifiedLabels(child->Name()));
}

namespace Text {

namespace {

bool IsScaling(float divisor) {
    // NaN fails the first comparison, so it counts as no scaling as well.
    return divisor > 0 && divisor != 1;
}

} // namespace

// Starts from the present sizes, so a second call divides again: 24 by 2 gives 12, and then 6.
void ChangeFontSize(const SceneObject& top, float divisor, WholeSizes whole) {
    if (!IsScaling(divisor)) return;
    for (const auto& label : top.FindAllInChildren<Label>(Inactive::Include)) {
        const float size = label->FontSize();
        // For a divisor of 2, a size of 25 that is to be whole becomes 12, while 12.5 under
        // WhereTheyWere becomes 6.25.
        const bool isWhole = whole == WholeSizes::OfPlainTexts ? dynamic_cast<PlainLabel*>(label.Get()) != nullptr
                                                               : std::trunc(size) == size;
        label->SetFontSize(isWhole ? std::trunc(size / divisor) : size / divisor);
    }
}

void ChangeFontSize(const SceneObject& top, float divisor, EventAction<Ref<Label>>& hook, Owner& owner) {
    // Comes before the check of the divisor, so that a run without scaling also drops the earlier
    // handler.
    hook.Clear();
    if (!IsScaling(divisor)) return;
    hook.AddListener(&owner, [divisor](const Ref<Label>& label) {
        if (label) label->SetFontSize(std::trunc(label->FontSize() / divisor));
    });
    ChangeFontSize(top, divisor, WholeSizes::OfPlainTexts);
}

} // namespace Text

} // namespace VRK::Module::Core::Utilities

namespace VRK::Module::Core::StringExtension {

std::string RemoveRichText(std::string_view source) {
    std::string text(source);
    // Only the bold markers go; the text between them and other tags stay, so "<b>Sun</b>" becomes
    // "Sun".
    for (const std::string_view marker : {"<b>", "</b>", "&lt;b&gt;", "&lt;/b&gt;"})
        text = ReplaceAll(text, marker, "");
    return text;
}

} // namespace VRK::Module::Core::StringExtension
