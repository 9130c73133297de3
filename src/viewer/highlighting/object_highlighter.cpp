/*
 * Lays a highlight over a model part and keeps it in step with the pointer and with the part's row
 * in the label list. SetColor creates the materials, and until it has run the opacity and outline
 * calls have nothing to act on. Hovering fades the overlay directly, whereas a click goes through
 * the row's toggle, whose change handler sets the overlay and tells the listeners of
 * SelectModelPart. A click is pieced together from OnMouseDown, which records the press, and
 * OnMouseClick, which checks it, before OnMouseUp forgets it.
 */
#include "viewer/highlighting/object_highlighter.h"

#include "core/services/device_info.h"
#include "core/util/find_component_extension.h"
#include "core/util/mesh_extension.h"
#include "platform/input/input.h"
#include "platform/render/shader.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/events/event_system.h"
#include "ui/texts/click_text_event.h"
#include "viewer/labels/label_data.h"

namespace VRK {

namespace {

constexpr char ShaderName[] = "Highlight/XRay";
constexpr char ShaderPropertyZTestOverlay[] = "_ZTestOverlay";
constexpr char ShaderPropertyHighlightColor[] = "_HighlightColor";
constexpr char ShaderPropertyXRAyColor[] = "_XRAyColor";
constexpr char ShaderPropertyZTestXRay[] = "_ZTestXRay";

constexpr float HighlightOpacity = 0.8f;
constexpr Seconds SpeechDelay{1};
constexpr float LongestTap = 0.4f;

struct PartEvents {
    Event<bool, Ref<ObjectHighlighter>> SelectModelPart;
};

/// In pixels. A press that moves further turns the camera.
float MouseClickDistance() {
    // The limit goes by device and not by kind of pointer: 10 pixels on a mobile one, half a pixel
    // elsewhere, where the mouse must all but stand still.
    return DeviceInfo::IsMobile() ? 10 : 0.5f;
}

std::size_t TouchCount() {
    return Service<Input>().Touches().size();
}

bool IsPointerOverUi() {
    return Service<EventSystem>().IsPointerOverUi();
}

bool TakesHighlight(const std::shared_ptr<Material>& material) {
    // An empty material slot counts as not taking the colour.
    return material && material->GetShader().properties.contains(ShaderPropertyHighlightColor);
}

} // namespace

VRK_REGISTER_COMPONENT(ObjectHighlighter);

Event<bool, Ref<ObjectHighlighter>>& ObjectHighlighter::SelectModelPart() {
    return Service<PartEvents>().SelectModelPart;
}

Event<std::string, Ref<SceneObject>>& ObjectHighlighter::ttsAction() {
    return Views::ClickTextEvent::onClick();
}

void ObjectHighlighter::SetColor(Color color) {
    _color = color;
    const Ref<Renderer> renderer = Object().Find<Renderer>();
    if (!renderer) return;

    // The materials are made once. A later call finds the list filled and just recolours it.
    if (_highlightMaterials.empty()) {
        const Ref<MeshRenderer> rigid = renderer.As<MeshRenderer>();
        // A mesh of several submeshes is split into pieces, each with a highlight of its own, and
        // the renderer of the whole is switched off so that the part is not drawn twice. Any other
        // renderer takes the highlight as it is.
        if (rigid && rigid->GetMesh() && rigid->GetMesh()->SubMeshCount() > 1) {
            for (const auto& piece : MeshExtension::ExtractSubMeshes(Object())) {
                AddHighlightMaterial(*piece->Get<Renderer>());
            }
            renderer->SetEnabled(false);
        } else {
            AddHighlightMaterial(*renderer);
        }
    }
    for (const auto& material : _highlightMaterials) material->Set(ShaderPropertyXRAyColor, color);
    // Lays the new colour on the tinted materials at alpha 0, so recolouring a part that is lit
    // also clears it.
    SetOpacity(0);
}

std::shared_ptr<Material> AddHighlightMaterial(Renderer& renderer, Materials& tinted) {
    Materials materials = renderer.OwnMaterials();
    auto highlight = std::make_shared<Material>(ShaderName);
    // Where the part's own shader can lay the colour on, the mesh need not be drawn twice.
    if (!materials.empty() && std::ranges::all_of(materials, TakesHighlight)) {
        std::ranges::copy(materials, std::back_inserter(tinted));
        // The highlight is still added, because the outline is drawn with it, but its overlay now
        // fails every depth test. A part with two such materials of its own ends up with three
        // tinted ones, any other part with one per renderer.
        highlight->Set(ShaderPropertyZTestOverlay, Comparison::Never);
    }
    tinted.push_back(highlight);
    materials.push_back(highlight);
    renderer.SetOwnMaterials(std::move(materials));
    return highlight;
}

void ObjectHighlighter::AddHighlightMaterial(Renderer& renderer) {
    _highlightMaterials.push_back(VRK::AddHighlightMaterial(renderer, _tintedMaterials));
}

void ObjectHighlighter::SetToggle(const Ref<Toggle>& toggle) {
    _toggle = toggle;
    toggle->ValueChanged.Add(this, &ObjectHighlighter::OnToggleChanged);
}

void ObjectHighlighter::OnToggleChanged(bool isOn) {
    SetHighlightColor(isOn);
    SelectModelPart().Fire(isOn, this);
}

void ObjectHighlighter::ClickToggle() {
    if (!_toggle) return;
    // The change runs OnToggleChanged, which fades the overlay and fires SelectModelPart, so
    // neither is done here.
    _toggle->SetOn(!_toggle->IsOn());
    if (!_toggle->IsOn()) SetOutline(false);
}

void ObjectHighlighter::SetHighlightColor(bool isHighlighted) {
    // Starts from the present opacity, so a fade that is turned round at 0.5 goes back from 0.5
    // without a jump.
    TweenValue(this, _opacity, isHighlighted ? HighlightOpacity : 0, _highlightSpeed, &ObjectHighlighter::SetOpacity)
        .SetEase(Ease::OutExpo);
}

void ObjectHighlighter::OnHighlightMaterial() {
    // A fade still under way would go on to overwrite the opacity set here.
    KillTweens(this);
    SetOpacity(HighlightOpacity);
}

void ObjectHighlighter::OffHighlightMaterial(bool findMaterials) {
    KillTweens(this);
    SetOpacity(0);
    if (!findMaterials) return;

    // A copy's own lists are empty, so SetOpacity reached nothing. Its materials are recognised by
    // their shader's colour property instead, on hidden children as well.
    for (const Ref<Renderer>& renderer : Object().FindAllInChildren<Renderer>(Inactive::Include)) {
        for (const auto& material : renderer->OwnMaterials()) {
            if (TakesHighlight(material)) material->Set(ShaderPropertyHighlightColor, _color.WithAlpha(0));
        }
    }
}

void ObjectHighlighter::SetOpacity(float opacity) {
    _opacity = opacity;
    for (const auto& material : _tintedMaterials) {
        material->Set(ShaderPropertyHighlightColor, _color.WithAlpha(opacity));
    }
}

void ObjectHighlighter::SetOutline(bool isActive) {
    for (const auto& material : _highlightMaterials) {
        // Always lets the part show through whatever covers it, and Never draws no outline at all.
        material->Set(ShaderPropertyZTestXRay, isActive ? Comparison::Always : Comparison::Never);
    }
}

bool ObjectHighlighter::OutlineIsEnabled() const {
    // SetOutline gives all of them the same value, so the first can answer for the rest.
    return !_highlightMaterials.empty() &&
           _highlightMaterials.front()->GetInt(ShaderPropertyZTestXRay) == static_cast<int>(Comparison::Always);
}

void ObjectHighlighter::HighlightLabel(bool value) const {
    for (const auto& label : FindComponentExtension::GetAllInSceneOnLayer<Views::LabelData>(Object())) {
        if (label->IsLabelOf(*this)) return label->EnableHighlight(value);
    }
}

void ObjectHighlighter::TTS() const {
    const Ref<Label> name = _toggle ? _toggle->Object().FindInChildren<Label>(Inactive::Include) : nullptr;
    if (interactable && name) ttsAction().Fire(name->PlainText(), Object());
}

void ObjectHighlighter::SetPointedAt(bool isPointedAt) {
    // Comes before the early return, so that a waiting speech is dropped even when the state does
    // not change.
    if (!isPointedAt) _waitTTS.Stop();
    if (std::exchange(_isPointedAt, isPointedAt) == isPointedAt) return;

    // While the row is on, the overlay belongs to it and must stay when the pointer leaves.
    if (!_toggle || !_toggle->IsOn()) SetHighlightColor(isPointedAt);
    HighlightLabel(isPointedAt);
}

void ObjectHighlighter::OnMouseEnter() {
    if (!interactable || _isPointedAt || IsPointerOverUi() || TouchCount() > 0) return;
    if (_lastTouch == Service<Input>().MousePosition()) return;

    _waitTTS = Defer(this, SpeechDelay, &ObjectHighlighter::TTS);
    SetPointedAt(true);
}

void ObjectHighlighter::OnMouseExit() {
    if (TouchCount() == 0) SetPointedAt(false);
}

void ObjectHighlighter::OnMouseDown() {
    if (!interactable || IsPointerOverUi() || TouchCount() > 1) return;

    _press = Press{Service<Input>().MousePosition()};
    // A mouse press keeps no time, so the limit on a tap does not apply to it: held for half a
    // second, a mouse still clicks and a finger does not.
    if (TouchCount() == 0) return;
    _press->time = Time::Now();
    SetPointedAt(true);
}

void ObjectHighlighter::OnMouseClick() {
    if (!_press || !interactable || IsPointerOverUi() || TouchCount() > 1) return;
    if (glm::distance(_press->position, Service<Input>().MousePosition()) > MouseClickDistance()) return;
    if (_press->time && Time::Now() - *_press->time > LongestTap) return;

    ClickToggle();
    // The name is spoken at once, so the speech still waiting from the hover would repeat it.
    _waitTTS.Stop();
    TTS();
}

void ObjectHighlighter::OnMouseUp() {
    // Wherever the finger lifts: one that turns the model seldom ends on the part where it began.
    if (_press && _press->time) SetPointedAt(false);
    _press.reset();
}

void ObjectHighlighter::OnLateUpdate() {
    if (TouchCount() > 0) _lastTouch = Service<Input>().MousePosition();
}

} // namespace VRK
