#pragma once

#include <map>
#include <string>

#include "platform/base/ref.h"

namespace VRK::Views {

/// An entry of a side menu that can be marked as the one whose content is on show.
class ISelectableMenuItem {
public:
    virtual ~ISelectableMenuItem() = default;

    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual bool IsSelected() const = 0;
};

} // namespace VRK::Views

namespace VRK::Models {

/// The entries of both side menus, of which at most one is selected. An entry is known until it is destroyed.
class MenuSelection {
public:
    static std::string KeyOfSubject(int gradeId, int subjectId);

    /// Takes the place of an entry with the same key.
    void Register(std::string key, Ref<Views::ISelectableMenuItem> item);
    /// An unknown key leaves no entry selected.
    void Select(std::string_view key);
    void Deselect();
    bool IsSelected(std::string_view key) const;

private:
    Ref<Views::ISelectableMenuItem> Find(std::string_view key) const;

    std::map<std::string, Ref<Views::ISelectableMenuItem>, std::less<>> _items;
    Ref<Views::ISelectableMenuItem> _selected;
};

} // namespace VRK::Models
