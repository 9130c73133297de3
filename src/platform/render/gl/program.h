#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/handle.h"
#include "platform/render/shader.h"

namespace VRK::Gl {

/// The lights that reach one draw, as a shader takes them.
struct Lighting {
    static constexpr int MaxLights = 4;

    Lighting(const View& view, int layer);

    int count = 0;
    std::array<Vector4, MaxLights> places;
    std::array<Vector4, MaxLights> colors;
};

/// The lines that choose a draw's variant of its shader.
std::string DefinesFor(const Draw& draw, const ShaderPass& pass, const Lighting& lighting);

/// One variant of a shader, compiled.
class Program {
public:
    /// Binds a texture, which may be null, to the active unit.
    using TextureBinder = std::function<void(const std::shared_ptr<Texture>&)>;

    /// Throws with the compiler's message.
    Program(const Shader& shader, const std::string& defines);

    /// Makes it current, and gives all its uniforms their values.
    void Use(const View& view, const Draw& draw, const Lighting& lighting, const TextureBinder& bindTexture) const;
    /// What `Use` binds for a draw.
    std::vector<std::shared_ptr<Texture>> TexturesOf(const Draw& draw) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        bool isLinear;
    };

    void FindUniforms();
    static void SetBuiltIn(const Uniform& uniform, const View& view, const Draw& draw, const Lighting& lighting);
    static void SetNumbers(const Uniform& uniform, const MaterialValue* value);

    ProgramHandle _program;
    std::vector<Uniform> _builtIns;
    std::vector<Uniform> _numbers;
    std::vector<Uniform> _samplers;
};

} // namespace VRK::Gl
