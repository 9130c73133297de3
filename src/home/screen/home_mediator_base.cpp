/*
 * Connects the home screen with the models and the signal bus. Taps and typing come in as view
 * signals and go out as commands, while changes of the selected category come from the content
 * model and pass through ShowCategory, which asks for the grid and then calls OnLevelEntered. What
 * the heading shows at each level is left to the derived class through the virtual methods.
 * Initialize has to run before anything else here, as it creates the screen that the other methods
 * use.
 */
#include "home/screen/home_mediator_base.h"

#include "content/catalogue/category_names.h"
#include "core/signals/application_signals.h"
#include "core/signals/browsing_signals.h"
#include "core/signals/sign_in_signals.h"

namespace VRK::Views {

// The screen exists before any handler is added, and its panels are announced before the catalogue
// is followed, so that a category selected later has a place to be shown in.
void HomeMediatorBase::Initialize() {
    _screen = _factory.Create();
    _screen->Breadcrumbs().Reset();
    _signals.Fire(RegisterScreenCommandSignal{.ScreenName = WindowConstants::Home, .ScreenObject = _screen->Object()});
    _signals.Fire(_screen->ContentPanels());

    AnswerView();
    FollowCatalogue();

    _signals.Subscribe<OnLoginSuccessCommandSignal>(
        this, [this] { _screen->SetUserName(_user.FirstLetter(), _user.Firstname(), _user.Lastname()); });
    _user.OnUserLogout.Add(this, &HomeMediatorBase::OnUserLogout);
    // The viewer's search sets the flag too, and what that fails to find is no news of this grid.
    _home.ShowsEmptyGrid.Changed.Add(this, &HomeMediatorBase::ShowEmptyGrid);
}

void HomeMediatorBase::AnswerView() {
    _signals.Subscribe<OnHomeActivatedViewSignal>(
        this, [this] { _signals.Fire(OpenTermCommandSignal{.IsAcceptable = true}); });
    _signals.Subscribe<CloseAppClickViewSignal>(this, [this] { _signals.Fire(CloseAppCommandSignal{}); });
    _signals.Subscribe<SearchChangedViewSignal>(this, &HomeMediatorBase::OnSearchChanged);
    // Only once there are results: a search that fails leaves the grid as it is.
    _signals.Subscribe<ShowSearchAssetsCommandSignal>(this, [this] { _screen->Breadcrumbs().SetVisible(false); });
    _signals.Subscribe<HideSearchInputViewSignal>(this, [this] { _screen->Search().Hide(); });
    _signals.Subscribe<ResetAllBreadcrumbsViewSignal>(this, [this] { _screen->Breadcrumbs().Reset(); });
    _screen->ImageRecognitionButton().Clicked.Add(&_imageRecognition, &ImageRecognitionLauncher::Start);
}

void HomeMediatorBase::FollowCatalogue() {
    _content.OnContentModelChanged.Add(this, &HomeMediatorBase::ShowHomeScreen);
    _content.OnSubjectChanged.Add(this, [this] {
        ShowCategory(CreateTopicsContentCommandSignal{}, CrumbLevel::Subject,
                     Models::CategoryName(_localization, *_content.SelectedSubject()->Subject));
    });
    _content.OnTopicChanged.Add(this, [this] {
        ShowCategory(CreateSubtopicsContentCommandSignal{}, CrumbLevel::Topic,
                     Models::CategoryName(_localization, *_content.SelectedTopic()->Topic));
    });
    _content.OnSubtopicChanged.Add(this, [this] {
        ShowCategory(CreateAssetsCommandSignal{}, CrumbLevel::Subtopic,
                     Models::CategoryName(_localization, *_content.SelectedSubtopic()->Subtopic));
    });
    _content.OnActivityChanged.Add(this, &HomeMediatorBase::OnActivityChanged);
    // Fires no grid signal of its own, unlike the three categories above, and only passes on the
    // name.
    _content.OnChosenActivityChanged.Add(this, [this] {
        OnLevelEntered(CrumbLevel::ChosenActivity, Translate(_content.SelectedChosenActivity.ActivityName));
    });
    _content.OnCategoryWithHeadersChanged.Add(_screen.Get(), &HomeViewBase::ShowCategoryWithHeaders);
}

void HomeMediatorBase::ShowCategory(const AnySignal& gridSignal, CrumbLevel level, const std::string& name) {
    // Or the end of a search would put the last category's activity tiles on this one.
    _home.LastShownActivity = {};
    // The grid is asked for before OnLevelEntered, whose overrides may rely on it showing the new
    // level.
    _signals.Fire(gridSignal);
    _screen->Search().Hide();
    OnLevelEntered(level, name);
}

void HomeMediatorBase::OnActivityChanged() {
    // Such a category lists its kinds of activity itself, so there is no level between.
    if (_content.HasCategoryOnlyOwnAssets()) return;
    OnLevelEntered(CrumbLevel::Activities, Translate(LocalizationConstants::ActivitiesKey));
}

// An emptied field ends the search: the last category is brought back first and then its heading,
// as OnSearchEnded may go on to fire signals that build the grid anew. Any other text just sends a
// request, and the heading stays until results are announced.
void HomeMediatorBase::OnSearchChanged(const SearchChangedViewSignal& signal) {
    if (signal.SearchValue.empty()) {
        _signals.Fire(ShowLastShownCategoryCommandSignal{});
        OnSearchEnded();
    } else {
        _signals.Fire(GetSearchAssetsCommandSignal{.SearchValue = signal.SearchValue,
                                                   .CultureCode = _localization.CurrentLanguageCultureCode()});
    }
}

// Gives nothing when no category is selected at that level, and also for the two activity levels,
// whose names come from translation keys and not from a catalogue record. Callers have to keep the
// old name then.
std::optional<std::string> HomeMediatorBase::NameOfSelected(CrumbLevel level) const {
    // The record is a pointer to the member that holds the catalogue entry, which lets one lambda
    // serve four unrelated model types.
    const auto nameOf = [this](const auto& node, auto record) -> std::optional<std::string> {
        if (!node) return std::nullopt;
        return Models::CategoryName(_localization, *((*node).*record));
    };
    switch (level) {
        case CrumbLevel::Grade: return nameOf(_content.SelectedGrade(), &Models::ClientGradeModel::Grade);
        case CrumbLevel::Subject: return nameOf(_content.SelectedSubject(), &Models::ClientSubjectModel::Subject);
        case CrumbLevel::Topic: return nameOf(_content.SelectedTopic(), &Models::ClientTopicModel::Topic);
        case CrumbLevel::Subtopic: return nameOf(_content.SelectedSubtopic(), &Models::ClientSubtopicModel::Subtopic);
        default: return std::nullopt;
    }
}

void HomeMediatorBase::ShowEmptyGrid(Models::EmptyGrid empty) const {
    using enum Models::EmptyGrid;
    struct Message {
        Models::EmptyGrid empty;
        const char* icon;
        const char* key;
    };
    // A value without a row here shows no message.
    static constexpr Message messages[] = {
        {NoSearchResults, "search_off", "NoSearchResults"},
        {NoFavourites, "favorite_border", "NoFavourites"},
        {NoRecent, "history", "NoRecent"},
        {NoContent, "photo_library", "NoMyContent"},
        {NoTeacherContent, "school", "NoTeacherContent"},
    };
    // Compares only the first field of each row: NoRecent finds the third one, with the icon
    // "history" and the key "NoRecent".
    const auto message = std::ranges::find(messages, empty, &Message::empty);
    // The empty key hides the message, both for a value that has no row and while the screen is
    // not on show. The flag is shared, so a change made elsewhere must not put a message on this
    // grid.
    if (message == std::end(messages) || !_screen->IsActiveAndEnabled()) return _screen->ShowEmptyGrid("", "");
    _screen->ShowEmptyGrid(message->icon, message->key);
}

// An override has to call this one too, and clear what it keeps itself, such as a path or a
// history.
void HomeMediatorBase::OnUserLogout() {
    _screen->Search().Hide();
    _screen->Breadcrumbs().Reset();
}

} // namespace VRK::Views
