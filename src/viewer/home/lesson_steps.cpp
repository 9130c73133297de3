/*
 * Builds a lesson from an asset's catalogue record. Labels described in the wanted culture become
 * steps, and the asset's own description, if there is one, goes in front of them. A last test
 * decides whether the lesson is offered, so a list with steps in it may still not be.
 */
#include "viewer/home/lesson_steps.h"

namespace VRK {

namespace {

template <class Names>
std::string NameIn(const Names& names, const std::string& culture) {
    // The first entry of that culture counts; without one the name is empty, which callers take as
    // the cue for a fallback.
    const auto found = std::ranges::find(names, culture, &Names::value_type::Culture);
    return found == names.end() ? "" : found->Name;
}

} // namespace

Lesson LessonOf(Models::ContentModel& content, int assetId, const std::string& culture,
                const std::string& fallbackCulture) {
    Lesson lesson;
    const auto asset = content.GetAssetById(assetId);
    if (!asset || !asset->Asset) return lesson;

    std::vector<Server::Assetlabel> labels;
    if (const auto file = asset->File()) labels = file->assetLabel;
    // Sorts a copy, so the record keeps its own order. Equal values keep their sequence: 2, 0, 1,
    // 0 becomes 0, 0, 1, 2.
    std::ranges::stable_sort(labels, {}, &Server::Assetlabel::partOrder);
    bool hasOrderedLabel = false;
    for (const Server::Assetlabel& label : labels) {
        const auto local = std::ranges::find(label.labelLocal, culture, &Server::LabelLocalName::Culture);
        // A label without a text in that culture is no step, whatever recording it has.
        if (local == label.labelLocal.end() || local->DescriptionUrl.empty()) continue;
        // Skipped labels do not count here, even with a positive order.
        hasOrderedLabel |= label.partOrder > 0;
        std::string title = local->Name.empty() ? NameIn(label.labelLocal, fallbackCulture) : local->Name;
        lesson.steps.push_back({.label = label,
                                .title = std::move(title),
                                .descriptionUrl = local->DescriptionUrl,
                                .audioUrl = local->AudioFileUrl});
    }

    const auto descriptions = content.GetCurrentAssetLocalDesc(assetId, true);
    const auto own = std::ranges::find(descriptions, culture, &Server::AssetLocalDesc::Culture);
    const bool hasOwnStep = own != descriptions.end() && !own->DescriptionUrl.empty();
    if (hasOwnStep) {
        asset->Asset->LocalizedStudentDescription = descriptions;
        std::string title = asset->Asset->AssetLocal ? NameIn(*asset->Asset->AssetLocal, culture) : "";
        if (title.empty()) title = asset->NameIn(culture, fallbackCulture);
        lesson.steps.insert(
            lesson.steps.begin(),
            {.title = std::move(title), .descriptionUrl = own->DescriptionUrl, .audioUrl = own->AudioFileUrl});
    }
    // Two described labels of order 0 and no own description give two steps, yet no offer.
    lesson.isOffered = (hasOrderedLabel || hasOwnStep) && asset->HasLessonMode;
    return lesson;
}

} // namespace VRK
