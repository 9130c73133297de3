/*
 * Opens description windows, moves them to another language and has their text spoken. A new
 * window is filed among the opened ones under a key made from its asset and label ids, and later
 * commands reach it through that shared collection. A language change takes one of two paths: the
 * server is asked for the text, or, without an address for it, a signal with no description leads
 * straight to the "no translation" text.
 */
#include "ui/descriptions/description_commands.h"

#include "content/popups/failure_keys.h"
#include "core/constants/accessibility_constants.h"
#include "core/signals/accessibility_signals.h"
#include "ui/speech/synthesize_controller.h"

namespace VRK::Commands {

void CreateDescriptionViewCommand::Execute(const CreateDescriptionViewCommandSignal& signal) {
    // Comes before the new view is made: a view subscribes to this signal when it sets up its
    // controls, so a later signal could close the new window too.
    _signals.Fire(CloseDescriptionViewSignal{});

    const Ref<Views::DescriptionView> view = _factory.Create();
    // Set first, since the source lookup and WindowKey below both read it.
    view->Subject = {signal.AssetId, signal.LabelId, signal.IncludeTeacherAudioFile, signal.IsMultiViewSecond};
    view->SetLanguage(signal.CultureCode, _sources.Find(view->Subject, signal.CultureCode).audioFileUrl);
    view->SetFontSize(_accessibility.ModulesFontSizeScaler);
    view->SetTitle(signal.Title);
    view->SetDescription(signal.Description);
    if (signal.IsMultiViewSecond) view->RepositionView();
    _opened.Add(view->WindowKey(), view);
    // Comes last because switching the toggle on starts loading at once, and that reads the
    // language, the recording's address and the text set above.
    if (_accessibility.IsActiveTextToAudio()) view->PlaySound(true);
}

void GetLanguageChangedDescriptionViewCommand::Execute(const GetLanguageChangedDescriptionViewCommandSignal& signal) {
    for (const auto& view : _opened.All()) {
        const Models::DescriptionSubject& subject = view->Subject;
        if (subject.IsMultiViewSecond != signal.IsMultiViewSecond) continue;

        const auto source = _sources.Find(subject, signal.CultureCode);
        if (!source.descriptionUrl.empty()) {
            _server.GetLanguageChangedDescription(subject.AssetId, subject.LabelId, source.title, signal.CultureCode,
                                                  source.descriptionUrl);
            continue;
        }
        // Description is left out, so the command that handles this signal finds it empty and
        // shows the "no translation" text under the new title.
        _signals.Fire(ChangeLanguageDescriptionViewCommandSignal{.AssetId = subject.AssetId,
                                                                 .LabelId = subject.LabelId,
                                                                 .Title = source.title,
                                                                 .CultureCode = signal.CultureCode});
        _notifier.Report(
            fmt::format("No URL for label description | assetId: {}, labelId: {}", subject.AssetId, subject.LabelId));
    }
}

void ChangeLanguageDescriptionViewCommand::Execute(const ChangeLanguageDescriptionViewCommandSignal& signal) {
    // Looked up by key, since the window may have been closed while the text was being fetched.
    const auto view = _opened.Find(Models::OpenedDescriptions::KeyOf(signal.AssetId, signal.LabelId));
    if (!view) return;

    view->SetLanguage(signal.CultureCode, _sources.Find(view->Subject, signal.CultureCode).audioFileUrl);
    view->SetTitle(signal.Title);
    if (!signal.Description.empty()) return view->SetDescription(signal.Description);
    view->SetNoTranslationText(_localization.GetSystemTranslations(
        signal.CultureCode, LocalizationConstants::LabelDescriptionNoTranslationKey));
}

void LoadAndPlayDescriptionCommand::Execute(const LoadAndPlayDescriptionCommandSignal& signal) {
    if (signal.IsShowPopupOverlay) {
        _notifier.ShowOverlayText(
            _localization.GetSystemTranslations(signal.CultureCode, LocalizationConstants::LoadingKey));
    }

    const bool isNorwegian = signal.CultureCode.ends_with(DescriptionConstants::NorwegianCultureCode);
    _signals.Fire(AccessibilityTTSPlayCommandSignal{
        .Text = signal.Description,
        .ForcePlay = true,
        .Language = signal.CultureCode,
        .SpeakingRate = isNorwegian ? DescriptionConstants::DescriptionSpeakingRateNorwegian : 1,
        .AudioSource = signal.AudioSource,
    });

    if (!signal.IsShowPopupOverlay) return;
    // An earlier watch left running could hide the overlay that this request has just shown.
    _watch.Stop();
    _watch = StartRoutine(this, HideOverlayUnlessPlaying(signal.AudioSource));
}

// Waits until the synthesizer is done preparing for `source`, then picks one of three ends: a
// failure is reported, silence without a failure hides the overlay, and a playing source leaves it
// up for the asker to hide.
Routine LoadAndPlayDescriptionCommand::HideOverlayUnlessPlaying(Ref<AudioSource> source) {
    const Ref synthesizer = Services::SynthesizeController::Instance();
    Owner listener;
    bool hasFailed = false;
    synthesizer->FailedEvent.Add(&listener, [&hasFailed] { hasFailed = true; });
    while (synthesizer->IsPreparingFor(source)) co_await NextFrame{};

    if (hasFailed) {
        _notifier.ShowFailure(FailureKeys::Speech);
    } else if (!source || !source->IsPlaying()) {
        _notifier.HideOverlay();
    }
}

} // namespace VRK::Commands
