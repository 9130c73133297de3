#pragma once

#include <map>
#include <vector>

#include "core/services/async_processor_service.h"
#include "core/services/scene_item.h"
#include "platform/di/life_cycle.h"

namespace VRK::Services {

/// Keeps what a scene made at run time, and releases it shortly after that scene has unloaded.
class MemoryManager : public Owner, public IInitializable, public IDisposable {
public:
    MemoryManager(SignalBus& signals, AsyncProcessorService& asyncProcessor)
        : _signals(signals), _asyncProcessor(asyncProcessor) {}

    /// The first one that was initialized; empty before that.
    static Ref<MemoryManager> Instance();

    void Initialize() override;
    void Dispose() override;

    void AddObjectToMemoryManager(const std::string& sceneName, SceneItem item);

private:
    void SceneUnloaded(const std::string& sceneName);
    void DestroyObjectsInMemory(const std::string& sceneName);
    void Release(std::vector<SceneItem> items);

    SignalBus& _signals;
    Ref<AsyncProcessorService> _asyncProcessor;
    std::map<std::string, std::vector<SceneItem>> _objectsInMemory;
};

} // namespace VRK::Services
