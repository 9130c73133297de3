#pragma once

#include <memory>
#include <string>

#include "platform/render/fwd.h"

namespace VRK::Views {

/// Shows a picture from the server, and a placeholder until that has come.
class IThumbnailView {
public:
    virtual ~IThumbnailView() = default;

    /// Empty when it has no picture to show.
    virtual const std::string& ThumbnailUrl() const = 0;
    /// Null for the placeholder.
    virtual void SetThumbnail(std::shared_ptr<Texture> texture) = 0;
};

} // namespace VRK::Views
