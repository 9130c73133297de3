#pragma once

#include "viewer/screen/content_view_mobile.h"
#include "viewer/search/model_search.h"

namespace VRK::Views {

/// The phone's way to a second model: a search, and then a download that takes the place of the search's toggle.
class AddModelMenu : public Owner {
public:
    AddModelMenu(const ViewerContext& viewer, const ContentViewMobile& screen);

    /// There is room for a second model only in augmented reality.
    void SetOffered(bool isOffered);

    /// With the asset's id.
    Event<int> Downloaded;

private:
    void Load(int assetId);
    void SetLoading(std::optional<int> assetId);

    const ViewerContext& _viewer;
    const Ref<Toggle> _toggle;
    const Ref<Button> _cancel;
    ModelSearch _search;
    bool _isOffered = false;
    std::optional<int> _loading;
};

} // namespace VRK::Views
