/*
 * Takes the user from typed text to a list of models that can be clicked. The button or a
 * submitted text starts Search, which fires a signal with a callback; the callback fills the
 * drop-down, and a click on an entry fires Chosen. Whether the button is interactable doubles as
 * the record of whether the text is long enough.
 */
#include "viewer/search/model_search.h"

#include "core/constants/content_constants.h"
#include "platform/text/unicode.h"
#include "viewer/requests/request_signals.h"

namespace VRK::Views {

ModelSearch::ModelSearch(const ViewerContext& viewer, const ContentViewBase& screen)
    : _viewer(viewer),
      _list(screen.multimodelSearchButton),
      _goButton(screen.SearchGoButton),
      _noResults(screen.NoSearchResultsFound->Object()) {
    _goButton->Clicked.Add(this, &ModelSearch::Search);
    _list->SearchInputField->Submitted.Add(this, &ModelSearch::Search);
    _list->SearchInputField->ValueChanged.Add(this, [this](const std::string& text) {
        _goButton->SetInteractable(CountCharacters(text) >= SearchConstants::MinimumSearchSymbols);
    });
}

// The request goes first, so that a late answer cannot refill the list.
void ModelSearch::Reset() {
    _request.reset();
    _list->SearchInputField->SetText("");
    ClearResults();
}

void ModelSearch::Search() {
    using namespace AssetTypeConstants;
    // A text submitted from the input field gets here even while the button is disabled, so one
    // that is too short is stopped here.
    if (!_goButton->IsInteractable()) return;
    // `emplace` destroys the owner of the previous request, so the answer to an older search
    // cannot replace that to a newer one.
    _viewer.signals.Fire(Module3dGetSearchAssetsCommandSignal{
        .SearchValue = _list->SearchInputField->Text(),
        .CultureCode = _viewer.texts.Culture(),
        .AssetTypes = {Type_3D_Model, Type_360_Model, Type_Rigged_Model},
        .ClientAssetModels = {&_request.emplace(), [this](const Models::AssetList& assets) { ShowResults(assets); }},
    });
}

void ModelSearch::ClearResults() const {
    _list->ClearDropdownToggle();
    _noResults->SetActive(false);
}

void ModelSearch::ShowResults(const Models::AssetList& assets) {
    ClearResults();
    _noResults->SetActive(assets.empty());
    for (const auto& asset : assets) {
        // Copied into the click's lambda, which runs long after the loop variable is gone.
        const int id = asset->Asset->Id;
        const std::string title = _viewer.texts.GetAssociatedContentTranslation(id, _viewer.texts.Culture());
        const Ref<SceneObject> entry = _list->CreateTemplate(title, _viewer.view.GetSpriteType(asset->Asset->Type));
        entry->Get<Button>()->Clicked.Add(this, [this, id] { Chosen.Fire(id); });
        _viewer.signals.Fire(LoadThumbnailsCommandSignal{.categoryOrAsset = asset->Asset,
                                                         .image = entry->Get<Image>("Thumbnail/Picture")});
    }
}

} // namespace VRK::Views
