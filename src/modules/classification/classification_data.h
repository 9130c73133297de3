#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/fwd.h"
#include "content/server/records/activities.h"
#include "modules/framework/texts/module_texts.h"
#include "modules/fwd.h"
#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

/// What a classification game is made of: its categories, the subjects to be sorted into them, and how the pupil
/// fared with each. Everything here is made afresh at every start and every replay.
namespace VRK::Classification {

struct ClassificationFamily;
using LocalizationController = Module::Texts::LocalizationController<ClassificationFamily>;

struct CategoryModel {
    /// Its place among the categories of the details, from 0.
    int ID = 0;
    std::string Name;
};

struct SubjectModel {
    /// Both the running number of the subject over all categories, in the order of the details, from 0.
    int Index = 0;
    int ID = 0;
    int CategoryID = 0;
    int AssetId = 0;
    std::string Name;
    /// The model's cached file, with "/" between folders.
    std::string URL;
};

struct GameModels {
    std::vector<CategoryModel> Categories;
    std::vector<SubjectModel> Subjects;
};

/// The categories in the order of the details, each keeping its place even when none of its models can be used, and
/// the subjects of those models that are in the catalogue with details and a file. Names are in `culture`, else in
/// `fallback`; a category named in neither keeps the name it has on the server.
GameModels InitModels(const Server::Classification::ClassificationItem& details, const Models::ContentModel& content,
                      const Services::ICacheService& cache, const std::string& culture, const std::string& fallback);

/// The name in `culture`, else in `fallback`; none when it has neither.
const std::string* GetLocalizedTranslation(const std::vector<Server::LocalName>& names, std::string_view culture,
                                           std::string_view fallback);

/// A uniform shuffle; `draw(from, to)` gives a whole number in from..to, both included.
void RandomSortModels(std::vector<SubjectModel>& subjects, const std::function<int(int from, int to)>& draw);

/// "mm:ss sec" of a time in seconds, rounded to the nearest second (a half to the even one) before it is split, so
/// that the seconds never read 60. `unit` is the word for seconds in the module's language.
std::string GetStringTime(double seconds, std::string_view unit = "sec");
/// How long after `seconds` the reading of `GetStringTime` first differs: the stopwatch sleeps until then.
double UntilNextReading(double seconds);

/// How often each subject was dropped on a category, in the order of their first drops.
class Attempts {
public:
    void Save(int subjectId);
    int Of(int subjectId) const;
    const std::vector<std::pair<int, int>>& InOrder() const { return _counts; }

private:
    std::vector<std::pair<int, int>> _counts;
};

/// The state of one game, owned by the scene's entry view.
struct DataModel {
    /// The subject's time runs.
    bool IsStartTimer = true;
    bool IsSelectedSubject = false;
    double CurentValueTimer = 0;
    /// Subjects shown so far; the current one is number `CounterModels`, counted from 1.
    int CounterModels = 0;
    Color DefaultBGColor;
    Ref<CategoryView> SelectedCategoryView;
    Ref<SubjectView> SelectedSubjectView;
    std::vector<CategoryModel> CategoryModels;
    std::vector<SubjectModel> SubjectModels;
    /// Entry i is the tile of category i.
    std::vector<Ref<CategoryView>> CategoryViews;
    Attempts ListOfAttempts;
    std::map<int, double> ListOfTime;
};

} // namespace VRK::Classification
