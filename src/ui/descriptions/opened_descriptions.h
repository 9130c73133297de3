#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "ui/fwd.h"

namespace VRK::Models {

/// The description windows that are open. Each is known by its label id or, if it describes no label, its asset id.
class OpenedDescriptions {
public:
    static const std::string& KeyOf(const std::string& assetId, const std::string& labelId) {
        return labelId.empty() ? assetId : labelId;
    }

    void Add(std::string key, Ref<Views::DescriptionView> window);
    void Remove(std::string_view key);
    /// Empty when there is none.
    Ref<Views::DescriptionView> Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return static_cast<bool>(Find(key)); }
    /// The oldest first. A copy, so that they can be closed one by one.
    std::vector<Ref<Views::DescriptionView>> All() const;

    /// A window has been added, with its text, so that whoever asked for it can place it.
    Event<Ref<Views::DescriptionView>> Added;

private:
    struct Entry {
        std::string key;
        Ref<Views::DescriptionView> window;
    };

    std::vector<Entry> _entries;
};

} // namespace VRK::Models
