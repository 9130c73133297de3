/*
 * Collects items under a scene's name, by call or by signal, and releases them 0.2 seconds after
 * that scene unloads. Initialize has to run first, as it hooks up both the signal and the unload
 * event.
 */
#include "core/services/memory_manager.h"

#include "core/services/instance_slot.h"
#include "core/signals/application_signals.h"
#include "platform/base/heap.h"
#include "platform/scene/world.h"

namespace VRK::Services {

Ref<MemoryManager> MemoryManager::Instance() {
    return InstanceSlot<MemoryManager>();
}

void MemoryManager::Initialize() {
    if (!Instance()) InstanceSlot<MemoryManager>() = this;
    Service<World>().SceneUnloaded.Add(this, &MemoryManager::SceneUnloaded);
    _signals.Subscribe<AddObjectToMemoryManagerSignal>(this, [this](const AddObjectToMemoryManagerSignal& signal) {
        AddObjectToMemoryManager(signal.SceneName, signal.Item);
    });
}

void MemoryManager::Dispose() {
    Service<World>().SceneUnloaded.Remove(this, &MemoryManager::SceneUnloaded);
}

void MemoryManager::AddObjectToMemoryManager(const std::string& sceneName, SceneItem item) {
    _objectsInMemory[sceneName].push_back(std::move(item));
}

void MemoryManager::SceneUnloaded(const std::string& sceneName) {
    constexpr float Delay = 0.2f;
    // The name is captured by value, because the reference may be gone when the delay ends.
    _asyncProcessor->Wait(Delay, this, [this, sceneName] { DestroyObjectsInMemory(sceneName); });
}

void MemoryManager::DestroyObjectsInMemory(const std::string& sceneName) {
    // Extracting removes the entry before anything is destroyed, so an item registered during the
    // release starts a new list.
    if (auto entry = _objectsInMemory.extract(sceneName)) Release(std::move(entry.mapped()));
    ReleaseUnusedMemory();
}

void MemoryManager::Release(std::vector<SceneItem> items) {
    std::string report;
    int count = 0;
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto isSame = [&](const SceneItem& other) { return other.IsSameAs(*item); };
        // Only the first live copy is listed: for A, A, B the report has two lines, while the
        // total below says 3.
        if (*item && std::none_of(items.begin(), item, isSame)) {
            report += fmt::format("\n[{}] > {} ", ++count, item->Describe());
        }
    }
    // This must follow the report, since a released item can no longer be described.
    for (SceneItem& item : items) item.Release();

    _signals.Fire(ShowDebugLogCommandSignal{
        .Message = fmt::format("||| MemoryManager > DestroyObjectsInMemory = {} {} \n", items.size(), report)});
}

} // namespace VRK::Services
