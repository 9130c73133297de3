/*
 * Makes scene objects from YAML that `Expander` has reduced to plain nodes. `NodeBuilder` works in
 * two steps: `Shape` creates objects and components and sets the simple properties, then `Build`
 * reads the component fields. `Templates` uses it for cached templates, for objects from a text
 * and for whole scenes, which differ mainly in where the node comes from and under which parent it
 * is built.
 */
#include "platform/templates/templates.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/world.h"
#include "platform/serial/yaml.h"
#include "platform/templates/expander.h"

namespace VRK {

namespace {

/// Builds an expanded node. The fields are read last, when everything that they may refer to exists.
class NodeBuilder {
public:
    explicit NodeBuilder(SceneObject& parent) : _tree("Object", parent) {}

    // `_components` keeps pointers into `node`, so it must stay alive and unchanged until this
    // returns. A temporary argument does, as it lives to the end of the full expression.
    Ref<SceneObject> Build(const Value& node) {
        Shape(_tree.Root(), node);
        for (const auto& [component, fields] : _components) {
            component->GetType().ReadFields(*fields, *component, FieldReader(_tree.Root(), component->Object()));
        }
        return _tree.Finish();
    }

private:
    void Shape(SceneObject& object, const Value& node) {
        for (const auto& [key, value] : node.Entries()) {
            // `slot` has done its work during expansion. Keys that `SetProperty` does not know are
            // taken for component names.
            if (key == "children" || key == "slot" || SetProperty(object, key, value)) continue;

            const ComponentType* type = ComponentType::Find(key);
            if (!type) value.Fail(fmt::format("\"{}\" is no component, property or parameter", key));
            if (!value.IsMap()) value.Fail(fmt::format("expected the fields of {}, or {{}}", key));
            _components.emplace_back(&_tree.ComponentOf(object, *type), &value);
        }
        if (const Value* children = node.Find("children")) {
            for (const Value& child : children->Items()) Shape(*SceneObject::Create("Object", object), child);
        }
    }

    static bool SetProperty(SceneObject& object, std::string_view key, const Value& value) {
        if (key == "name") {
            // `Overlay` erases a path once it has found the child, so a slash that is still here
            // means that the path matched nothing.
            if (Contains(value.AsText(), "/"))
                value.Fail(fmt::format("there is no child \"{}\" to change", value.AsText()));
            object.SetName(value.AsText());
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "layer") {
            if (value.AsInteger() < 0 || value.AsInteger() > 31) value.Fail("expected a layer in 0..31");
            object.SetLayer(Decode<int>(value));
        } else if (key == "tag") {
            object.SetTag(value.AsText());
        } else if (key == "position") {
            object.SetLocalPosition(Decode<Vector3>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(Decode<Quaternion>(value));
        } else if (key == "scale") {
            object.SetLocalScale(Decode<Vector3>(value));
        } else {
            return false;
        }
        return true;
    }

    TreeBuilder _tree;
    std::vector<std::pair<Component*, const Value*>> _components;
};

} // namespace

// The second initialiser reads the member `_folder`, as the parameter has been moved from;
// `_folder` must therefore be declared before `_expander`.
Templates::Templates(Path folder, std::string variant)
    : _folder(std::move(folder)), _expander(std::make_unique<Expander>(_folder, std::move(variant))) {}

// Defined here because the owning pointer needs the complete `Expander` to destroy it.
Templates::~Templates() = default;

const SceneObject& Templates::Get(const std::string& name) {
    // Built on the first request and shared afterwards. If building throws, the entry stays empty
    // and the next call tries again.
    Ref<SceneObject>& built = _built[name];
    if (!built)
        built = NodeBuilder(Service<World>().TemplateScene().Top()).Build(_expander->ExpandNamed(Value::Text(name)));
    return *built;
}

Ref<SceneObject> Templates::Build(const std::string& yaml, const Ref<SceneObject>& parent) {
    const Value node = _expander->Expand(ParseYaml(yaml, "<text>"));
    return NodeBuilder(parent ? *parent : Service<World>().ActiveScene().Top()).Build(node);
}

void Templates::Fill(Scene& scene, const std::string& name) {
    const Value node = _expander->Expand(LoadYaml(_folder / "scenes" / FileName(name + ".yaml")));
    const Ref<SceneObject> holder = NodeBuilder(scene.Top()).Build(node);
    // A scene file is one node whose children are the scene's roots, so they are moved out of the
    // holder before it is destroyed. The loop runs over a copy because `SetParent` changes the
    // holder's list of children.
    for (const auto& root : std::vector(holder->Children())) root->SetParent(nullptr, Keep::LocalPose);
    holder->DestroyImmediately();
}

const Value& Templates::Token(std::string_view name) const {
    const Value* token = _expander->Theme().Find(name);
    if (!token) throw Error("The theme has no token \"{}\"", name);
    return *token;
}

std::vector<std::string> Templates::TemplateNames() const {
    std::vector<std::string> names;
    // These names date from the construction of the expander, while `SceneNames` searches the
    // folder on each call.
    for (const auto& [name, file] : _expander->TemplateFiles()) names.push_back(name);
    return names;
}

std::vector<std::string> Templates::SceneNames() const {
    std::vector<std::string> names;
    for (const Path& file : YamlFilesIn(_folder / "scenes")) names.push_back(file.stem());
    return names;
}

} // namespace VRK
