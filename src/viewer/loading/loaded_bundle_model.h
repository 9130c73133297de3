#pragma once

#include <map>

#include "platform/bundle/bundle.h"

namespace VRK::Models {

/// The bundles that the viewer has loaded, so that it reads no file twice while it is open.
class LoadedBundleModel {
public:
    /// Not the file's address, whose last segment several assets may share.
    struct Key {
        int assetId = 0;
        int version = 0;

        auto operator<=>(const Key&) const = default;
    };

    bool ContainsBundle(Key key) const { return _bundles.contains(key); }
    /// Null when there is none.
    std::shared_ptr<Bundle> GetLoadedBundle(Key key) const { return ContainsBundle(key) ? _bundles.at(key) : nullptr; }
    /// One that is there already stays.
    void AddLoadedBundle(Key key, std::shared_ptr<Bundle> bundle) { _bundles.try_emplace(key, std::move(bundle)); }
    void UnloadAllBundles() { _bundles.clear(); }

private:
    std::map<Key, std::shared_ptr<Bundle>> _bundles;
};

} // namespace VRK::Models
