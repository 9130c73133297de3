/*
 * Keeps the menu entries by key and remembers the selected one, so that selecting another unmarks
 * the last one first.
 */
#include "home/menus/menu_selection.h"

#include <fmt/format.h>

namespace VRK::Models {

// The space keeps the ids apart: grade 1 with subject 23 gives "1 23", grade 12 with subject 3
// gives "12 3".
std::string MenuSelection::KeyOfSubject(int gradeId, int subjectId) {
    return fmt::format("{} {}", gradeId, subjectId);
}

void MenuSelection::Register(std::string key, Ref<Views::ISelectableMenuItem> item) {
    _items.insert_or_assign(std::move(key), std::move(item));
}

void MenuSelection::Select(std::string_view key) {
    Deselect();
    _selected = Find(key);
    if (_selected) _selected->Select();
}

void MenuSelection::Deselect() {
    // Empties _selected before telling the entry, so a second call finds nothing to do.
    if (const auto item = std::exchange(_selected, {})) item->Deselect();
}

bool MenuSelection::IsSelected(std::string_view key) const {
    const auto item = Find(key);
    return item && item->IsSelected();
}

Ref<Views::ISelectableMenuItem> MenuSelection::Find(std::string_view key) const {
    const auto entry = _items.find(key);
    return entry != _items.end() ? entry->second : nullptr;
}

} // namespace VRK::Models
