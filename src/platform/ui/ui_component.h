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

/// The first enabled `T` on an object, so that an object may carry two, such as a row and a column, and switch
/// between them. Not to be stored.
template <class T>
T* FindEnabled(const SceneObject& object) {
    T* found = nullptr;
    object.ForEach<T>([&](T& match, const Component& component) {
        if (!found && component.IsEnabled()) found = &match;
    });
    return found;
}

} // namespace VRK
