#pragma once

#include "core/signals/tool_signals.h"
#include "platform/render/screen.h"
#include "platform/scene/routine.h"
#include "viewer/tools/capture/capture_mediator.h"

namespace VRK::Views {

/// Takes a picture of the screen for any view that fires `TakeScreenshotSignal`, and shows it in a preview.
class ContentScreenshotMediator final : public CaptureMediator {
public:
    ContentScreenshotMediator(CaptureContext& context, ScreenshotView::Factory& factory, Screen& screen);

    void Initialize() override;

private:
    void OnTakeScreenshot(const TakeScreenshotSignal& signal);
    Routine TakeScreenshot();
    /// At 0 the picture covers the screen that it shows, and at 1 it leaves room for the buttons.
    void SetFraming(float share);

    std::optional<std::string> SaveAs(const std::string& name, const std::string& extension) override;
    Bytes ReadCapture() const override { return _view->shotImage->GetTexture()->GetPicture().EncodePng(); }
    void DiscardCapture() override { _view->shotImage->SetTexture(nullptr); }

    ScreenshotView::Factory& _factory;
    Screen& _screen;
    Ref<ScreenshotView> _view;
};

} // namespace VRK::Views
