#pragma once

#include "viewer/mediator/viewer_context.h"
#include "viewer/screen/content_view_base.h"

namespace VRK::Views {

/// Runs a screen's panel in which the user searches for a second model.
class ModelSearch : public Owner {
public:
    ModelSearch(const ViewerContext& viewer, const ContentViewBase& screen);

    /// Empties the text and the results. The answer to a search that is under way is dropped.
    void Reset();

    /// With the asset's id.
    Event<int> Chosen;

private:
    void Search();
    void ClearResults() const;
    void ShowResults(const Models::AssetList& assets);

    const ViewerContext& _viewer;
    const Ref<DropdownToggle> _list;
    const Ref<Button> _goButton;
    const Ref<SceneObject> _noResults;
    /// Owns the latest request.
    std::optional<Owner> _request;
};

} // namespace VRK::Views
