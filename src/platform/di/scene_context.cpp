#include "platform/di/container.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

namespace VRK {

namespace {

/// Ties a container to its scene. As the scene's first object, it is the first to be told of the end.
class SceneContext : public Component {
public:
    Container& Open(const Ref<Container>& parent) { return _container.emplace(Object().GetScene(), parent); }

private:
    void OnDestroyed() override { _container->Dispose(); }

    std::optional<Container> _container;

    VRK_COMPONENT(SceneContext, Component)
};

VRK_REGISTER_COMPONENT(SceneContext);

} // namespace

Container& Compose(Scene& scene, const std::function<void(Container&)>& install) {
    const Ref<SceneObject> holder = scene.CreateObject("SceneContext");
    holder->SetAsFirstSibling();
    Container& container = holder->Add<SceneContext>()->Open(Service<World>().ActiveScene().Resolver().As<Container>());

    scene.SetResolver(container);
    install(container);
    container.Start();
    for (const auto& component : scene.Top().FindAllInChildren<Component>(Inactive::Include))
        component->InjectFrom(container);
    scene.Ready.Add(&container, &Container::Initialize);
    return container;
}

} // namespace VRK
