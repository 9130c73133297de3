#pragma once

#include <map>

#include "modules/framework/core/event_action.h"
#include "modules/framework/model/model_controller_base.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/fwd.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/label.h"
#include "ui/widgets/canvas_group_utilities.h"

/// Helpers that the module scenes share. None keeps state.
namespace VRK::Module::Core::Utilities {

namespace Camera {

/// The parts of the screen that a panel takes from the 3D view: a strip at the side, at the bottom or top, or both.
enum class RecalculateTypes { OutsideContentHor = 0, OutsideContentVer = 1, OutsideContentHorAndVer = 2 };

/// The "CameraPosition" object that a model's bundle may carry, on an active object of the loaded scenes; empty when
/// there is none.
Ref<SceneObject> FindCameraPosition();
/// The camera draws on the whole screen again.
void ResetViewPort(VRK::Camera& camera);
/// The camera draws only on what the panel `content` leaves of the screen, on the side away from its pivot.
void RecalculateViewPort(VRK::Camera& camera, const RectTransform& content, RecalculateTypes type);

} // namespace Camera

namespace Component {

/// Shown: mostly opaque, interactable and taking the pointer.
bool IsActiveCanvasGroup(const Ref<CanvasGroup>& group);
using Module::Utilities::Component::SetActiveCanvasGroup;
/// Sets the text of a label that a view may lack.
void SetText(const Ref<Label>& label, const std::string& text);

} // namespace Component

namespace Material {

/// Gives the renderers on and below the object the application's own materials, as the viewer does.
void ReplaceMaterials(const SceneObject& object);

} // namespace Material

namespace Math {

inline float Min(Vector2 v) {
    return std::min(v.x, v.y);
}
inline float Max(Vector2 v) {
    return std::max(v.x, v.y);
}
inline float Min(Vector3 v) {
    return std::min({v.x, v.y, v.z});
}
inline float Max(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}
inline int Min(Vector2Int v) {
    return std::min(v.x, v.y);
}
inline int Max(Vector2Int v) {
    return std::max(v.x, v.y);
}

} // namespace Math

namespace Resources {

/// A template of the application's own, by its name under resources/templates; empty when there is none.
Ref<SceneObject> GetSceneObject(std::string_view fullPath);
inline Ref<SceneObject> GetSceneObject(std::string_view assetPath, std::string_view assetName) {
    return GetSceneObject(std::string(assetPath) + std::string(assetName));
}

} // namespace Resources

namespace Text {

/// Which divided sizes are cut to a whole one. The quiz and the puzzle cut those of plain texts, whose sizes are whole
/// by their nature; the classification cuts every size that was whole, whatever the text, and keeps the others.
enum class WholeSizes { OfPlainTexts, WhereTheyWere };

/// Divides every text under `top`, shown or not, by the modules' font-size divisor. Nothing for a divisor of 1, or of 0
/// and below. Texts made later keep their templates' sizes.
void ChangeFontSize(const SceneObject& top, float divisor, WholeSizes whole);

/// The same, plain texts to a whole size, and has `hook`, which is raised with the label of each list entry made
/// later, do the same to those. The hook is cleared first, so that no divisor of an earlier run stays on it; its
/// handler dies with `owner`.
void ChangeFontSize(const SceneObject& top, float divisor, EventAction<Ref<Label>>& hook, Owner& owner);

} // namespace Text

namespace Transform {

using Model::Words;

/// For each layer (a child of each source) its words, and then those of each of its own children. Nothing deeper.
std::vector<std::pair<Ref<SceneObject>, Words>> GetModifiedPartLabelsFromSceneObjects(
    const std::vector<Ref<SceneObject>>& sources);
inline Words GetModifiedLabels(std::string_view value) {
    return Model::ModelControllerBase::GetModifiedLabels(value);
}
void GetSubPartLabelsFromTransform(const SceneObject& layer, std::vector<std::pair<Ref<SceneObject>, Words>>& result);

} // namespace Transform

} // namespace VRK::Module::Core::Utilities

namespace VRK::Module::Core::StringExtension {

/// The text without bold markup, also in its escaped form, as it is to be spoken.
std::string RemoveRichText(std::string_view source);

} // namespace VRK::Module::Core::StringExtension
