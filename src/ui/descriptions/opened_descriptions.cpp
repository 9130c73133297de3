/*
 * Keeps the open windows in the order they were added, one entry per key, because Add drops an old
 * entry before it appends.
 */
#include "ui/descriptions/opened_descriptions.h"

#include <algorithm>

namespace VRK::Models {

void OpenedDescriptions::Add(std::string key, Ref<Views::DescriptionView> window) {
    // Comes before the push, since the move there empties `key`.
    Remove(key);
    _entries.push_back({std::move(key), window});
    Added.Fire(window);
}

void OpenedDescriptions::Remove(std::string_view key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
}

Ref<Views::DescriptionView> OpenedDescriptions::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? nullptr : found->window;
}

std::vector<Ref<Views::DescriptionView>> OpenedDescriptions::All() const {
    std::vector<Ref<Views::DescriptionView>> windows;
    for (const Entry& entry : _entries) {
        // Skips an entry that holds no window, but leaves it in the list.
        if (entry.window) windows.push_back(entry.window);
    }
    return windows;
}

} // namespace VRK::Models
