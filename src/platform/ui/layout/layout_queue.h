#pragma once

#include "platform/ui/rect_transform.h"

namespace VRK {

/// The service that lays out what has changed, once a frame: all widths, then all heights, each from the top down.
class LayoutQueue : public Owner {
public:
    LayoutQueue();

    /// Does nothing for an inactive object, which is queued anyway when it is activated.
    void Add(RectTransform& rect, Dimension dimension);
    /// Does nothing when it is called from within itself.
    void Flush();

    /// How many times a rectangle has been laid out in a dimension.
    std::size_t WorkDone() const { return _workDone; }

private:
    void LayOutQueued(Dimension dimension);

    std::array<std::vector<Ref<RectTransform>>, 2> _queued;
    std::size_t _workDone = 0;
    bool _isFlushing = false;
};

} // namespace VRK
