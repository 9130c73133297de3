#pragma once

#include "core/signals/popup_signals.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/label.h"
#include "ui/popups/animated_popup.h"

namespace VRK::Views {

/// A row of the list below: an asset to open, and perhaps to show beside the present one.
class HotSpotItemView final : public Component {
public:
    Ref<Button> mainButton;
    Ref<Label> mainButtonLabel;
    Ref<Button> plusButton;

    VRK_COMPONENT(HotSpotItemView, Component, mainButton, mainButtonLabel, plusButton)
};

/// Lists the assets that a label of a model leads to. A choice closes it.
class PopupHotSpotListView final : public AnimatedPopup {
public:
    using Factory = ViewFactory<PopupHotSpotListView>;
    /// The asset's id and type, and whether it was the plus button.
    using Choice = Callback<int, const std::string&, bool>;

    void InitUiComponents() override { _closeButton->Clicked.Add(this, &PopupHotSpotListView::HideView); }

    void SetPanelName(const std::string& title) const { _panelName->SetText(title); }
    /// The viewer may show a model in another language than the interface's.
    void TranslateTooltips(const std::string& cultureCode) const;
    void InitHotSpotList(const std::vector<HotSpotEntry>& entries, Choice onChoice);

private:
    void OnShown() override { _closeButton->Select(); }
    void AddRow(const HotSpotEntry& entry);
    void Choose(const HotSpotEntry& entry, bool isPlus);

    Ref<Label> _panelName;
    Ref<Button> _closeButton;
    Ref<HotSpotItemView> _template;
    Choice _onChoice;

    VRK_COMPONENT(PopupHotSpotListView, AnimatedPopup, _panelName, _closeButton, _template)
};

} // namespace VRK::Views
