/*
 * Builds the served collection from the library folders in passes, and then answers lookups by
 * name, id or user. Ordinary assets of all folders are added first, then those that show another,
 * and then references to unknown assets are dropped. Categories, accounts and activities follow,
 * as the last two look assets up. A faulty record is logged and left out, but a missing library
 * folder ends the construction with an exception. The two asset maps point into `_assets`, so its
 * elements must stay where they are while it grows.
 */
#include "server/library/library.h"

#include <algorithm>
#include <functional>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/serial/yaml.h"
#include "server/library/checks.h"
#include "server/library/ids.h"

namespace VRK::Serving {

namespace {

// The items stay undecoded, so that a faulty one can be skipped without losing the rest of its
// list.
struct ActivityLists {
    std::vector<Value> quizzes;
    std::vector<Value> puzzles;
    std::vector<Value> classifications;

    VRK_RECORD(ActivityLists, (), quizzes, puzzles, classifications)
};

template <class T>
T Strictly(const Value& value) {
    return Decode<T>(value, Reader::Mode::Strict);
}

// Nothing that `load` did before it threw is undone, so a loader should store its record as its
// last step.
void SkipIfFaulty(std::string_view what, const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        Log::Warning("Skipped {}: {}", what, error.what());
    }
}

/// Empty when the file is absent or faulty.
template <class T>
T LoadOptional(const Path& file) {
    T content;
    if (std::filesystem::exists(file)) SkipIfFaulty(file.string(), [&] { content = Strictly<T>(LoadYaml(file)); });
    return content;
}

void ForEachRecord(const std::vector<Value>& records, const Path& file, const std::function<void(const Value&)>& add) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Items are counted from 1 in the warning.
        SkipIfFaulty(fmt::format("item {} of a list in {}", i + 1, file.string()), [&] { add(records[i]); });
    }
}

// An absent file gives an empty list, so `add` is not called and nothing is logged.
void ForEachRecord(const Path& file, const std::function<void(const Value&)>& add) {
    ForEachRecord(LoadOptional<std::vector<Value>>(file), file, add);
}

} // namespace

Library::Library(const std::vector<Path>& folders) {
    // Assets come first, since any record may refer to one of a later library.
    for (const Path& folder : folders) LoadAssets(std::filesystem::absolute(folder));
    // One that shows an asset of a library that is not served is left out without a word: it belongs to that one.
    for (AssetRecord& asset : std::exchange(_showing, {})) {
        if (!_assetsByName.contains(asset.shows)) continue;
        SkipIfFaulty((asset.folder / "asset.yaml").string(), [&] {
            // This must come before AddAsset, which takes the record away and needs its final
            // version and labels.
            ShowOther(asset);
            AddAsset(std::move(asset));
        });
    }
    for (AssetRecord& asset : _assets) {
        // Only now are all assets known. Any earlier, a reference to an asset of a later folder
        // would be dropped too.
        DropUnknownAssets(asset.related, asset.folder.string());
        for (LabelRecord& label : asset.labels) DropUnknownAssets(label.hotSpots, asset.folder.string());
        for (ExerciseRecord& puzzle : asset.puzzles) DropUnknownAssets(puzzle.models, asset.folder.string());
    }
    for (const Path& folder : folders) {
        // The path is absolute because a category keeps the whole path of its thumbnail. The two
        // calls below use the folder only to find their files.
        LoadCategories(std::filesystem::absolute(folder));
        LoadAccounts(folder);
        LoadActivities(folder);
    }
}

const AssetRecord& Library::AssetNamed(const std::string& name) const {
    const auto asset = _assetsByName.find(name);
    // Inside a loader this exception makes SkipIfFaulty leave out the whole record that named the
    // asset.
    if (asset == _assetsByName.end()) throw Error("there is no asset \"{}\"", name);
    return *asset->second;
}

const AssetRecord* Library::FindAsset(int id) const {
    const auto asset = _assetsById.find(id);
    return asset == _assetsById.end() ? nullptr : asset->second;
}

const AccountRecord* Library::FindAccount(std::string_view user) const {
    const auto account = std::ranges::find(_accounts, user, &AccountRecord::user);
    return account == _accounts.end() ? nullptr : &*account;
}

void Library::LoadAssets(const Path& folder) {
    if (!std::filesystem::is_directory(folder)) throw Error("There is no library at {}", folder.string());

    // A directory is listed in no particular order. The set sorts it, so that of two clashing
    // assets the same one is kept at each start.
    const std::set<Path> inOrder(std::filesystem::directory_iterator(folder), {});
    for (const Path& assetFolder : inOrder) {
        const Path record = assetFolder / "asset.yaml";
        if (std::filesystem::exists(record)) SkipIfFaulty(record.string(), [&] { AddAsset(assetFolder); });
    }
}

void Library::AddAsset(const Path& folder) {
    AssetRecord asset = LoadAsset(folder);
    if (asset.shows.empty()) {
        AddAsset(std::move(asset));
    } else {
        // The asset that it shows may be in a folder that has not been read yet, so the
        // constructor adds it later.
        _showing.push_back(std::move(asset));
    }
}

void Library::ShowOther(AssetRecord& asset) const {
    const AssetRecord& other = AssetNamed(asset.shows);
    // This is met when the other was added earlier in the same pass. One that comes later is not
    // in the map yet, and the constructor then leaves this asset out.
    if (!other.shows.empty()) throw Error("the asset that it shows shows another");
    // The other folder is absolute, so joining this path to the asset's own folder still yields
    // the other's file.
    asset.file = (other.folder / other.file).string();
    if (asset.labels.empty()) asset.labels = other.labels;
    if (asset.version == 0) asset.version = other.version;
    // This comes last, because layers, quizzes and puzzles may name labels that were taken over
    // just above.
    CheckLabelsAsked(asset);
}

void Library::AddAsset(AssetRecord asset) {
    // The folder's name alone identifies an asset, so it must be unique across all libraries, not
    // just within one.
    const std::string name = asset.folder.filename();
    if (_assetsByName.contains(name)) throw Error("another library has a folder of that name");
    if (const AssetRecord* other = FindAsset(asset.id)) throw Error("{} has the same id", other->folder.string());
    // The scope holds the asset's name, so quizzes of the same name in two assets get different
    // ids.
    for (ExerciseRecord& quiz : asset.quizzes) ClaimId(quiz, "Quiz/" + name);
    for (ExerciseRecord& puzzle : asset.puzzles) ClaimId(puzzle, "Puzzle/" + name);

    const AssetRecord& added = _assets.emplace_back(std::move(asset));
    // Both maps take the address of the stored element; the parameter has been moved from and ends
    // with this call.
    _assetsByName[name] = _assetsById[added.id] = &added;
}

void Library::LoadCategories(const Path& folder) {
    ForEachRecord(folder / "catalogue.yaml", [&](const Value& value) {
        auto category = Strictly<CategoryRecord>(value);
        CheckName(category.name);
        if (!category.thumbnail.empty()) category.thumbnail = FileIn(folder, category.thumbnail);
        // The first category of an English name stays, so an earlier library wins over a later one
        // without a warning.
        _categories.emplace(category.name.at(English), category);
    });
}

void Library::LoadAccounts(const Path& folder) {
    ForEachRecord(folder / "accounts.yaml", [&](const Value& value) {
        auto account = Strictly<AccountRecord>(value);
        if (account.user.empty() || account.password.empty()) throw Error("an account needs a user and a password");
        if (account.role != "Student" && !account.IsTeacher()) throw Error("the role must be Student or Teacher");
        // Accounts of all libraries share one list, so a user name can be taken by an earlier
        // library.
        if (FindAccount(account.user)) throw Error("there is a user \"{}\" already", account.user);
        // An unknown favourite costs only that entry, whereas an unknown asset in an exercise
        // costs the whole exercise.
        DropUnknownAssets(account.favourites, "The account " + account.user);
        _accounts.push_back(std::move(account));
    });
}

void Library::LoadActivities(const Path& folder) {
    const Path file = folder / "activities.yaml";
    const auto lists = LoadOptional<ActivityLists>(file);
    ForEachRecord(lists.quizzes, file, [&](const Value& value) { _quizzes.push_back(ReadExercise(value, "Quiz")); });
    ForEachRecord(lists.puzzles, file, [&](const Value& value) { _puzzles.push_back(ReadExercise(value, "Puzzle")); });
    ForEachRecord(lists.classifications, file,
                  [&](const Value& value) { _classifications.push_back(ReadClassification(value)); });
}

MultiExerciseRecord Library::ReadExercise(const Value& value, std::string_view kind) {
    auto exercise = Strictly<MultiExerciseRecord>(value);
    CheckPlaces(exercise.places);
    // An empty list of labels is replaced by all labels of that asset.
    for (auto& model : exercise.models) model.labels = AskedLabels(AssetNamed(model.asset), model.labels);
    ClaimId(exercise, kind);
    return exercise;
}

ClassificationRecord Library::ReadClassification(const Value& value) {
    auto classification = Strictly<ClassificationRecord>(value);
    CheckPlaces(classification.places);
    for (const auto& group : classification.groups) {
        CheckName(group.name);
        // Called only to throw when the asset is unknown.
        for (const std::string& asset : group.assets) AssetNamed(asset);
    }
    // The id is claimed after the other checks, so a classification that fails them does not
    // occupy one.
    ClaimId(classification, "Classification");
    return classification;
}

void Library::ClaimId(ActivityRecord& activity, std::string_view scope) {
    CheckName(activity.name);
    // A quiz "Parts" of the asset "Heart" hashes "Quiz/Heart/Parts", and one from a list of
    // activities "Quiz/Parts". Renaming it in English therefore changes a made id.
    if (activity.id == 0) activity.id = MakeId(fmt::format("{}/{}", scope, activity.name.at(English)));
    // One set serves all kinds, so a quiz and a puzzle cannot share an id either.
    if (!_activityIds.insert(activity.id).second) throw Error("another activity has the id {}", activity.id);
}

void Library::DropUnknownAssets(std::vector<std::string>& names, std::string_view referrer) const {
    std::erase_if(names, [&](const std::string& name) {
        const bool isUnknown = !_assetsByName.contains(name);
        if (isUnknown) Log::Warning("{} refers to \"{}\", which is not served", referrer, name);
        return isUnknown;
    });
}

} // namespace VRK::Serving
