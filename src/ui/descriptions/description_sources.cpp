/*
 * Turns a description's subject and a culture into a title and the addresses of its text and
 * recording. The asset is found first; an empty label id then selects the asset's own entries, and
 * otherwise the label is searched for in the asset's file. An unknown asset or label gives an
 * empty result instead of an error.
 */
#include "ui/descriptions/description_sources.h"

namespace VRK::Models {

namespace {

/// An empty record when the culture has none.
template <class Entry>
Entry EntryOf(const std::vector<Entry>& entries, const std::string& cultureCode) {
    const auto found = std::ranges::find(entries, cultureCode, &Entry::Culture);
    return found == entries.end() ? Entry{} : *found;
}

// Reads the number after the first "_": "12_345" gives 345. Without a "_", npos + 1 wraps to 0 and
// the whole key is parsed. The result points into the asset's own list.
const Server::Assetlabel* FindLabel(const ClientAssetModel& asset, std::string_view labelKey) {
    const std::optional<long long> id = ParseInteger(labelKey.substr(labelKey.find('_') + 1));
    if (!id || !asset.File()) return nullptr;
    const std::vector<Server::Assetlabel>& labels = asset.File()->assetLabel;
    const auto found = std::ranges::find(labels, *id, &Server::Assetlabel::labelId);
    return found == labels.end() ? nullptr : &*found;
}

} // namespace

DescriptionSources::Source DescriptionSources::Find(const DescriptionSubject& subject,
                                                    const std::string& cultureCode) const {
    const auto asset = _content.GetAssetById(static_cast<int>(ParseInteger(subject.AssetId).value_or(-1)));
    if (!asset || !asset->Asset) return {};
    const std::string& fallback = _localization.FallbackCultureCode;
    const std::string& assetName = asset->NameIn(cultureCode, fallback);

    if (subject.LabelId.empty()) {
        const Server::AssetLocalDesc full = EntryOf(asset->Asset->LocalizedDescription, cultureCode);
        const Server::AssetLocalDesc forPupils = EntryOf(asset->Asset->LocalizedStudentDescription, cultureCode);
        // The text depends on the subject alone, but the full recording also needs a teacher to be
        // signed in: a pupil with the flag set gets the full text's address and the pupils'
        // recording.
        return {assetName, (subject.IncludeTeacherAudioFile ? full : forPupils).DescriptionUrl,
                (subject.IncludeTeacherAudioFile && _login.IsTeacher() ? full : forPupils).AudioFileUrl};
    }

    const Server::Assetlabel* label = FindLabel(*asset, subject.LabelId);
    if (!label) return {};
    const Server::LabelLocalName entry = EntryOf(label->labelLocal, cultureCode);
    // Only the name falls back to another culture. The addresses stay empty when this culture has
    // none, which is how callers learn that a translation is missing.
    const std::string labelName = entry.Name.empty() ? EntryOf(label->labelLocal, fallback).Name : entry.Name;
    return {assetName + ": " + labelName, entry.DescriptionUrl, entry.AudioFileUrl};
}

} // namespace VRK::Models
