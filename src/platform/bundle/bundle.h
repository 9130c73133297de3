#pragma once

#include <map>

#include "platform/bundle/bundle_content.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace VRK {

/// The templates of a model file, to be copied with `Instantiate`. Held by `shared_ptr`: the templates go with the last
/// holder, and their copies keep the meshes and textures that they use.
///
/// A node with a mesh has a renderer and a `MeshCollider`. One with a text has a `Label` on a world canvas of its own.
/// A root whose tree is animated has an `Animation`.
class Bundle {
public:
    enum class Objects { Keep, Destroy };

    Bundle(std::string name, std::shared_ptr<const BundleContent> content);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle() { Unload(Objects::Destroy); }

    /// The name of its file, without the folder.
    const std::string& Name() const { return _name; }
    /// In the file's order. There is at least one until they are destroyed.
    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }
    /// Empty when no root has that name.
    Ref<SceneObject> FindRoot(std::string_view name) const;

    bool IsLoaded() const { return _isLoaded; }
    /// Takes it off the list of loaded bundles. Templates that are kept last as long as this object.
    void Unload(Objects objects);

private:
    friend class Bundles;

    std::string _name;
    std::shared_ptr<const BundleContent> _content;
    std::vector<Ref<SceneObject>> _roots;
    bool _isLoaded = true;
};

/// The service that loads bundles. Every load gives a bundle of its own, so that nobody unloads another's; those of one
/// file share its meshes and textures, and the file is not read again while one of them is left.
class Bundles {
public:
    /// Reads the file off the main thread: `co_await bundles.Load(file, bundle);`. When the file is refused, `result`
    /// becomes null and the reason is logged. `result` must outlive the routine, as a local of its caller does.
    Routine Load(Path file, std::shared_ptr<Bundle>& result, BundlePictures pictures = BundlePictures::WhenDrawn);
    /// Holds up the frame. Throws, with the reason, when the file is refused.
    std::shared_ptr<Bundle> LoadNow(const Path& file);
    /// Another bundle of the same name on what a loaded one holds, which the file is not read for, and which either
    /// may unload without taking the other's templates. Null when that one has been unloaded.
    std::shared_ptr<Bundle> Share(const Bundle& loaded);

    /// Those that are held and have not been unloaded, the oldest first.
    std::vector<std::shared_ptr<Bundle>> Loaded() const;
    /// Why a file's last load was refused. One that is beyond the limits or unsupported stays so when it is fetched
    /// again; a damaged one may not.
    struct Refusal {
        std::string reason;
        bool isUnshowable = false;
    };
    /// Null when the file's last load was not refused.
    const Refusal* RefusalOf(const Path& file) const;

private:
    std::shared_ptr<Bundle> Add(const Path& file, std::shared_ptr<const BundleContent> content);

    std::map<Path, std::weak_ptr<const BundleContent>> _contents;
    std::vector<std::weak_ptr<Bundle>> _bundles;
    std::map<Path, Refusal> _refusals;
};

} // namespace VRK
