/*
 * Builds a game's categories and subjects from a classification's details, and holds the helpers
 * for its order, clock and score. A subject names its category by ID, not by place, so the
 * subjects can be shuffled after they are built. The two time functions must round alike, since
 * one gives the wait until the other's text changes. Attempts are counted by subject ID.
 */
#include "modules/classification/classification_data.h"

#include <cmath>

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"

namespace VRK::Classification {

// The culture is tried over the whole list before the fallback. The result points into the
// caller's list, so it must not outlive it, and is null when neither is there.
const std::string* GetLocalizedTranslation(const std::vector<Server::LocalName>& names, std::string_view culture,
                                           std::string_view fallback) {
    for (const std::string_view wanted : {culture, fallback}) {
        const auto found = std::ranges::find(names, wanted, &Server::LocalName::Culture);
        if (found != names.end()) return &found->Name;
    }
    return nullptr;
}

GameModels InitModels(const Server::Classification::ClassificationItem& details, const Models::ContentModel& content,
                      const Services::ICacheService& cache, const std::string& culture, const std::string& fallback) {
    GameModels models;
    int n = 0;
    for (std::size_t i = 0; i < details.Properties.size(); ++i) {
        const auto& property = details.Properties[i];
        const std::string* name = GetLocalizedTranslation(property.PropertyLocal, culture, fallback);
        models.Categories.push_back({.ID = static_cast<int>(i), .Name = name ? *name : property.PropertyName});
        for (const auto& item : property.ModelDetails) {
            const auto asset = content.GetAssetById(item.AssetId);
            const auto file = asset ? asset->File() : nullptr;
            // A skipped model does not advance n, so IDs stay without gaps; its category stays
            // even if no subject is left in it.
            if (!asset || !asset->Asset || !file || Path(file->FileUrl).filename().empty()) continue;
            std::string url = cache.GetPathToAsset(asset->Asset->Id, asset->Asset->Version).string();
            std::ranges::replace(url, '\\', '/');
            models.Subjects.push_back({
                .Index = n,
                .ID = n,
                .CategoryID = static_cast<int>(i),
                .AssetId = asset->Asset->Id,
                .Name = asset->NameIn(culture, fallback),
                .URL = std::move(url),
            });
            ++n;
        }
    }
    return models;
}

// Each place swaps with one drawn from itself to the end, both included. With fewer than two
// subjects, draw is not called.
void RandomSortModels(std::vector<SubjectModel>& subjects, const std::function<int(int from, int to)>& draw) {
    const int last = static_cast<int>(subjects.size()) - 1;
    for (int p = 0; p < last; ++p) {
        const int q = std::clamp(draw(p, last), p, last);
        std::swap(subjects[static_cast<std::size_t>(p)], subjects[static_cast<std::size_t>(q)]);
    }
}

// Halves round to the even second: 2.5 reads 00:02, 3.5 reads 00:04. Minutes run past 59.
std::string GetStringTime(double seconds, std::string_view unit) {
    const auto total = static_cast<long long>(std::nearbyint(std::max(seconds, 0.0)));
    return fmt::format("{:02}:{:02} {}", total / 60, total % 60, unit);
}

double UntilNextReading(double seconds) {
    // A reading of n seconds lasts until n and a half, and turns a little after it, where a half rounds to the even
    // second below.
    constexpr double Past = 0.005;
    // At 3.2 the reading is 3 and turns at 3.5, a wait of 0.305; at 2.5 only Past keeps the wait
    // above zero.
    const double turn = std::nearbyint(std::max(seconds, 0.0)) + 0.5;
    return turn - seconds + Past;
}

void Attempts::Save(int subjectId) {
    const auto found = std::ranges::find(_counts, subjectId, &std::pair<int, int>::first);
    if (found == _counts.end()) {
        _counts.emplace_back(subjectId, 1);
    } else {
        ++found->second;
    }
}

int Attempts::Of(int subjectId) const {
    const auto found = std::ranges::find(_counts, subjectId, &std::pair<int, int>::first);
    // A subject never saved has no entry and counts as 0.
    return found == _counts.end() ? 0 : found->second;
}

} // namespace VRK::Classification
