/*
 * Checks single records and fills in what they leave out, throwing at the first broken rule.
 * LoadAsset decodes and normalises a record, has it checked, and only then derives the id and
 * version, because a 0 must still mean "not given" until that point. AskedLabels is the shared
 * step that resolves label names, for layers as well as for exercises.
 */
#include "server/library/checks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <set>

#include "platform/base/error.h"
#include "platform/serial/yaml.h"
#include "server/library/ids.h"

namespace VRK::Serving {

namespace {

constexpr std::array AssetTypes = {"3d model", "rigged model", "360 degrees", "multilayered",
                                   "3d video", "2d video",     "module"};

// Expects the type in lower case and `place` already merged into `places`. An id or version of 0
// passes, as it stands for one that is not given.
void CheckAsset(const AssetRecord& asset) {
    CheckName(asset.name);
    CheckPlaces(asset.places);
    if (asset.id < 0 || asset.id >= FirstMadeId) throw Error("the id must be from 1 to {}", FirstMadeId - 1);
    if (asset.version < 0) throw Error("the version must be positive");
    if (std::ranges::count(AssetTypes, asset.type) == 0) {
        throw Error("the type must be one of: {}", fmt::join(AssetTypes, ", "));
    }
    if (asset.hosted && !asset.IsVideo()) throw Error("only a video can be hosted");
    // Equal means that both are empty or both are given, and either is refused.
    if (asset.file.empty() == asset.shows.empty()) throw Error("either a file or an asset to show must be named");
    if (!asset.layers.empty() && asset.type != "multilayered") throw Error("only a multilayered asset has layers");
    for (const std::string& file : {asset.file, asset.thumbnail, asset.background, asset.target}) {
        // Called only for its checks; the path it returns is dropped.
        if (!file.empty()) FileIn(asset.folder, file);
    }
    for (const LabelRecord& label : asset.labels) CheckName(label.name);
}

} // namespace

int VersionOf(const Path& file) {
    using namespace std::chrono;
    const auto age = file_clock::to_sys(std::filesystem::last_write_time(file)) - sys_days(2020y / January / 1);
    // A file changed 100 seconds into 2020 (UTC) gets 100, and one from before 2020 gets 1. It
    // never becomes 0, which would read as no version.
    return static_cast<int>(std::clamp<long long>(floor<seconds>(age).count(), 1, std::numeric_limits<int>::max()));
}

void CheckName(const Text& name) {
    // Names are read with at(English) elsewhere without another check, so they must pass here
    // first.
    if (!name.contains(English) || name.at(English).empty()) throw Error("a name lacks \"{}\"", English);
}

void CheckPlaces(const std::vector<Place>& places) {
    if (places.empty()) throw Error("no place is given");
    for (const Place& place : places) {
        if (place.size() < 2 || place.size() > 4) throw Error("a place has from two to four names");
    }
}

Path FileIn(const Path& folder, const std::string& name) {
    if (FileName(name).Text() != name) throw Error("\"{}\" is not the name of a file in the record's folder", name);
    if (!std::filesystem::is_regular_file(folder / name)) throw Error("there is no file \"{}\"", name);
    return folder / name;
}

std::vector<std::string> AskedLabels(const AssetRecord& asset, const std::vector<std::string>& names) {
    std::vector<std::string> all;
    for (const LabelRecord& label : asset.labels) all.push_back(label.name.at(English));
    for (const std::string& name : names) {
        if (std::ranges::count(all, name) == 0) throw Error("{} has no label \"{}\"", asset.name.at(English), name);
    }
    return names.empty() ? all : names;
}

void CheckLayers(const AssetRecord& asset) {
    std::set<std::string> named;
    for (const LayerRecord& layer : asset.layers) {
        CheckName(layer.name);
        // Layers share the set with labels under the prefix that LayerId uses. A label called
        // "layer/A" thus clashes with a layer A, just as their ids would.
        if (!named.insert("layer/" + layer.name.at(English)).second) {
            throw Error("there are two layers \"{}\"", layer.name.at(English));
        }
        // A layer that names no labels counts as asking for all of them, so in an asset with
        // labels no other layer can stand beside it.
        for (const std::string& label : AskedLabels(asset, layer.labels)) {
            if (!named.insert(label).second) throw Error("the label \"{}\" is in two layers", label);
        }
    }
}

AssetRecord LoadAsset(const Path& folder) {
    auto asset = Decode<AssetRecord>(LoadYaml(folder / "asset.yaml"), Reader::Mode::Strict);
    asset.folder = folder;
    asset.type = ToLowerAscii(asset.type);
    if (!asset.place.empty()) asset.places.insert(asset.places.begin(), asset.place);
    CheckAsset(asset);

    // A single `place` was put in front and comes back unchanged; a record with only a list gets
    // its first entry. CheckAsset has made sure that there is one.
    asset.place = asset.places.front();
    // The id follows the folder's name, so renaming the folder changes it, and with it the label
    // and layer ids built on it.
    if (asset.id == 0) asset.id = MakeId(folder.filename().string());
    if (asset.version == 0 && asset.shows.empty()) asset.version = VersionOf(folder / asset.file);
    // Existing keys are kept, so the description only fills in languages that the teacher's text
    // lacks.
    asset.teacherDescription.insert(asset.description.begin(), asset.description.end());
    // One that shows another has its labels once that one is read.
    if (asset.shows.empty()) CheckLabelsAsked(asset);
    return asset;
}

// Writes the resolved names back: an exercise that named no labels lists all of them afterwards.
// The asset's labels must be final by then.
void CheckLabelsAsked(AssetRecord& asset) {
    CheckLayers(asset);
    for (auto* exercises : {&asset.quizzes, &asset.puzzles}) {
        for (ExerciseRecord& exercise : *exercises) exercise.labels = AskedLabels(asset, exercise.labels);
    }
}

} // namespace VRK::Serving
