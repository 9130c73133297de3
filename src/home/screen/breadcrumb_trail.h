#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/record.h"

namespace VRK::Views {

/// The places in the trail, from the left.
enum class CrumbLevel { Grade, Subject, Topic, Subtopic, Activities, ChosenActivity };

/// The line that tells where in the catalogue the user is. Its last crumb stands out and keeps each of its words
/// whole, the crumbs before it giving way, and it takes no room while it has none.
class BreadcrumbTrail final : public Component {
public:
    struct Crumb {
        /// Holds the label.
        Ref<SceneObject> object;
        /// In front of it. There may be none.
        Ref<SceneObject> divider;
        /// While it is not the last.
        Color color;
        VRK_RECORD(Crumb, (), object, divider, color)
    };

    /// Also takes away the crumbs to its right, and shows a trail that was hidden.
    void Show(CrumbLevel level, const std::string& text);
    /// Changes the text of one crumb, and nothing else.
    void Rename(CrumbLevel level, const std::string& text);
    void Reset();
    /// A hidden trail keeps its crumbs.
    void SetVisible(bool isVisible);

private:
    /// Measures the last crumb's words again at a text size chosen meanwhile.
    void OnLateUpdate() override;
    void TakeAwayFrom(std::size_t index);
    /// The last crumb is never narrower than its widest word; the others may be.
    void KeepWords(const Crumb& crumb);

    std::vector<Crumb> _crumbs;
    Color _currentColor;
    std::optional<std::size_t> _current;
    /// The size at which the last crumb's words were measured.
    float _keptSize = 0;

    VRK_COMPONENT(BreadcrumbTrail, Component, _crumbs, _currentColor)
};

} // namespace VRK::Views
