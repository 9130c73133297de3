/*
 * Takes a screenshot in a routine and hands it to the shared preview. Initialize creates the view
 * and subscribes; each signal then sets the subject and starts TakeScreenshot. The picture first
 * covers the screen, then draws in to uncover the buttons.
 */
#include "viewer/tools/capture/content_screenshot_mediator.h"

#include "core/constants/content_constants.h"
#include "platform/tween/tween.h"
#include "ui/tooltips/tooltip_panel.h"

namespace VRK::Views {

ContentScreenshotMediator::ContentScreenshotMediator(CaptureContext& context, ScreenshotView::Factory& factory,
                                                     Screen& screen)
    : CaptureMediator(context, UserContentTypeIDConstants::Image, FileExtension::DefaultScreenshotExtension),
      _factory(factory),
      _screen(screen) {}

void ContentScreenshotMediator::Initialize() {
    _view = _factory.Create();
    Attach(_view);
    _app.signals.Subscribe<TakeScreenshotSignal>(this, &ContentScreenshotMediator::OnTakeScreenshot);
}

void ContentScreenshotMediator::OnTakeScreenshot(const TakeScreenshotSignal& signal) {
    SetSubject(signal.AssetID, signal.CultureCore);
    StartRoutine(this, TakeScreenshot());
}

Routine ContentScreenshotMediator::TakeScreenshot() {
    if (const auto tooltip = TooltipPanel::Instance()) tooltip->SetDisableTooltip();
    // The screen can be read once the frame has been drawn, and the tooltip must be disabled
    // before that to stay out of the picture.
    co_await EndOfFrame{};
    _view->shotImage->SetTexture(std::make_shared<Texture>(_screen.ReadPicture()));
    SetFraming(0);
    ShowPreview();

    // One frame shows the picture at full size before it starts to shrink.
    co_await EndOfFrame{};
    TweenValue(this, 0.0f, 1, 0.3f, &ContentScreenshotMediator::SetFraming);
}

void ContentScreenshotMediator::SetFraming(float share) {
    constexpr float Above = 100;
    constexpr float Below = 180;
    RectTransform& rect = _view->shotImage->GetRect();
    // Only the lower and upper edges move: a share of 0.5 lifts the bottom by 90 and lowers the
    // top by 50.
    rect.SetOffsets({rect.OffsetMin().x, Below * share}, {rect.OffsetMax().x, -Above * share});
}

std::optional<std::string> ContentScreenshotMediator::SaveAs(const std::string& name, const std::string& extension) {
    return _app.files.SaveFileToMyContentFolder(ReadCapture(), name, extension);
}

} // namespace VRK::Views
