#pragma once

#include "platform/base/files.h"
#include "platform/bundle/bundle.h"

namespace VRK::Module::Bundle {

/// One model of a module: its bundle, and the copies of the bundle's roots under a container of their own.
class ICurrentObjectHandler {
public:
    virtual ~ICurrentObjectHandler() = default;

    /// Null when the file could not be loaded, and after `Instantiate`, which lets it go.
    virtual const std::shared_ptr<VRK::Bundle>& AssetBundle() const = 0;
    /// The copies, in the bundle's order of roots. Empty before `Instantiate` and after a failed one.
    virtual const std::vector<Ref<SceneObject>>& Instances() const = 0;
    /// Empty before `Instantiate` and after a failed one.
    virtual Ref<SceneObject> ModelContainer() const = 0;

    /// Makes "Model: <model> - <purpose>" under `parent`, with a copy of every root in it. A failure is logged, and
    /// leaves nothing.
    virtual void Instantiate(const Ref<SceneObject>& parent, std::string_view modelName,
                             std::string_view purposeName) = 0;
    /// Destroys the container and its copies, and lets the bundle go.
    virtual void Dispose() = 0;
    /// Shows or hides the whole model.
    virtual void SetActive(bool value) = 0;
};

/// Removes a cached model file that cannot be read, so that the next opening fetches it afresh rather than failing on
/// it for good.
void DiscardUnreadableFile(const Path& file);

struct CurrentObjectData {
    std::shared_ptr<VRK::Bundle> AssetBundle;
    Ref<SceneObject> ModelContainer;
    std::vector<Ref<SceneObject>> Instances;
};

/// The model bundle loader of the modules. A bundle that is already loaded under the file's name, or under the asset id
/// that the file is named after, is shared rather than read again; either holder may let go without the other losing
/// its templates.
class CurrentObjectController final : public ICurrentObjectHandler {
public:
    explicit CurrentObjectController(CurrentObjectData data) : _data(std::move(data)) {}

    /// Loads the cached file off the main thread. `result` always gets a handler: without a bundle when the file is
    /// missing or refused, which is logged. It must outlive the routine.
    static Routine ConnectCurrentObjectHandler(Path fileHash, std::shared_ptr<ICurrentObjectHandler>& result);
    /// On a bundle that the caller holds; without one, with an error, when that is null.
    static std::shared_ptr<ICurrentObjectHandler> ConnectCurrentObjectHandler(std::shared_ptr<VRK::Bundle> bundle);

    /// The name of a loaded bundle that stands for a cached file: its own name, or, for "<id>_<version>", a bundle
    /// named after the id with the same extension. Part of a name from "_prefixID_" on does not count.
    static bool IsBundleOfFile(std::string_view bundleName, std::string_view fileName);

    const std::shared_ptr<VRK::Bundle>& AssetBundle() const override { return _data.AssetBundle; }
    const std::vector<Ref<SceneObject>>& Instances() const override { return _data.Instances; }
    Ref<SceneObject> ModelContainer() const override { return _data.ModelContainer; }
    const CurrentObjectData& Data() const { return _data; }

    void Instantiate(const Ref<SceneObject>& parent, std::string_view modelName, std::string_view purposeName) override;
    void Dispose() override;
    void SetActive(bool value) override;

private:
    CurrentObjectData _data;
};

} // namespace VRK::Module::Bundle
