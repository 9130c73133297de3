/*
 * Loads the shaders from the resource folder and works out the render state of their passes. Each
 * file begins with a comment that holds a YAML head, which `ReadShader` decodes into names,
 * properties and passes, while the file's whole text goes into the source behind a common prelude.
 * `Shader::All` reads them once, and `Find` and `Get` look them up there. For drawing, `StateFor`
 * and `IsShown` combine a pass with a material's values.
 */
#include "platform/render/shader.h"

#include <cctype>

#include "platform/base/error.h"
#include "platform/serial/record.h"
#include "platform/serial/yaml.h"

namespace VRK {

namespace {

// Serves twice: as the list of state keys that a pass may set, and as properties that each shader
// gets where its head does not give them.
const MaterialProperties& StateDefaults() {
    static const MaterialProperties defaults{
        {"_ZTest", 4.0f}, {"_ZWrite", 1.0f},      {"_ColorWrite", 1.0f}, {"_SrcBlend", 1.0f},     {"_DstBlend", 0.0f},
        {"_Cull", 2.0f},  {"_StencilComp", 8.0f}, {"_Stencil", 0.0f},    {"_StencilWrite", 0.0f},
    };
    return defaults;
}

ShaderPass ReadPass(const Value& value) {
    ShaderPass pass;
    for (const auto& [key, item] : value.Entries()) {
        if (key == "define") {
            pass.define = item.AsText();
        } else if (key == "shownBy") {
            pass.shownBy = Decode<std::vector<std::string>>(item);
        } else if (!StateDefaults().contains(key)) {
            item.Fail(key + " is not a state property");
        } else if (item.AsText().starts_with('_')) {
            pass.state[key] = item.AsText();
        } else {
            pass.state[key] = Decode<float>(item);
        }
    }
    return pass;
}

/// As a whole name, not the beginning of a longer one.
bool MentionsName(std::string_view source, std::string_view name) {
    // In "HAS_MainTex" the name "HAS_Main" is followed by a "T" and does not count, so the search
    // goes on one character later. What stands before the name is not looked at.
    for (std::size_t at = source.find(name); at != std::string_view::npos; at = source.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if (end == source.size() || (!std::isalnum(static_cast<unsigned char>(source[end])) && source[end] != '_'))
            return true;
    }
    return false;
}

struct Head {
    std::vector<std::string> names;
    int queue = RenderQueue::Opaque;
    std::map<std::string, MaterialValue> properties;
    std::vector<std::string> keywords;
    // One empty map, so a head without passes still gives a pass, with its state left to the
    // material.
    std::vector<Value> passes{Value::Map()};

    VRK_RECORD(Head, (), names, queue, properties, keywords, passes)
};

Shader ReadShader(const Path& file, const std::string& prelude) {
    const std::string text = ReadFile(file);
    const std::size_t end = text.find("*/");
    if (!text.starts_with("/*") || end == std::string::npos)
        throw Error("{} does not begin with a head", file.string());

    const auto head = Decode<Head>(ParseYaml(text.substr(2, end - 2), file.string()), Reader::Mode::Strict);
    Shader shader{head.names, head.queue, {head.properties.begin(), head.properties.end()}, head.keywords};
    // Inserting keeps the entries already there, so the head's own values win over the defaults.
    shader.properties.insert(StateDefaults().begin(), StateDefaults().end());
    for (const Value& pass : head.passes) shader.passes.push_back(ReadPass(pass));
    // The head stays in as a comment, and the line directive restarts the count after the prelude,
    // so the GLSL compiler's messages give line numbers of the file itself.
    shader.source = prelude + "#line 1\n" + text;
    for (const auto& [name, value] : shader.properties) {
        // A property "_Glow" becomes a switch when the source mentions "HAS_Glow". Textures are
        // left out.
        if (!std::holds_alternative<std::shared_ptr<Texture>>(value) && MentionsName(shader.source, "HAS" + name))
            shader.switches.push_back(name);
    }
    return shader;
}

} // namespace

bool IsSet(const MaterialValue* value) {
    // `std::get_if` gives null for a null pointer, so a missing value falls through to the last
    // line and is not set. A texture value counts as set by being there.
    if (const auto* number = std::get_if<float>(value)) return *number > 0;
    if (const auto* color = std::get_if<Color>(value)) return color->a > 0;
    return value != nullptr;
}

RenderState ShaderPass::StateFor(const Material& material) const {
    // Values may come from a download, so each is brought into the range of its enumeration.
    const auto get = [&]<class T>(std::string_view property, T min, T max) {
        // A number in the pass wins, then the material property that the pass names, then the
        // material's property of the state's own name. The result is clamped before rounding: 300
        // for `_Stencil` gives 255. `std::fmax` returns the other operand for a NaN, which thus
        // becomes the minimum instead of reaching the conversion to an integer.
        const auto fixed = state.find(property);
        const float value = fixed == state.end() ? material.GetFloat(property)
                            : std::holds_alternative<float>(fixed->second)
                                ? std::get<float>(fixed->second)
                                : material.GetFloat(std::get<std::string>(fixed->second));
        return static_cast<T>(
            RoundToInt(std::fmin(std::fmax(value, static_cast<float>(min)), static_cast<float>(max))));
    };
    return {.depthTest = get("_ZTest", Comparison::Never, Comparison::Always),
            .writesDepth = get("_ZWrite", false, true),
            .writesColor = get("_ColorWrite", false, true),
            .source = get("_SrcBlend", BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha),
            .destination = get("_DstBlend", BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha),
            .culling = get("_Cull", Culling::Off, Culling::Back),
            .stencilTest = get("_StencilComp", Comparison::Never, Comparison::Always),
            .stencil = get("_Stencil", 0, 255),
            .writesStencil = get("_StencilWrite", false, true)};
}

bool ShaderPass::IsShown(const Material& material) const {
    // One set property is enough; a pass that lists none is shown for any material.
    return shownBy.empty() ||
           std::ranges::any_of(shownBy, [&](const std::string& property) { return IsSet(material.Find(property)); });
}

const std::vector<Shader>& Shader::All() {
    // Filled at the first call and not changed after, so the pointers and references that `Find`
    // and `Get` hand out stay valid. If a file fails to read, the exception leaves it
    // uninitialised and the next call tries again. The directory's order is unspecified, so names
    // should not repeat between files: `Find` takes the first match.
    static const std::vector<Shader> shaders = [] {
        const Path folder = ResourceFolder() / "shaders";
        const std::string prelude = ReadFile(folder / "prelude.glsl");
        std::vector<Shader> found;
        for (const Path& file : std::filesystem::directory_iterator(folder)) {
            if (file.extension() == ".shader") found.push_back(ReadShader(file, prelude));
        }
        return found;
    }();
    return shaders;
}

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : All()) {
        for (const std::string& own : shader.names) {
            if (EqualsIgnoringCase(own, name)) return &shader;
        }
    }
    return nullptr;
}

const Shader& Shader::Get(std::string_view name) {
    const Shader* shader = Find(name);
    if (!shader) throw Error("There is no shader \"{}\"", name);
    return *shader;
}

} // namespace VRK
