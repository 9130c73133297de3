#pragma once

#include <map>

#include "platform/base/files.h"
#include "platform/scene/scene.h"
#include "platform/serial/value.h"
#include "platform/templates/fwd.h"

namespace VRK {

/// Makes objects from the YAML files of a resource folder. A mistake throws with its file and line.
///
///     theme.yaml              tokens: `ink: "#1B2140"`, `body: {pc: 24, phone: 48}`
///     widgets/**/*.yaml       reusable nodes, each under its name
///     templates/**/Name.yaml  one node, named after its file
///     scenes/Name.yaml        a node whose children are the scene's roots
///
/// A node has `name`, `active`, `layer`, `tag`, `position`, `rotation`, `scale` and `children`. Any other key is a
/// component, by class name or alias, with its fields. See `Expander` for `use`, `params`, `slot`, `when` and tokens.
class Templates {
public:
    /// `variant` picks among values written as `{pc: ..., phone: ...}`.
    explicit Templates(Path folder = ResourceFolder(), std::string variant = "pc");
    ~Templates();

    /// A template or a widget, built on first use, to `Instantiate`.
    const SceneObject& Get(const std::string& name);
    /// Makes a live tree from a node's text, under `parent` or in the active scene.
    Ref<SceneObject> Build(const std::string& yaml, const Ref<SceneObject>& parent = {});
    /// Gives a scene that is being built the objects of "scenes/`name`.yaml".
    void Fill(Scene& scene, const std::string& name);

    /// A value of the theme, for code that colours or sizes something at run time: `Decode<Color>(Token("accent"))`.
    const Value& Token(std::string_view name) const;

    std::vector<std::string> TemplateNames() const;
    std::vector<std::string> SceneNames() const;

private:
    Path _folder;
    std::unique_ptr<Expander> _expander;
    std::map<std::string, Ref<SceneObject>> _built;
};

} // namespace VRK
