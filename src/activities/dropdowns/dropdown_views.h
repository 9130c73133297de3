#pragma once

#include "core/screens/view_base.h"

/// What the lists of an asset's quizzes and puzzles are made of: in the PC's "more" menu, and in the phone's panel.
namespace VRK::Views {

/// An entry, which closes the menu that it lies in and fires a signal.
class DropdownActivityItemView : public ViewBase {
public:
    using Factory = ViewFactory<DropdownActivityItemView, std::string, AnySignal>;

    void Construct(const std::string& title, AnySignal clickSource);

protected:
    virtual void OnClick();

    AnySignal _clickSource;

    VRK_COMPONENT(DropdownActivityItemView, ViewBase)
};

/// Fires only when its panel has faded out.
class DropdownActivityItemMobileView final : public DropdownActivityItemView {
    void OnClick() override;

    VRK_COMPONENT(DropdownActivityItemMobileView, DropdownActivityItemView)
};

class DropdownActivityHeaderMobileView final : public ViewBase {
public:
    using Factory = ViewFactory<DropdownActivityHeaderMobileView, std::string>;

    void Construct(const std::string& title);

    VRK_COMPONENT(DropdownActivityHeaderMobileView, ViewBase)
};

/// Holds the entries below a header.
class DropdownActivityContainerMobileView final : public ViewBase {
public:
    using Factory = ViewFactory<DropdownActivityContainerMobileView>;

    VRK_COMPONENT(DropdownActivityContainerMobileView, ViewBase)
};

} // namespace VRK::Views
