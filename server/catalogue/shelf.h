#pragma once

#include "content/server/records/asset_detail.h"
#include "content/server/records/catalogue.h"
#include "content/server/records/services.h"
#include "server/http/router.h"
#include "server/library/library.h"
#include "server/media/thumbnails.h"
#include "server/users/sign_ins.h"

namespace VRK::Serving {

std::vector<Server::LocalName> LocalNames(const Text& text);

/// The assets of the library in the API's terms. Each file that their records name gets an address of its own in the
/// router, so no path on the disk is ever made from a request.
class Shelf {
public:
    Shelf(const Library& library, Router& router, const SignIns& signIns, Path cacheFolder);

    /// What the catalogue lists of an asset, without anything that depends on the place or the user.
    const Server::Asset& Entry(const AssetRecord& asset) const { return _entries.at(asset.id); }
    /// The same as a user gets it: the notes for teachers are in no pupil's catalogue.
    Server::Asset EntryFor(const AccountRecord& account, const AssetRecord& asset) const;
    const Server::AssetDetail& Details(const AssetRecord& asset) const { return _details.at(asset.id); }
    /// Empty for a grade, subject, topic or subtopic that has no picture of its own.
    std::string CategoryThumbnail(const std::string& name) const;
    const std::vector<Server::RecognitionTarget>& Targets() const { return _targets; }
    /// Whether the modules find the part of that label in the model that is served: right under its root, or in a
    /// layer. True where the file cannot be read, since then the model is refused as a whole.
    bool HoldsPart(const AssetRecord& asset, const std::string& label) const;

private:
    void AddAsset(const AssetRecord& asset);
    void AddLinks(const AssetRecord& asset);
    /// The model itself, or a copy in the cache that the viewer shows whole.
    Path ServedFile(const AssetRecord& asset) const;
    std::shared_ptr<Server::AssetFile> PublishModel(const AssetRecord& asset);
    std::vector<Server::Assetlabel> PublishLabels(const AssetRecord& asset, const Path& model);
    std::vector<Server::AssetLocalDesc> PublishDescriptions(const AssetRecord& asset, std::string_view kind,
                                                            const Text& text);
    std::string PublishThumbnail(const AssetRecord& asset, const Path& model);
    std::string PublishHostedVideo(const AssetRecord& asset);
    std::string PublishFile(const std::string& route, int id, const Path& file);
    std::string PublishToUsers(const std::string& path, std::function<Reply()> make);
    std::vector<Server::AssociatedAsset> LinksTo(const std::vector<std::string>& names) const;

    const Library& _library;
    Router& _router;
    const SignIns& _signIns;
    const Path _cacheFolder;
    Thumbnails _thumbnails;
    std::map<int, Server::Asset> _entries;
    std::map<int, Server::AssetDetail> _details;
    std::map<std::string, std::string> _categoryThumbnails;
    std::vector<Server::RecognitionTarget> _targets;
    /// By asset id, for the models whose parts the modules look for right under the root.
    std::map<int, std::set<std::string>> _partsUnderRoot;
};

} // namespace VRK::Serving
