#pragma once

#include <map>
#include <optional>

#include "core/constants/scene_constants.h"
#include "platform/scene/scene_object.h"

namespace VRK::Services {

/// Keeps at most one of the registered screens active.
class IWindowService {
public:
    virtual ~IWindowService() = default;

    /// The first screen under a key stays. It is left as active or inactive as it is.
    virtual void AddWindow(WindowConstants key, Ref<SceneObject> screen) = 0;
    /// Hides the current screen and shows this one. For a key without a screen, as a module's is, the hidden screen
    /// remains the current one.
    virtual void ShowWindow(WindowConstants key) = 0;
    virtual bool IsCurrentWindow(WindowConstants key) const = 0;
};

class WindowService final : public Owner, public IWindowService {
public:
    void AddWindow(WindowConstants key, Ref<SceneObject> screen) override;
    void ShowWindow(WindowConstants key) override;
    bool IsCurrentWindow(WindowConstants key) const override { return _currentWindow == key; }

    void HideCurrentWindow();
    std::optional<WindowConstants> GetCurrentWindow() const { return _currentWindow; }
    void SetFullScreenInNativeResolution();

private:
    Ref<SceneObject> ScreenOf(WindowConstants key) const;

    std::map<WindowConstants, Ref<SceneObject>> _windowList;
    std::optional<WindowConstants> _currentWindow;
};

} // namespace VRK::Services
