#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace VRK {

/// What a factory or a pool copies, and where the copies go.
struct TemplateSource {
    std::string Template;
    /// The copy's name; the template's own when empty.
    std::string Name;
    /// The path of the copies' parent in the container's scene, made if it is missing; the scene itself when empty.
    std::string Group;
};

namespace Detail {

/// The part of factories and pools that does not depend on the view's class.
class Spawner {
public:
    Spawner(Scene& scene, TemplateSource source) : _scene(scene), _source(std::move(source)) {}

    Ref<SceneObject> Group() const;
    Ref<SceneObject> Spawn(const std::function<void(SceneObject&)>& prepare) const;

private:
    Ref<Scene> _scene;
    TemplateSource _source;
};

} // namespace Detail

/// Makes injected copies of a template, and returns the `View` at the root of each. Arguments go to the view's
/// `Construct` method, after injection and before it becomes active. A view names its own: `using Factory =
/// ViewFactory<X>;`
template <class View, class... Args>
class ViewFactory {
public:
    ViewFactory(Scene& scene, TemplateSource source) : _spawner(scene, std::move(source)) {}

    Ref<View> Create(Args... args) const {
        const auto construct = [&]([[maybe_unused]] SceneObject& copy) {
            if constexpr (sizeof...(Args) > 0) copy.Get<View>()->Construct(std::move(args)...);
        };
        return _spawner.Spawn(construct)->template Get<View>();
    }

private:
    Detail::Spawner _spawner;
};

/// Lends out copies of a template, and keeps the returned ones inactive in its group. A view that has an `OnDespawned`
/// method is told to forget its last use. A view names its own: `using Pool = ViewPool<X>;`
template <class View>
class ViewPool {
public:
    ViewPool(Scene& scene, TemplateSource source, int initialSize = 0) : _spawner(scene, std::move(source)) {
        for (int i = 0; i < initialSize; ++i) _free.push_back(MakeInactive());
    }

    /// An active view: the last child of `parent`, with its local pose; without one, in the pool's group.
    Ref<View> Spawn(const Ref<SceneObject>& parent = {}) {
        Ref<View> view;
        for (; !view && !_free.empty(); _free.pop_back()) view = _free.back();
        if (!view) view = MakeInactive();

        if (parent) view->Object().SetParent(parent, Keep::LocalPose);
        view->Object().SetActive(true);
        return view;
    }

    /// Ignores a view that is dead or has been returned already.
    void Despawn(Ref<View> view) {
        if (!view || std::ranges::find(_free, view) != _free.end()) return;
        view->Object().SetActive(false);
        view->Object().SetParent(_spawner.Group(), Keep::LocalPose);
        if constexpr (requires { view->OnDespawned(); }) view->OnDespawned();
        _free.push_back(view);
    }

    std::size_t FreeCount() const { return _free.size(); }

private:
    Ref<View> MakeInactive() const {
        return _spawner.Spawn([](SceneObject& copy) { copy.SetActive(false); })->template Get<View>();
    }

    Detail::Spawner _spawner;
    std::vector<Ref<View>> _free;
};

} // namespace VRK
