/*
 * Turns the nodes of a bundle's content into template objects, and keeps track of what is loaded.
 * `Bundles` gets content from a bundle that still holds it or from the file, and `Add` wraps it in
 * a new `Bundle`, whose constructor builds the templates. Bundles own their content together,
 * while the service has only weak pointers to both, so nothing stays loaded on its account.
 * Refusals are kept by file until that file's next `Load` is done.
 */
#include "platform/bundle/bundle.h"

#include <algorithm>

#include "platform/physics/mesh_collider.h"
#include "platform/render/animation.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/task.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/text/label.h"

namespace VRK {

namespace {

using ObjectList = std::vector<Ref<SceneObject>>;

// `earlier` holds the objects of the nodes before this one, so a parent has to precede its
// children in the content. A node without a parent starts a template.
Ref<SceneObject> MakeObject(const BundleNode& node, const ObjectList& earlier) {
    const auto object =
        node.parent ? SceneObject::Create(node.name, earlier[*node.parent]) : SceneObject::CreateTemplate(node.name);
    object->SetTag(node.tag);
    object->SetActive(node.isActive);
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    return object;
}

Ref<Renderer> AddRenderer(SceneObject& object, const BundleNode& node, const ObjectList& all) {
    if (node.bones.empty()) {
        const auto renderer = object.Add<MeshRenderer>();
        renderer->SetMesh(node.mesh);
        return renderer;
    }

    ObjectList bones;
    // Bones are node indices, and may name nodes that come after this one, so `all` must be
    // complete.
    for (const std::size_t bone : node.bones) bones.push_back(all[bone]);
    const auto renderer = object.Add<SkinnedMeshRenderer>();
    renderer->SetMesh(node.mesh);
    renderer->SetBones(std::move(bones));
    return renderer;
}

void AddLabel(SceneObject& object, const BundleText& text) {
    const auto canvas = object.Add<Canvas>();
    canvas->SetMode(CanvasMode::World);
    // A rectangle of no size is a point that the text spills from, whichever way it is aligned.
    canvas->GetRect().SetAnchors(Vector2(0.5f), Vector2(0.5f));
    canvas->GetRect().SetSize({0, 0});

    const auto label = object.Add<Label>();
    label->SetText(text.text);
    label->SetFontSize(text.size);
    label->SetColor(text.color);
    label->SetFormat({.align = text.align, .verticalAlign = VerticalAlign::Middle, .wraps = false});
    label->SetTakesPointer(false);
}

// Runs once every object of the bundle exists, since bones and the animation's targets reach
// beyond the node itself.
void AddComponents(SceneObject& object, const BundleNode& node, const ObjectList& all) {
    if (node.mesh) {
        AddRenderer(object, node, all)->SetSharedMaterials(node.materials);
        object.Add<MeshCollider>()->SetMesh(node.mesh);
    }
    if (node.text) AddLabel(object, *node.text);
    if (!node.clips.empty()) {
        const auto animation = object.Add<Animation>();
        // The targets are collected here, so the tree below the object must already be whole.
        animation->SetTargets(object.Subtree());
        animation->SetClips(node.clips);
    }
}

// Touches no state of `Bundles`, as `Load` runs it in the background.
std::shared_ptr<const BundleContent> LoadContent(const Path& file,
                                                 BundlePictures pictures = BundlePictures::WhenDrawn) {
    return std::make_shared<BundleContent>(BundleContent::Load(file, pictures));
}

} // namespace

Bundle::Bundle(std::string name, std::shared_ptr<const BundleContent> content)
    : _name(std::move(name)), _content(std::move(content)) {
    // An object has the same index here as its node has in the content, which parent and bone
    // indices rely on.
    ObjectList objects;
    for (const BundleNode& node : _content->nodes) {
        objects.push_back(MakeObject(node, objects));
        if (!node.parent) _roots.push_back(objects.back());
    }
    // A second pass, because components refer to objects that the first may not have made yet when
    // it reaches their node.
    for (std::size_t i = 0; i < objects.size(); ++i) AddComponents(*objects[i], _content->nodes[i], objects);
}

Ref<SceneObject> Bundle::FindRoot(std::string_view name) const {
    const auto root =
        std::ranges::find_if(_roots, [&](const auto& object) { return object && object->Name() == name; });
    return root == _roots.end() ? nullptr : *root;
}

void Bundle::Unload(Objects objects) {
    // Set in either case, so `Share` and `Loaded` pass over a bundle whose templates are kept. The
    // destructor later calls this again to destroy those.
    _isLoaded = false;
    if (objects == Objects::Keep) return;

    // The list is emptied before anything is destroyed, so code that runs meanwhile finds no
    // half-destroyed roots, and a second call has nothing to do.
    for (const auto& root : std::exchange(_roots, {})) {
        if (root) root->DestroyImmediately();
    }
    _content.reset();
}

// `file` is taken by value because the coroutine uses it again after it has been suspended.
Routine Bundles::Load(Path file, std::shared_ptr<Bundle>& result, BundlePictures pictures) {
    auto content = co_await InBackground(
        [file, pictures, held = _contents[file].lock()] { return held ? held : LoadContent(file, pictures); });
    // Forgets the last refusal only now, so it can still be looked up during the new load, and a
    // success leaves none behind.
    _refusals.erase(file);
    if (!content) {
        Log::Warning("The bundle {} was refused: {}", file.filename().string(), content.Reason());
        Refusal& refusal = _refusals[file] = {.reason = content.Reason()};
        try {
            // Called for the exception alone, whose type tells content that cannot be shown from
            // damage.
            content.Take();
        } catch (const UnshowableError&) {
            refusal.isUnshowable = true;
        } catch (...) {
            // Damage, which the file fetched again may be free of.
        }
    }
    result = content ? Add(file, content.Take()) : nullptr;
}

std::shared_ptr<Bundle> Bundles::LoadNow(const Path& file) {
    const auto held = _contents[file].lock();
    return Add(file, held ? held : LoadContent(file));
}

std::shared_ptr<Bundle> Bundles::Share(const Bundle& loaded) {
    if (!loaded.IsLoaded() || !loaded._content) return nullptr;
    // Builds separate templates from the same content. `_contents` needs no change, as its entry
    // does not depend on which bundle holds the content.
    const auto bundle = std::make_shared<Bundle>(loaded.Name(), loaded._content);
    _bundles.push_back(bundle);
    return bundle;
}

// The pointer leads into the map and holds until the file's next `Load` replaces or erases the
// entry.
const Bundles::Refusal* Bundles::RefusalOf(const Path& file) const {
    const auto found = _refusals.find(file);
    return found == _refusals.end() ? nullptr : &found->second;
}

std::vector<std::shared_ptr<Bundle>> Bundles::Loaded() const {
    std::vector<std::shared_ptr<Bundle>> loaded;
    for (const auto& entry : _bundles) {
        // The locked pointers go into the result, so the bundles live at least as long as the
        // caller keeps it.
        if (const auto bundle = entry.lock(); bundle && bundle->IsLoaded()) loaded.push_back(bundle);
    }
    return loaded;
}

std::shared_ptr<Bundle> Bundles::Add(const Path& file, std::shared_ptr<const BundleContent> content) {
    // Clears out what has expired, including the empty entries that looking up a file with `[]`
    // leaves in `_contents`.
    std::erase_if(_contents, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(_bundles, [](const auto& entry) { return entry.expired(); });

    _contents[file] = content;
    const auto bundle = std::make_shared<Bundle>(file.filename().string(), std::move(content));
    _bundles.push_back(bundle);
    return bundle;
}

} // namespace VRK
