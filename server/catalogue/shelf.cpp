/*
 * Turns the library's records into the entries and details that the API sends, and registers an
 * address in the router for each file, text and picture they refer to. The constructor does all of
 * this: a first pass publishes each asset, and a second links the assets to one another. After
 * that the const methods only look things up by asset id or category name. The router's handlers
 * keep a pointer to the shelf and references into the library's texts, so both must stay in place,
 * unchanged, for as long as the router answers.
 */
#include "server/catalogue/shelf.h"

#include <algorithm>
#include <cstring>

#include "platform/base/log.h"
#include "server/library/checks.h"
#include "server/library/ids.h"
#include "server/library/label_layout.h"
#include "server/library/model_preparation.h"
#include "server/media/speech.h"
#include "server/paths.h"

namespace VRK::Serving {

namespace {

// Only the path goes into the reply, so the file is read when it is sent and not here. The
// extension is compared as it is written: ".GLB" is not found and goes out as plain bytes.
Reply FileReply(const Path& file) {
    static const std::map<Path, std::string> types = {
        {".glb", "model/gltf-binary"}, {".png", "image/png"}, {".jpg", "image/jpeg"}, {".mp4", "video/mp4"}};
    const auto type = types.find(file.extension());
    return {.contentType = type == types.end() ? "application/octet-stream" : type->second, .file = file};
}

// Asset 12 with a .glb file gets the route followed by "12-", the file's stamp and ".glb". A file
// with another stamp thus has another address.
std::string PathOf(const std::string& route, int id, const Path& file) {
    return fmt::format("{}{}-{}{}", route, id, StampOf(file), file.extension().string());
}

/// A damaged model is served all the same: refusing it is the client's task.
ModelOutline OutlineOf(const AssetRecord& asset, const Path& model) {
    try {
        // The file is opened only when a label lacks a position. An asset without labels passes
        // this test too, so a video, for one, is not read as a model here.
        if (std::ranges::all_of(asset.labels, [](const auto& label) { return label.position.has_value(); })) return {};
        return ModelOutline::Of(model);
    } catch (const std::exception& error) {
        Log::Warning("The labels of {} cannot be put beside their parts: {}", asset.folder.string(), error.what());
        return {};
    }
}

Server::Position OnTheWire(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

} // namespace

std::vector<Server::LocalName> LocalNames(const Text& text) {
    std::vector<Server::LocalName> names;
    for (const auto& [culture, name] : text) names.push_back({culture, name});
    return names;
}

// The folder is copied into _cacheFolder before it is moved into _thumbnails. That order comes
// from the declarations in the class, so swapping those two members would leave _cacheFolder with
// a path already moved from.
Shelf::Shelf(const Library& library, Router& router, const SignIns& signIns, Path cacheFolder)
    : _library(library),
      _router(router),
      _signIns(signIns),
      _cacheFolder(cacheFolder),
      _thumbnails(std::move(cacheFolder)) {
    for (const AssetRecord& asset : library.Assets()) AddAsset(asset);
    // Links need a pass of their own, since an asset may be related to one that comes later in the
    // library, or to one that links back. LinksTo throws for an asset that AddAsset has not yet
    // entered.
    for (const AssetRecord& asset : library.Assets()) AddLinks(asset);
    for (const auto& [name, category] : library.Categories()) {
        if (category.thumbnail.empty()) continue;
        _categoryThumbnails[name] = PublishFile(ServerPaths::Thumbnails, MakeId(name), category.thumbnail);
    }
}

// Works on a copy, so the teachers' descriptions stay in the shared entry. Anyone who is not a
// teacher gets the pupils' descriptions in both fields.
Server::Asset Shelf::EntryFor(const AccountRecord& account, const AssetRecord& asset) const {
    Server::Asset entry = Entry(asset);
    if (!account.IsTeacher()) entry.LocalizedDescription = entry.LocalizedStudentDescription;
    return entry;
}

bool Shelf::HoldsPart(const AssetRecord& asset, const std::string& label) const {
    const auto parts = _partsUnderRoot.find(asset.id);
    // An asset without an entry here has layers, no labels, a file other than .glb, or a model
    // that could not be read. Each label then counts as held.
    return parts == _partsUnderRoot.end() || parts->second.contains(label);
}

std::string Shelf::CategoryThumbnail(const std::string& name) const {
    return _categoryThumbnails.contains(name) ? _categoryThumbnails.at(name) : "";
}

void Shelf::AddAsset(const AssetRecord& asset) {
    const std::string& name = asset.name.at(English);
    // The model comes first, because the entry takes its version and thumbnail from it. That way
    // the catalogue and the details name the same version.
    const auto file = PublishModel(asset);
    const int version = file->Version;
    _details[asset.id] = {.Id = asset.id, .Name = name, .AssetContents = {file}};
    _entries[asset.id] = {
        .Id = asset.id,
        .Name = name,
        .Type = asset.type,
        .Version = version,
        .LocalizedStudentDescription = PublishDescriptions(asset, "student", asset.description),
        .LocalizedDescription = PublishDescriptions(asset, "teacher", asset.teacherDescription),
        .ThumbnailUrl = file->ThumbnailUrl,
        .AssetLocal = LocalNames(asset.name),
        .LessonMode = asset.lesson,
        .VimeoUrl = asset.hosted ? PublishHostedVideo(asset) : "",
    };
    if (asset.target.empty()) return;

    const Path picture = asset.folder / asset.target;
    _targets.push_back({.Name = fmt::format("{}-{}", asset.id, asset.folder.filename().string()),
                        .ImageUrl = _router.Get(PathOf(ServerPaths::TargetPictures, asset.id, picture),
                                                [picture](const Request&) { return FileReply(picture); })});
}

void Shelf::AddLinks(const AssetRecord& asset) {
    Server::AssetDetail& details = _details.at(asset.id);
    details.AssociatedContents = LinksTo(asset.related);
    for (std::size_t i = 0; i < asset.labels.size(); ++i) {
        // PublishLabels makes exactly one label for each record, in the same order, so one index
        // serves both lists. Skipping a record there would put the hot spots on the wrong labels.
        details.AssetContents.front()->assetLabel[i].labelHotSpot = LinksTo(asset.labels[i].hotSpots);
    }
}

// Chooses between the asset's own file and a prepared copy. Whatever fails during the preparation
// is logged and leads back to the own file, so a model that cannot be prepared does not keep the
// others from being published.
Path Shelf::ServedFile(const AssetRecord& asset) const {
    const Path file = asset.folder / asset.file;
    // A module's bundle is laid out for its own scene, which places and scales it, and so is another module's that it
    // shows; one that shows a labelled model plays on that model, which is prepared as the model's own asset has it.
    const bool isOwnBundle = asset.type == "module" && (asset.shows.empty() || asset.labels.empty());
    if (asset.IsVideo() || asset.type == "360 degrees" || isOwnBundle || file.extension() != ".glb") {
        return file;
    }
    std::vector<ModelLayer> layers;
    for (const LayerRecord& layer : asset.layers) {
        layers.push_back({layer.name.at(English), AskedLabels(asset, layer.labels)});
    }
    try {
        // The same file may be served whole by one asset and in layers by another, or in other layers by a third. The
        // layout's first line names the way the layers are gathered, so that a copy gathered another way is not used.
        std::string layout = "under the root\n";
        // A layer "Skin" with the parts a and b adds the line "Skin: a, b". The order of layers
        // and parts counts, so the same layers in another order make another copy.
        for (const ModelLayer& layer : layers)
            layout += fmt::format("{}: {}\n", layer.name, fmt::join(layer.parts, ", "));
        // Its labelled parts are brought up to its root, so another asset's labels make another copy.
        const std::vector<std::string> parts = AskedLabels(asset, {});
        // The name holds what the copy depends on: the stamp of the source, the revision of the
        // preparation, the layers and the labelled parts. A change in how models are prepared
        // needs a new PreparationRevision, or the copy keeps its old name.
        const Path prepared =
            _cacheFolder /
            (fmt::format("{}-r{}", StampOf(file), PreparationRevision) +
             (layers.empty() ? "" : fmt::format("-layers-{:016x}", Fingerprint(layout))) +
             (parts.empty() ? ""
                            : fmt::format("-parts-{:016x}", Fingerprint(fmt::format("{}", fmt::join(parts, "\n"))))) +
             ".glb");
        const auto changes = PrepareModel(file, prepared, asset.name.at(English), layers, parts);
        // With no changes to make, the original is served, and its own version then holds as well.
        if (changes.empty()) return file;
        Log::Info("{} is served prepared for the viewer: {}", file.string(), fmt::join(changes, ", "));
        return prepared;
    } catch (const std::exception& error) {
        Log::Warning("{} is served as it is, since it cannot be prepared for the viewer: {}", file.string(),
                     error.what());
        return file;
    }
}

// The served file is settled first, since the parts, address, size, thumbnail and label positions
// must all describe the file that the client gets. If its size cannot be read, file_size throws,
// and nothing in this class catches that.
std::shared_ptr<Server::AssetFile> Shelf::PublishModel(const AssetRecord& asset) {
    const Path own = asset.folder / asset.file, served = ServedFile(asset);
    // A layered model's parts are in its layers, where the multilayer module finds them.
    if (asset.layers.empty() && !asset.labels.empty() && served.extension() == ".glb") {
        try {
            _partsUnderRoot[asset.id] = PartsUnderRoot(served);
        } catch (const std::exception&) {
            // A damaged model is served all the same, and the client refuses it as a whole.
        }
    }
    // The client keeps files by their versions. One that follows the file's date follows what is served.
    const bool isDated = asset.version == VersionOf(own);
    // A prepared copy must not share the version of its original. If the original is at 100 and
    // the copy's date gives 90, the copy gets 101; if it gives 140, it gets 140. A version that
    // does not follow the file's date is kept as the record has it.
    const auto file = std::make_shared<Server::AssetFile>(Server::AssetFile{
        .Id = asset.id,
        .Platform = "All",
        .Version = served != own && isDated ? std::max(VersionOf(served), asset.version + 1) : asset.version,
        .fileNameId = Path(asset.file).filename().string(),
        .FileUrl = PublishFile(ServerPaths::AssetFiles, asset.id, served),
        .FileSize = static_cast<int>(std::filesystem::file_size(served)),
        .ThumbnailUrl = PublishThumbnail(asset, served),
        .assetLabel = PublishLabels(asset, served),
    });
    for (const LayerRecord& record : asset.layers) {
        const std::string& name = record.name.at(English);
        Server::Layers layer{.Id = LayerId(asset, name), .Name = name, .LayerLocal = LocalNames(record.name)};
        for (const std::string& label : AskedLabels(asset, record.labels)) {
            const int id = LabelId(asset, label);
            // Layers repeat the labels published above, matched by id. A name without a published
            // label is passed over.
            const auto found = std::ranges::find(file->assetLabel, id, &Server::Assetlabel::labelId);
            if (found != file->assetLabel.end()) layer.Labels.push_back(*found);
        }
        file->Layers.push_back(std::move(layer));
    }
    if (!asset.background.empty()) {
        file->BackgroundUrl = PublishFile(ServerPaths::Backgrounds, asset.id, asset.folder / asset.background);
    }
    return file;
}

// The size of the growing list serves as the index of the current record, both for its position
// and, plus one, for partOrder. This holds because each round adds exactly one label.
std::vector<Server::Assetlabel> Shelf::PublishLabels(const AssetRecord& asset, const Path& model) {
    const std::vector<Vector3> positions = PlaceLabels(asset.labels, OutlineOf(asset, model));
    std::vector<Server::Assetlabel> labels;
    for (const LabelRecord& record : asset.labels) {
        Server::Assetlabel label{.position = OnTheWire(positions[labels.size()]),
                                 .rotation = OnTheWire(record.rotation),
                                 .scale = {1, 1, 1},
                                 .labelId = LabelId(asset, record.name.at(English)),
                                 .highlightColor = record.color.ToHex().substr(0, std::strlen("#RRGGBB")),
                                 .modelLocal = LocalNames(asset.name),
                                 .partOrder = static_cast<int>(labels.size()) + 1};
        // The label's id stands where an asset's own texts have "student" or "teacher", which
        // keeps their addresses apart.
        const auto descriptions = PublishDescriptions(asset, std::to_string(label.labelId), record.description);
        // The cultures of the name lead. A name without a description in its culture gets empty
        // addresses, and a description in a culture without a name is published but not attached
        // to the label.
        for (const auto& [culture, name] : record.name) {
            const auto found = std::ranges::find(descriptions, culture, &Server::AssetLocalDesc::Culture);
            const auto addresses = found == descriptions.end() ? Server::AssetLocalDesc{} : *found;
            label.labelLocal.push_back(
                {label.labelId, culture, name, addresses.DescriptionUrl, addresses.AudioFileUrl});
        }
        labels.push_back(std::move(label));
    }
    return labels;
}

// The handlers hold references to the words and cultures inside `text`, so it must be part of a
// library record and never a temporary.
std::vector<Server::AssetLocalDesc> Shelf::PublishDescriptions(const AssetRecord& asset, std::string_view kind,
                                                               const Text& text) {
    std::vector<Server::AssetLocalDesc> descriptions;
    for (const auto& [culture, words] : text) {
        const std::string name = fmt::format("{}-{}-{}", asset.id, kind, culture);
        auto& description = descriptions.emplace_back(Server::AssetLocalDesc{.Culture = culture});
        description.DescriptionUrl =
            _router.Get(ServerPaths::Descriptions + name + ".txt", [this, &words](const Request& request) {
                // The result is not needed: the call stands before the reply so that an exception
                // from it keeps the words from being sent.
                _signIns.UserOfQuery(request);
                return Reply{words};
            });
        if (std::ranges::count(asset.narrated, culture) == 0) continue;
        // The speech is made when the address is asked for, so building the shelf does not wait
        // for it.
        description.AudioFileUrl = PublishToUsers(ServerPaths::Narrations + name + ".ogg", [&culture, &words] {
            return Reply{Narrate(words, culture), "audio/ogg"};
        });
    }
    return descriptions;
}

// A picture of the asset's own comes first, even for a video. A video without one has no
// thumbnail, and a model is pictured on request. That address carries the model's stamp and ends
// in ".glb.png" for a .glb file, so it changes with the model.
std::string Shelf::PublishThumbnail(const AssetRecord& asset, const Path& model) {
    if (!asset.thumbnail.empty()) return PublishFile(ServerPaths::Thumbnails, asset.id, asset.folder / asset.thumbnail);
    if (asset.IsVideo()) return {};

    return PublishToUsers(PathOf(ServerPaths::Thumbnails, asset.id, model) + ".png", [this, model] {
        return Reply{_thumbnails.Of(model), "image/png"};
    });
}

std::string Shelf::PublishHostedVideo(const AssetRecord& asset) {
    // The hosting service knows nothing of the content API's users, so neither address takes a token.
    const Path video = asset.folder / asset.file;
    // The stream is registered first, because the JSON at the second address has to contain the
    // first.
    const Server::HostedVideo hosted{_router.Get(PathOf(ServerPaths::Streams, asset.id, video),
                                                 [video](const Request&) { return FileReply(video); })};
    return _router.Get(ServerPaths::HostedVideos + std::to_string(asset.id),
                       [hosted](const Request&) { return Json(hosted); });
}

std::string Shelf::PublishFile(const std::string& route, int id, const Path& file) {
    return PublishToUsers(PathOf(route, id, file), [file] { return FileReply(file); });
}

// The user is looked up before `make` runs, so a request that fails there costs no reading,
// drawing or speech.
std::string Shelf::PublishToUsers(const std::string& path, std::function<Reply()> make) {
    return _router.Get(path, [this, make = std::move(make)](const Request& request) {
        _signIns.UserOf(request);
        return make();
    });
}

// Copies addresses that are already published and registers none. Since a link does not carry the
// links of its target, two assets may refer to each other without end.
std::vector<Server::AssociatedAsset> Shelf::LinksTo(const std::vector<std::string>& names) const {
    std::vector<Server::AssociatedAsset> links;
    for (const std::string& name : names) {
        const AssetRecord& asset = _library.AssetNamed(name);
        const Server::AssetFile& file = *Details(asset).AssetContents.front();
        links.push_back({.Id = asset.id,
                         .AssetId = asset.id,
                         .ModelId = file.Id,
                         .Name = Entry(asset).Name,
                         .VimeoUrl = Entry(asset).VimeoUrl,
                         .Type = asset.type,
                         .Version = std::to_string(file.Version),
                         .FileName = asset.file,
                         .FileUrl = file.FileUrl,
                         .FileSize = file.FileSize,
                         .ThumbnailUrl = file.ThumbnailUrl,
                         .BackgroundUrl = file.BackgroundUrl});
    }
    return links;
}

} // namespace VRK::Serving
