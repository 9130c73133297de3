/*
 * Describes one asset in full: its files, the labels placed on them, and the other assets to which
 * it leads. An `AssetDetail` holds `AssetFile` records, and a file holds labels both directly and
 * grouped in `Layers`. Names come as one entry for each culture.
 */
#pragma once

#include "content/server/records/common.h"

namespace VRK::Server {

// Three numbers that also serve as `Rotation` and `Scale`. Those are aliases, not types of their
// own, so the compiler does not notice when one is passed for another. All three start at 0, so a
// scale that is not set is 0 and not 1.
struct Position {
    float x = 0;
    float y = 0;
    float z = 0;

    VRK_RECORD(Position, (), x, y, z)
};

/// Euler angles in degrees.
using Rotation = Position;
using Scale = Position;

/// Another asset, to which an asset or a label leads.
struct AssociatedAsset {
    int Id = 0;
    int AssetId = 0;
    int ModelId = 0;
    std::string Name;
    std::string VimeoUrl;
    std::string Type;
    // Text here, while `AssetFile` holds its version as a number, so the two cannot be compared
    // directly.
    std::string Version;
    std::string FileName;
    std::string FileUrl;
    int FileSize = 0;
    std::string Thumbnail;
    std::string ThumbnailUrl;
    std::string Background;
    std::string BackgroundUrl;

    VRK_RECORD(AssociatedAsset, (), Id, AssetId, ModelId, Name, VimeoUrl, Type, Version, FileName, FileUrl, FileSize,
               Thumbnail, ThumbnailUrl, Background, BackgroundUrl)
};

// A `LocalName` with an id and addresses added. `ConvertToLocalName` drops these again for
// look-ups that take plain names.
struct LabelLocalName {
    int Id = 0;
    std::string Culture;
    std::string Name;
    std::string DescriptionUrl;
    std::string AudioFileUrl;

    VRK_RECORD(LabelLocalName, (), Id, Culture, Name, DescriptionUrl, AudioFileUrl)
};

struct Assetlabel {
    Position position;
    Rotation rotation;
    Scale scale;
    int labelId = 0;
    /// In HTML notation.
    std::string highlightColor;
    /// The "en-US" name is also the name of the labelled part.
    std::vector<LabelLocalName> labelLocal;
    // Already plain `LocalName` entries, so unlike `labelLocal` they need no conversion.
    std::vector<LocalName> modelLocal;
    std::vector<AssociatedAsset> labelHotSpot;
    /// The label's place in the lesson.
    int partOrder = 0;

    VRK_RECORD(Assetlabel, (), position, rotation, scale, labelId, highlightColor, labelLocal, modelLocal, labelHotSpot,
               partOrder)
};

struct Layers {
    int Id = 0;
    std::string Name;
    std::vector<LocalName> LayerLocal;
    // Separate from the file's own `assetLabel` list and held by value, so a change to a label
    // here does not show there.
    std::vector<Assetlabel> Labels;

    VRK_RECORD(Layers, (), Id, Name, LayerLocal, Labels)
};

struct AssetFile {
    int Id = 0;
    int PlatformId = 0;
    std::string Platform;
    int Version = 0;
    std::string fileNameId;
    std::string FileUrl;
    int FileSize = 0;
    std::string ThumbnailId;
    std::string ThumbnailUrl;
    std::string BackgroundId;
    std::string BackgroundUrl;
    std::vector<Assetlabel> assetLabel;
    // `Server::` keeps the type apart from the member of the same name.
    std::vector<Server::Layers> Layers;

    VRK_RECORD(AssetFile, (), Id, PlatformId, Platform, Version, fileNameId, FileUrl, FileSize, ThumbnailId,
               ThumbnailUrl, BackgroundId, BackgroundUrl, assetLabel, Layers)
};

struct TagContent {
    int id = 0;

    VRK_RECORD(TagContent, (), id)
};

struct AssetDetail {
    int Id = 0;
    std::string Name;
    // Shared so that `AssetContentPlatform` can point to one of these files without a copy; a
    // change made through either is seen through both. With an empty list there is no first file
    // to point to.
    std::vector<std::shared_ptr<AssetFile>> AssetContents;
    /// The file that this client uses. The client sets it to the first of `AssetContents`.
    std::shared_ptr<AssetFile> AssetContentPlatform;
    std::vector<AssociatedAsset> AssociatedContents;
    std::vector<TagContent> Tags;

    VRK_RECORD(AssetDetail, (), Id, Name, AssetContents, AssetContentPlatform, AssociatedContents, Tags)
};

} // namespace VRK::Server
