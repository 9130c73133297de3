#pragma once

#include "ui/widgets/dropdown_toggle.h"
#include "viewer/related/related_assets.h"

namespace VRK::Views {

/// Fills a drop-down with the assets that the main one leads to.
class RelatedContentsMenu : public Owner {
public:
    RelatedContentsMenu(const ViewerContext& viewer, Ref<DropdownToggle> dropdown)
        : _viewer(viewer), _dropdown(std::move(dropdown)) {}

    /// Without any, the drop-down is hidden.
    void Show(int assetId);
    void SetLanguage(const std::string& culture) const;

    /// With true for the plus button of a model, which asks for it beside the main one.
    Event<RelatedAsset, bool> Chosen;

private:
    const ViewerContext& _viewer;
    const Ref<DropdownToggle> _dropdown;
    /// By asset id.
    std::map<int, Ref<Label>> _captions;
};

} // namespace VRK::Views
