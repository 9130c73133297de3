/*
 * Keeps a shader together with property values, keywords and a queue, and reads them from a scene.
 * Getters go through Find, which tries the material's own values and then the shader's defaults.
 * The setters for these compare first and raise the revision only on a difference, so an unchanged
 * number means an unchanged look. SetRenderMode and the scene reader work through the same
 * setters.
 */
#include "platform/render/material.h"

#include "platform/render/shader.h"
#include "platform/serial/record.h"

namespace VRK {

VRK_ENUM(RenderMode, Opaque, Cutout, Fade, Transparent)

namespace {

template <class T>
T ValueOr(const MaterialValue* value, T fallback) {
    // get_if accepts a null pointer, so a missing property and one of another type both end in the
    // fallback.
    const T* found = std::get_if<T>(value);
    return found ? *found : fallback;
}

const Shader& ShaderOrStandard(std::string_view name) {
    const Shader* shader = Shader::Find(name);
    return shader ? *shader : Shader::Get(Material::StandardShader);
}

} // namespace

Material::Material(std::string_view shaderName) : _shaderName(shaderName), _shader(&ShaderOrStandard(shaderName)) {}

void Material::SetShader(std::string_view name) {
    if (name == _shaderName) return;

    _shader = &ShaderOrStandard(name);
    _shaderName = name;
    ++_revision;
}

const MaterialValue* Material::Find(std::string_view property) const {
    for (const MaterialProperties* properties : {&_properties, &_shader->properties}) {
        if (const auto found = properties->find(property); found != properties->end()) return &found->second;
    }
    return nullptr;
}

float Material::GetFloat(std::string_view property) const {
    return ValueOr(Find(property), 0.0f);
}

Color Material::GetColor(std::string_view property) const {
    return ValueOr(Find(property), Color::Clear);
}

Vector4 Material::GetVector(std::string_view property) const {
    return ValueOr(Find(property), Vector4());
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return ValueOr<std::shared_ptr<Texture>>(Find(property), nullptr);
}

void Material::Set(std::string_view property, MaterialValue value) {
    if (const auto found = _properties.find(property); found != _properties.end() && found->second == value) return;

    _properties.insert_or_assign(std::string(property), std::move(value));
    ++_revision;
}

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    if (isOn == HasKeyword(keyword)) return;

    if (isOn) {
        _keywords.emplace(keyword);
    } else {
        // The check above has shown that the keyword is present, so find cannot return the end,
        // which erase must not be given.
        _keywords.erase(_keywords.find(keyword));
    }
    ++_revision;
}

int Material::Queue() const {
    return _queue.value_or(_shader->queue);
}

void Material::SetQueue(std::optional<int> queue) {
    if (std::exchange(_queue, queue) != queue) ++_revision;
}

void Material::SetRenderMode(RenderMode mode) {
    const bool isBlended = mode == RenderMode::Fade || mode == RenderMode::Transparent;
    Set("_Mode", mode);
    // With alpha 0.25, both blended modes keep 0.75 of what lies behind. Fade also scales the new
    // colour by 0.25, while Transparent adds it whole and so needs it already multiplied by alpha.
    Set("_SrcBlend", mode == RenderMode::Fade ? BlendFactor::SrcAlpha : BlendFactor::One);
    Set("_DstBlend", isBlended ? BlendFactor::OneMinusSrcAlpha : BlendFactor::Zero);
    Set("_ZWrite", !isBlended);
    SetKeyword("_ALPHATEST_ON", mode == RenderMode::Cutout);
    SetKeyword("_ALPHABLEND_ON", mode == RenderMode::Fade);
    SetKeyword("_ALPHAPREMULTIPLY_ON", mode == RenderMode::Transparent);
    // Opaque drops the material's own queue, so that the shader's applies again.
    SetQueue(mode == RenderMode::Opaque ? std::nullopt
                                        : std::optional(isBlended ? RenderQueue::Transparent : RenderQueue::Cutout));
}

void Read(const Value& value, MaterialValue& out, const Reader& reader) {
    // The form of the value decides its type: a list is a vector, null or a picture's path a
    // texture, "#FFC857" a colour, and the rest has to be a number.
    if (value.IsList()) return Read(value, out.emplace<Vector4>(), reader);
    if (value.IsNull() || value.AsText().ends_with(".png") || value.AsText().ends_with(".jpg")) {
        return Read(value, out.emplace<std::shared_ptr<Texture>>(), reader);
    }
    if (value.AsText().starts_with('#')) return Read(value, out.emplace<Color>(), reader);
    Read(value, out.emplace<float>(), reader);
}

void Read(const Value& value, std::shared_ptr<Material>& out, const Reader&) {
    if (value.IsNull()) return out.reset();

    out = std::make_shared<Material>();
    if (const Value* shader = value.Find("shader")) {
        // SetShader would accept an unknown name and draw with the standard shader, so a scene's
        // mistake has to be caught here.
        if (!Shader::Find(shader->AsText())) shader->Fail("there is no such shader");
        out->SetShader(shader->AsText());
    }
    // Shader and mode come before the other keys, wherever the scene lists them. The shader
    // decides which properties exist, and single keys can then override the mode: with `mode:
    // Fade, queue: 3100` the queue ends at 3100, not 3000.
    if (const Value* mode = value.Find("mode")) out->SetRenderMode(Decode<RenderMode>(*mode));

    for (const auto& [key, item] : value.Entries()) {
        if (key == "name") {
            out->SetName(item.AsText());
        } else if (key == "queue") {
            out->SetQueue(Decode<int>(item));
        } else if (key == "keywords") {
            for (const Value& keyword : item.Items()) out->SetKeyword(keyword.AsText(), true);
        } else if (out->Has(key)) {
            const auto property = Decode<MaterialValue>(item);
            // The present value, set or default, fixes the type: a colour for a property that
            // holds a number fails.
            if (property.index() != out->Find(key)->index()) item.Fail(key + " takes another kind of value");
            out->Set(key, property);
        } else if (key != "shader" && key != "mode") {
            item.Fail(fmt::format("the shader \"{}\" has no property {}", out->ShaderName(), key));
        }
    }
}

void CopyField(const std::shared_ptr<Material>& from, std::shared_ptr<Material>& to, const Remap&) {
    // The values are copied, but the textures among them stay shared.
    to = from ? std::make_shared<Material>(*from) : nullptr;
}

} // namespace VRK
