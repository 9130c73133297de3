#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"

namespace VRK {

/// How a pass meets what has been drawn before it.
struct RenderState {
    Comparison depthTest = Comparison::LessOrEqual;
    bool writesDepth = true;
    bool writesColor = true;
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    Culling culling = Culling::Back;
    Comparison stencilTest = Comparison::Always;
    int stencil = 0;
    bool writesStencil = false;

    /// Whether it needs the depth and stencil buffer at all.
    bool UsesDepth() const {
        return depthTest != Comparison::Always || stencilTest != Comparison::Always || MarksDepth();
    }
    bool MarksDepth() const { return writesDepth || writesStencil; }

    bool operator==(const RenderState&) const = default;
};

/// One drawing of a mesh by a shader.
struct ShaderPass {
    /// Defined in the source while this pass is compiled.
    std::string define;
    /// State properties that this pass does not take from the material: each is a number or another property's name.
    std::map<std::string, std::variant<float, std::string>, std::less<>> state;
    /// The pass is left out while all of these are zero or clear.
    std::vector<std::string> shownBy;

    RenderState StateFor(const Material& material) const;
    bool IsShown(const Material& material) const;
};

/// A file of resources/shaders, where README.md describes the format. All are read at the first use and never change.
struct Shader {
    std::vector<std::string> names;
    int queue = RenderQueue::Opaque;
    MaterialProperties properties;
    std::vector<std::string> keywords;
    std::vector<ShaderPass> passes;
    /// The numbers and colours whose names the source tests with `HAS`, as in `HAS_Metallic`.
    std::vector<std::string> switches;
    std::string source;

    static const std::vector<Shader>& All();
    /// Case does not matter. Null when there is none.
    static const Shader* Find(std::string_view name);
    /// Throws when there is none.
    static const Shader& Get(std::string_view name);
};

/// Neither zero nor clear, as a pass's `shownBy` and a shader's switches read a property.
bool IsSet(const MaterialValue* value);

} // namespace VRK
