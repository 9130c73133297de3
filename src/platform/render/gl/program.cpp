/*
 * Compiles one variant of a shader, chosen by a text of `#define` lines, and gives its uniforms
 * their values for each draw. `Lighting` gathers the lights first, because both the variant and
 * the uniforms depend on them; `DefinesFor` then writes the lines and `Program` compiles them.
 * `FindUniforms` sorts the linked uniforms once into built-ins, material numbers and samplers, and
 * `Use` walks those lists at each draw. Uniforms that fit none of these kinds throw when they are
 * set, not when the shader links.
 */
#include "platform/render/gl/program.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/base/error.h"

namespace VRK::Gl {
namespace {

// Taken as a view-space direction without passing through `worldToView`, so this light stays put
// relative to the camera. Its length is already about 1, as nothing normalizes it later.
constexpr Vector3 StudioKeyDirection{-0.45f, 0.60f, -0.66f};
constexpr Vector3 StudioKeyColor{0.86f, 0.83f, 0.79f};

template <class GetLog>
std::string LogOf(GLuint object, GetLog getLog) {
    std::array<char, 2048> text{};
    getLog(object, text.size(), nullptr, text.data());
    return text.data();
}

void AttachStage(GLuint program, GLenum type, const Shader& shader, const std::string& defines) {
    const char* head =
        type == GL_VERTEX_SHADER ? "#version 300 es\n#define VERTEX\n" : "#version 300 es\n#define FRAGMENT\n";
    // GLSL wants `#version` before all else, so the defines go between the head and the source.
    const std::array parts{head, defines.c_str(), shader.source.c_str()};
    const GLuint stage = glCreateShader(type);
    glShaderSource(stage, parts.size(), parts.data(), nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage); // It lives on for as long as it is attached.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw Error("The shader \"{}\" does not compile: {}", shader.names.at(0), LogOf(stage, glGetShaderInfoLog));
}

/// Unlike the inverse transpose, cofactors survive a scale of zero. The columns are kept near length 1.
glm::mat3 NormalMatrix(glm::mat3 m) {
    // Cofactors grow with the square of the scale: at 0.001 they would shrink to a millionth. A
    // matrix of zeros is left alone, as there is no length to divide by.
    const float size = std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
    if (size > 0) m /= size;
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    // The cofactors are the inverse transpose times the determinant, so a mirroring transform
    // would turn the normals inside out without this change of sign. With a scale of (1, 1, 0) the
    // third column is still (0, 0, 1), where an inverse would divide by zero.
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

void SetMatrix(GLint location, const Matrix4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

} // namespace

// Takes the first four lights, in the view's order, whose mask has the layer's bit. It leaves
// `count` at 1 or more, so `places[0]` can be read without a check.
Lighting::Lighting(const View& view, int layer) {
    for (const LightSource& light : view.lights) {
        if (count == MaxLights || (light.layerMask >> (layer & 31) & 1) == 0) continue;

        // In view space. A `w` of 0 marks a direction, which the view's translation does not move.
        const Vector4 place = view.worldToView * light.place;
        places[count] = place.w == 0 ? Normalized(place) : place;
        // The fourth number is the inverse of the range, 0.1 for a range of 10, and 0 for a light
        // without one.
        colors[count++] = {light.color, place.w == 0 || light.range <= 0 ? 0 : 1 / light.range};
    }
    if (count > 0) return;

    places[0] = {StudioKeyDirection, 0};
    colors[0] = {StudioKeyColor, 0};
    count = 1;
}

std::string DefinesFor(const Draw& draw, const ShaderPass& pass, const Lighting& lighting) {
    const Material& material = *draw.material;
    const Shader& shader = material.GetShader();
    std::string lines;
    const auto define = [&](std::string_view name, std::string_view prefix = "") {
        lines.append("#define ").append(prefix).append(name).append("\n");
    };
    // Leaves out what the source never mentions, so that meshes with and without colors share one
    // text where the shader ignores colors. It is a plain text search: a mention in a GLSL comment
    // counts too.
    const auto defineIfUsed = [&](bool holds, std::string_view name) {
        if (holds && shader.source.find(name) != std::string::npos) define(name);
    };

    if (!pass.define.empty()) define(pass.define);
    for (const std::string& keyword : shader.keywords) {
        if (material.HasKeyword(keyword)) define(keyword);
    }
    // A property `_MainTex` with a texture set gives `#define HAS_MainTex`; with none set, no
    // line.
    for (const auto& [name, fallback] : shader.properties) {
        if (std::holds_alternative<std::shared_ptr<Texture>>(fallback) && material.GetTexture(name))
            define(name, "HAS");
    }
    for (const std::string& name : shader.switches) {
        if (IsSet(material.Find(name))) define(name, "HAS");
    }
    defineIfUsed(!draw.mesh->Data().normals.empty(), "HAS_NORMALS");
    defineIfUsed(!draw.mesh->Data().colors.empty(), "HAS_COLORS");
    defineIfUsed(lighting.count > 1, "MANY_LIGHTS");
    defineIfUsed(lighting.places[0].w != 0, "POINT_KEY_LIGHT");
    return lines;
}

Program::Program(const Shader& shader, const std::string& defines) {
    AttachStage(_program, GL_VERTEX_SHADER, shader, defines);
    AttachStage(_program, GL_FRAGMENT_SHADER, shader, defines);
    glLinkProgram(_program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw Error("The shader \"{}\" does not link: {}", shader.names.at(0), LogOf(_program, glGetProgramInfoLog));
    FindUniforms();
}

// Runs after linking, since only then are the active uniforms and their locations known. The type
// decides first: a `sampler2D` is a sampler whatever its name, then a leading underscore means a
// material property.
void Program::FindUniforms() {
    constexpr std::string_view LinearSuffix = "Linear";
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, index, name.size(), nullptr, &length, &type, name.data());

        // The location is looked up by the full name, before the suffix is cut: `_ColorLinear`
        // keeps its own location but reads the property `_Color`, converted to linear.
        Uniform uniform{name.data(), glGetUniformLocation(_program, name.data()), type};
        uniform.isLinear = uniform.name.ends_with(LinearSuffix);
        if (uniform.isLinear) uniform.name.resize(uniform.name.size() - LinearSuffix.size());
        (type == GL_SAMPLER_2D ? _samplers : name[0] == '_' ? _numbers : _builtIns).push_back(std::move(uniform));
    }
}

void Program::Use(const View& view, const Draw& draw, const Lighting& lighting,
                  const TextureBinder& bindTexture) const {
    // Must come first, as `glUniform` calls act on the current program.
    glUseProgram(_program);
    for (const Uniform& uniform : _builtIns) SetBuiltIn(uniform, view, draw, lighting);
    for (const Uniform& uniform : _numbers) SetNumbers(uniform, draw.material->Find(uniform.name));
    for (GLint unit = 0; const Uniform& sampler : _samplers) {
        // The unit has to be active before the binder runs, as it binds to whichever is active.
        // Units count from 0 in the order of `_samplers`.
        glActiveTexture(GL_TEXTURE0 + unit);
        bindTexture(draw.material->GetTexture(sampler.name));
        glUniform1i(sampler.location, unit++);
    }
}

// In the order of the units, with a null entry where the material has no texture.
std::vector<std::shared_ptr<Texture>> Program::TexturesOf(const Draw& draw) const {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Uniform& sampler : _samplers) textures.push_back(draw.material->GetTexture(sampler.name));
    return textures;
}

void Program::SetBuiltIn(const Uniform& uniform, const View& view, const Draw& draw, const Lighting& lighting) {
    const std::string_view name = uniform.name;
    const GLint at = uniform.location;
    if (name == "uObjectToClip") return SetMatrix(at, view.projection * (view.worldToView * draw.transform));
    if (name == "uObjectToView") return SetMatrix(at, view.worldToView * draw.transform);
    if (name == "uViewToWorld") return SetMatrix(at, glm::inverse(view.worldToView));
    if (name == "uProjection") return SetMatrix(at, view.projection);
    if (name == "uNormalToView") {
        return glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(NormalMatrix(view.worldToView * draw.transform)));
    }
    if (name == "uViewportSize") return glUniform2fv(at, 1, glm::value_ptr(Vector2(view.viewport.Size())));
    if (name == "uLightCount") return glUniform1i(at, lighting.count);
    // GL reports an array under the name of its first element. Only `count` elements are sent;
    // later ones keep what an earlier draw left there, so a shader must stop at `uLightCount`.
    if (name == "uLightPlaces[0]") return glUniform4fv(at, lighting.count, glm::value_ptr(lighting.places[0]));
    if (name == "uLightColors[0]") return glUniform4fv(at, lighting.count, glm::value_ptr(lighting.colors[0]));
    // Scaled so that a mid-grey ambient of 0.5 in sRGB, about 0.214 in linear light, arrives as 1.
    if (name == "uAmbient") return glUniform3fv(at, 1, glm::value_ptr(view.ambient.ToLinear() / SrgbToLinear(0.5f)));
    throw Error("A shader asks for {}, which is neither built in nor a property, whose names begin with \"_\"", name);
}

void Program::SetNumbers(const Uniform& uniform, const MaterialValue* value) {
    Vector4 numbers;
    // A single number fills all four components, so a `vec3` uniform given 2 receives (2, 2, 2).
    if (const auto* number = std::get_if<float>(value)) numbers = Vector4(*number);
    if (const auto* vector = std::get_if<Vector4>(value)) numbers = *vector;
    if (const auto* color = std::get_if<Color>(value))
        numbers = uniform.isLinear ? color->ToLinear() : color->ToVector();

    // Narrower uniforms take the leading components. Integers, booleans and matrices end in the
    // error.
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, numbers.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, glm::value_ptr(numbers));
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, glm::value_ptr(numbers));
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, glm::value_ptr(numbers));
        default: throw Error("The uniform {} is neither a float, a vector of floats nor a texture", uniform.name);
    }
}

} // namespace VRK::Gl
