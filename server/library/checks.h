#pragma once

#include "server/library/records.h"

/// The rules of single records. Each function throws with the reason when one is broken.
namespace VRK::Serving {

/// Seconds from the start of 2020 to the file's last change: the version of an asset that gives none.
int VersionOf(const Path& file);
void CheckName(const Text& name);
void CheckPlaces(const std::vector<Place>& places);
/// The whole path of a file that a record names, which must lie in the record's own folder.
Path FileIn(const Path& folder, const std::string& name);
/// The labels of an asset that an exercise asks for: all of them when it names none.
std::vector<std::string> AskedLabels(const AssetRecord& asset, const std::vector<std::string>& names);

/// Every layer names labels of the asset, and no label is in two layers.
void CheckLayers(const AssetRecord& asset);
/// Its layers are checked, and each quiz and puzzle of its own names labels that it has, or all of them.
void CheckLabelsAsked(AssetRecord& asset);

/// Reads the "asset.yaml" of a folder, and fills in what it may leave out.
AssetRecord LoadAsset(const Path& folder);

} // namespace VRK::Serving
