#pragma once

#include "core/screens/view_base.h"
#include "home/menus/menu_selection.h"

namespace VRK::Views {

/// An entry of a side menu: a button whose colours show whether it is selected.
class MenuItemView : public ViewBase, public ISelectableMenuItem {
public:
    void Select() override { SetSelected(true); }
    void Deselect() override { SetSelected(false); }
    bool IsSelected() const override { return _isSelected; }

    void SetText(const std::string& text);

protected:
    void OnCreated() override;
    virtual void OnClick() const = 0;

private:
    void SetSelected(bool isSelected);

    bool _isSelected = false;

    VRK_FIELDS(MenuItemView, ViewBase)
};

} // namespace VRK::Views
