#pragma once

#include "platform/ui/rect_transform.h"

namespace VRK {

/// A component that needs a rectangle, and adds one to an object that has none.
class UiComponent : public Component {
public:
    RectTransform& GetRect() const {
        if (!_rect) _rect = Object().GetOrAdd<RectTransform>();
        return *_rect;
    }

protected:
    void OnAttached() override { GetRect(); }
    /// The rectangle has a new size. Told only while the component is active and enabled.
    virtual void OnSizeChanged() {}

private:
    friend class RectTransform;

    mutable Ref<RectTransform> _rect;

    VRK_FIELDS(UiComponent, Component)
};

/// The first `T` on an object, unless it is disabled. Not to be stored.
template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Find<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

} // namespace VRK
