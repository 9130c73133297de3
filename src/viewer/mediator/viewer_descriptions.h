#pragma once

#include "core/signals/description_signals.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/fwd.h"
#include "ui/descriptions/opened_descriptions.h"
#include "viewer/fwd.h"
#include "viewer/mediator/viewer_texts.h"

namespace VRK {

namespace Services {

/// Opens the description windows of assets and labels, and answers what the user does in them. The phone has none.
class ViewerDescriptions : public Owner {
public:
    ViewerDescriptions(Models::ContentModel& content, Models::OpenedDescriptions& opened, ViewerTexts& texts,
                       SignalBus& signals)
        : _content(content), _opened(opened), _texts(texts), _signals(signals) {}

    /// Shows the button if the asset has a description for students in that culture, and makes it open that.
    void SetStudentDescriptionButton(Button& button, int assetId, const std::string& culture, bool isMultiViewSecond);
    /// The same for a label's own button.
    void SetLabelDescriptionButton(const Ref<Views::LabelData>& label, const std::string& culture);

    void UpdateDescriptionLanguage(const std::string& culture, bool isMultiViewSecond) const;
    void CloseAllOpenedDescriptions() const;
    void CloseAllOpenedDescriptionsOnSecondMultiView() const;

    /// While it listens, it plays, pauses and forgets windows as they ask.
    void SetListening(bool isListening);

private:
    void OnStudentDescriptionClick(int assetId, const std::string& culture, bool isMultiViewSecond) const;
    void OnLabelDescriptionClick(const Views::LabelData& label, const std::string& culture) const;
    void LoadAndPlayDescription(const LoadAndPlayDescriptionViewSignal& signal) const;
    void PauseAllExceptActiveDescription(const PauseAllExceptActiveDescriptionViewSignal& signal) const;
    void OnDescriptionClose(const OnDescriptionCloseClickViewSignal& signal) const;

    const Models::ContentModel& _content;
    const Models::OpenedDescriptions& _opened;
    const ViewerTexts& _texts;
    SignalBus& _signals;
};

} // namespace Services

} // namespace VRK
