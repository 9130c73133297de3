#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Views {

/// Where a search of the catalogue is typed. It fires `SearchChangedViewSignal`, which is empty when the search ends.
///
/// With an open button the field is shown only on demand, and ends the search when it is closed. Without one it is
/// always there, and ends the search when the user empties it. Back on the home screen from a module or the viewer, a
/// field left open takes the keys again at once, its search selected, so that what is typed first is not lost.
class SearchField final : public ViewBase, public ICancelHandler {
public:
    /// Empties it and puts it away, silently.
    void Hide();
    /// The same, and ends the search.
    void Close();
    bool IsSearchAllowed() const;

    void OnCancel() override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Open();
    bool IsOpen() const;
    void OnTextChanged();
    void RefreshGoButton() const;
    void Go() const;

    Ref<InputField> _input;
    Ref<Button> _goButton;
    Ref<Button> _openButton;
    Ref<Button> _closeButton;

    VRK_COMPONENT(SearchField, ViewBase, _input, _goButton, _openButton, _closeButton)
};

} // namespace VRK::Views
