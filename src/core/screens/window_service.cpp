/*
 * Maps keys to screens and switches between them, remembering the last one shown.
 */
#include "core/screens/window_service.h"

#include "platform/render/screen.h"
#include "platform/scene/runtime.h"

namespace VRK::Services {

void WindowService::AddWindow(WindowConstants key, Ref<SceneObject> screen) {
    _windowList.try_emplace(key, std::move(screen));
}

void WindowService::ShowWindow(WindowConstants key) {
    // Runs even when the key is already current, so that screen is switched off and on again.
    HideCurrentWindow();
    if (const Ref<SceneObject> screen = ScreenOf(key)) {
        _currentWindow = key;
        screen->SetActive(true);
    }
}

void WindowService::HideCurrentWindow() {
    if (!_currentWindow) return;
    // Leaves _currentWindow set, so IsCurrentWindow stays true for a hidden screen.
    if (const Ref<SceneObject> screen = ScreenOf(*_currentWindow)) screen->SetActive(false);
}

void WindowService::SetFullScreenInNativeResolution() {
    Service<Screen>().SetFullScreen(true);
}

Ref<SceneObject> WindowService::ScreenOf(WindowConstants key) const {
    const auto entry = _windowList.find(key);
    // An unknown key gives an empty reference, which callers test for.
    return entry == _windowList.end() ? nullptr : entry->second;
}

} // namespace VRK::Services
