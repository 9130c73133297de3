#pragma once

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace VRK {

/// The base of a component of which the application has one, reached through `Instance`.
template <class T>
class SceneSingleton : public Component {
public:
    /// The one in the loaded scenes, or else a new one in the active scene. Empty once that has been destroyed.
    static Ref<T> Instance() {
        State& state = Service<State>();
        if (state.isGone) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                TypeName(typeid(T)));
        } else if (!state.instance) {
            state.instance = FindOrCreate();
        }
        return state.instance;
    }

protected:
    void OnDestroyed() override {
        State& state = Service<State>();
        state.isGone |= state.instance.Get() == this;
    }

private:
    struct State {
        Ref<T> instance;
        bool isGone = false;
    };

    static Ref<T> FindOrCreate() {
        for (const auto& scene : Service<World>().Scenes()) {
            if (Ref<T> found = scene->Top().template FindInChildren<T>()) return found;
        }
        return SceneObject::Create(TypeName(typeid(T)))->template Add<T>();
    }

    VRK_FIELDS(SceneSingleton, Component)
};

} // namespace VRK
