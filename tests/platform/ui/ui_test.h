#pragma once

#include "drive/driver.h"
#include "platform/render/screen.h"
#include "platform/templates/templates.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_test.h"

namespace VRK::Testing {

/// Builds one overlay canvas, a unit to the pixel, and uses it through input events.
class UiTest : public RuntimeTest {
protected:
    static constexpr Vector2Int ScreenSize{400, 300};

    enum class Drawing { Off, On };

    explicit UiTest(Drawing drawing = Drawing::Off)
        : _screen(drawing == Drawing::On
                      ? _runtime.Provide<Screen>(ScreenOptions{.size = ScreenSize, .isOffscreen = true})
                      : _runtime.Get<Screen>()) {
        _screen.Resize(ScreenSize);
    }

    /// `children` is a YAML list.
    void Show(const std::string& children) {
        if (_root) _root->DestroyImmediately();
        _root = Service<Templates>().Build("name: Root\ncanvas: {}\nchildren: " + children);
        _user.RunFrames();
    }

    template <class T>
    Ref<T> Get(std::string_view path) const {
        return _root->Get<T>(path);
    }

    /// Left, top, width and height as in a picture, to the nearest pixel.
    std::string PlaceOf(std::string_view path) const {
        const Rect rect = Get<RectTransform>(path)->ScreenRect();
        return fmt::format("{} {} {} {}", RoundToInt(rect.x), RoundToInt(_screen.Size().y - rect.Max().y),
                           RoundToInt(rect.width), RoundToInt(rect.height));
    }

    /// Notes `word` in `_heard` whenever the event is raised, with its value if that is a number or a truth value.
    template <class... Args>
    void Hear(Event<Args...>& event, const std::string& word) {
        event.Add(this, [this, word](const Args&... values) {
            _heard += word;
            const auto note = [&](const auto& value) {
                if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) _heard += fmt::format("={}", value);
            };
            std::apply([&](const auto&... each) { (note(each), ...); }, std::tie(values...));
            _heard += ' ';
        });
    }

    std::string TakeHeard() { return std::exchange(_heard, {}); }

    Screen& _screen;
    Drive::Driver _user{_runtime};
    Ref<SceneObject> _root;

private:
    std::string _heard;
};

} // namespace VRK::Testing
