#pragma once

#include "core/screens/view_base.h"
#include "core/signals/home_signals.h"
#include "home/screen/breadcrumb_trail.h"
#include "home/screen/search_field.h"

namespace VRK::Views {

/// What the home screens of both interfaces have. It tells when it is shown and hidden.
class HomeViewBase : public ViewBase {
public:
    using Factory = ViewFactory<HomeViewBase>;

    BreadcrumbTrail& Breadcrumbs() const { return *_breadcrumbs; }
    SearchField& Search() const { return *_search; }
    Button& ImageRecognitionButton() const { return *_imageRecognitionButton; }
    SaveContentPanelsCommandSignal ContentPanels() const;

    void SetUserName(const std::string& firstLetter, const std::string& firstName, const std::string& lastName);
    /// The headings over the two grids.
    void ShowCategoryWithHeaders(bool areShown);
    /// What the grid says while it is empty: its icon and the key of its text. An empty key hides it.
    void ShowEmptyGrid(const std::string& icon, const std::string& key);

protected:
    void OnCreated() override;
    void SubscribeOnListeners() override;
    void UnsubscribeFromListeners() override;

private:
    Ref<BreadcrumbTrail> _breadcrumbs;
    Ref<SearchField> _search;
    Ref<Button> _imageRecognitionButton;
    Ref<Button> _closeAppButton;
    Ref<Label> _userIcon;
    Ref<Label> _userName;
    std::vector<Ref<SceneObject>> _headers;
    Ref<SceneObject> _emptyGrid;
    Ref<SceneObject> _leftMenuContent;
    Ref<SceneObject> _topicsSubtopicsContent;
    Ref<SceneObject> _assetsContent;

    VRK_FIELDS(HomeViewBase, ViewBase, _breadcrumbs, _search, _imageRecognitionButton, _closeAppButton, _userIcon,
               _userName, _headers, _emptyGrid, _leftMenuContent, _topicsSubtopicsContent, _assetsContent)
};

} // namespace VRK::Views
