#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math/color.h"
#include "platform/render/fwd.h"
#include "platform/render/texture.h"
#include "platform/scene/fwd.h"

namespace VRK {

/// Within a sorting order, lower queues are drawn first.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Cutout = 2450;
inline constexpr int LastOpaque = 2500; ///< Up to here near things are drawn first, and after it far things.
inline constexpr int Transparent = 3000;
} // namespace RenderQueue

/// The values of "_ZTest" and "_StencilComp".
enum class Comparison { Never = 1, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always };

/// The values of "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// The values of "_Cull": which faces are left out.
enum class Culling { Off, Front, Back };

/// The values of "_Mode".
enum class RenderMode {
    Opaque,
    Cutout,      ///< Holes where alpha is below "_Cutoff".
    Fade,        ///< Alpha fades everything.
    Transparent, ///< Like glass: highlights stay.
};

using MaterialValue = std::variant<float, Color, Vector4, std::shared_ptr<Texture>>;
using MaterialProperties = std::map<std::string, MaterialValue, std::less<>>;

/// How a surface is drawn: a shader, and values for its properties. resources/shaders/README.md lists both. A property
/// that was not set has the shader's default. Plain data, held by `shared_ptr`; it may be made on any thread.
class Material {
public:
    static constexpr std::string_view StandardShader = "Standard";

    /// A name that no shader has is kept, and drawn as "Standard".
    explicit Material(std::string_view shaderName = StandardShader);
    Material(const Material&) = default;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& ShaderName() const { return _shaderName; }
    const Shader& GetShader() const { return *_shader; }
    /// The values stay, also those that the new shader has no use for.
    void SetShader(std::string_view name);

    /// Whether the property was set, or the shader declares it.
    bool Has(std::string_view property) const { return Find(property) != nullptr; }
    const MaterialValue* Find(std::string_view property) const;
    /// What was set, without the shader's defaults.
    const MaterialProperties& Properties() const { return _properties; }

    /// A property that is missing, or of another kind, reads as zero, clear or null.
    float GetFloat(std::string_view property) const;
    int GetInt(std::string_view property) const { return RoundToInt(GetFloat(property)); }
    Color GetColor(std::string_view property = "_Color") const;
    Vector4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property = "_MainTex") const;

    void Set(std::string_view property, MaterialValue value);
    /// Whole numbers and enumerations are stored as floats.
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Set(std::string_view property, T value) {
        Set(property, MaterialValue(static_cast<float>(value)));
    }

    const std::set<std::string, std::less<>>& Keywords() const { return _keywords; }
    bool HasKeyword(std::string_view keyword) const { return _keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool isOn);

    int Queue() const;
    /// None means the shader's own.
    void SetQueue(std::optional<int> queue);

    /// Sets "_Mode", and the blending, depth writing, keywords and queue that go with it.
    void SetRenderMode(RenderMode mode);

    /// Grows with every real change.
    std::uint64_t Revision() const { return _revision; }

private:
    std::string _name;
    std::string _shaderName;
    const Shader* _shader;
    MaterialProperties _properties;
    std::set<std::string, std::less<>> _keywords;
    std::optional<int> _queue;
    std::uint64_t _revision = 1;
};

/// In a scene: `{shader: Unlit, name: Marker, mode: Fade, queue: 3100, keywords: [_EMISSION], _Color: "#FFC85780"}`.
/// Every key may be left out. A property is a number, a colour, a list of four numbers or the path of a .png or .jpg.
void Read(const Value& value, std::shared_ptr<Material>& out, const Reader& reader);
void Read(const Value& value, MaterialValue& out, const Reader& reader);
/// A clone gets a material of its own.
void CopyField(const std::shared_ptr<Material>& from, std::shared_ptr<Material>& to, const Remap&);

} // namespace VRK
