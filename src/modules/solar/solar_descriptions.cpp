/*
 * Shows the description of the selected body on a panel that flips open and shut, and has it or
 * its links read aloud. SetActiveDescription only starts a flip, and StepFlip carries it on with
 * the seconds of each frame. Speech leaves as a signal through Speak. The synthesizer answers with
 * events that drive the loading icon and the stop button once SubscribeSynthesize has been called.
 * TextSelectionController follows the pointer over the text, colours the link under it and speaks
 * that link after a short wait.
 */
#include <regex>

#include "core/services/preferences_extension.h"
#include "core/signals/accessibility_signals.h"
#include "modules/solar/solar_controllers.h"
#include "platform/input/input.h"
#include "platform/scene/component_type.h"
#include "platform/ui/text/icon.h"
#include "ui/speech/synthesize_controller.h"

namespace VRK::SolarSystem {

VRK_REGISTER_COMPONENT(TextSelectionController, "Solar.TextSelectionController");
VRK_REGISTER_COMPONENT(SolarSystemSpeechOnHoverNewUI, "Solar.SpeechOnHover");

void Speak(std::string text, bool isMarkup) {
    // Without a view there is no bus to fire on, and the text is dropped silently.
    if (const Ref<SolarSystemView> view = View()) {
        view->Signal().Fire(AccessibilityTTSPlayCommandSignal{
            .Text = std::move(text), .ForcePlay = false, .Language = "", .SpeakingRate = 1, .SsmlToggle = isMarkup});
    }
}

std::vector<std::pair<std::string, std::string>> CurrentPlaceholders() {
    return Placeholders(LocalizationController::GetKeys());
}

namespace DescriptionController {

namespace {

constexpr float FlipInSeconds = 0.5f;
constexpr float FlipOutSeconds = 0.25f;

/// Where the panel's flip is going.
struct Flip {
    // The rotation at the moment the flip began, so one that interrupts another goes on from where
    // the panel stands.
    Quaternion from;
    Quaternion to;
    float seconds = 0;
    float elapsed = 0;
    bool hidesAtEnd = false;
};
// Empty while nothing turns. There is one for the one panel, so starting a flip replaces any that
// is still going.
std::optional<Flip> CurrentFlip;

void StartFlip(Quaternion to, float seconds, bool hidesAtEnd) {
    const auto panel = View()->CanvaslDescription;
    if (!panel) return;
    CurrentFlip = Flip{panel->LocalRotation(), to, seconds, 0, hidesAtEnd};
}

} // namespace

void StepFlip(float seconds) {
    const auto panel = View()->CanvaslDescription;
    if (!CurrentFlip || !panel) return;
    Flip& flip = *CurrentFlip;
    flip.elapsed += seconds;
    const float share = Clamp01(flip.elapsed / flip.seconds);
    // Fast at first and slow at the end: after half the time the share is 0.5, and 1 - 0.125 puts
    // the panel at 0.875 of the way.
    const float eased = 1 - std::pow(1 - share, 3.0f);
    panel->SetLocalRotation(Slerp(flip.from, flip.to, eased));
    if (share < 1) return;
    // A closing panel stays active until its turn is complete, as hiding it sooner would cut the
    // flip off.
    if (flip.hidesAtEnd) panel->SetActive(false);
    CurrentFlip.reset();
}

void ResetFlip() {
    CurrentFlip.reset();
}

/// The stop button's graphic is its icon: its fill stays as the screen's other tool buttons have it.
void PaintSpeechButton(const SolarSystemView& view, Color color) {
    if (!view.ActiveSynthesizeTextButton) return;
    if (const auto icon = view.ActiveSynthesizeTextButton->Object().FindInChildren<Icon>()) icon->SetColor(color);
}

void HideSpeechStatus() {
    const Ref<SolarSystemView> view = View();
    if (!view) return;
    if (view->IconLoadingSynthesizeText) view->IconLoadingSynthesizeText->SetActive(false);
    if (view->ActiveSynthesizeTextButton) view->ActiveSynthesizeTextButton->Object().SetActive(false);
}

// Serves both as a command, when the description closes, and as the handler of the synthesizer's
// event of the same name. The status is hidden even where there is no synthesizer.
void StopPlayingEvent() {
    if (const auto synthesizer = Services::SynthesizeController::Instance()) synthesizer->StopPlaying();
    HideSpeechStatus();
}

void SetActiveDescription(bool value) {
    DataModel& data = Data();
    const Ref<SolarSystemView> view = View();
    // The distance at the moment of the switch, against which IsFarFromPlanet later measures how
    // far the camera has gone.
    data.FirstPosPlanet = PlanetController::GetClosestPlanet().DistanceSqrt;
    data.IsActiveDescription = value;
    if (value) {
        if (view->TextDescription)
            view->TextDescription->SetText(ReplacePlaceholders(data.SelectedObject.Description, CurrentPlaceholders()));
        if (view->CanvaslDescription) view->CanvaslDescription->SetActive(true);
        if (view->CloseDescriptionBG) view->CloseDescriptionBG->Object().SetActive(true);
        // No rotation is the open pose. Closing turns the panel 90 degrees about x, in half the
        // time.
        StartFlip(Quaternion(), FlipInSeconds, false);
        UIController::ClosePanelUI();
    } else {
        if (view->CloseDescriptionBG) view->CloseDescriptionBG->Object().SetActive(false);
        StartFlip(FromEuler({90, 0, 0}), FlipOutSeconds, true);
        StopPlayingEvent();
    }
}

void ToggleShowDescription() {
    SetActiveDescription(!Data().IsActiveDescription);
}

void HideDescriptionImmediately() {
    Data().IsActiveDescription = false;
    // A flip left going would keep turning the hidden panel, and a closing one could hide it again
    // after it is next shown.
    CurrentFlip.reset();
    const Ref<SolarSystemView> view = View();
    if (view->CanvaslDescription) view->CanvaslDescription->SetActive(false);
    if (view->CloseDescriptionBG) view->CloseDescriptionBG->Object().SetActive(false);
}

void IsFarFromPlanet(const ClosestPlanetModel& closest) {
    // A description opened at a distance of 3 closes once the distance exceeds 6.
    if (Data().IsActiveDescription && closest.DistanceSqrt > Data().FirstPosPlanet * 2) SetActiveDescription(false);
}

void SynthesizeDescription(const std::string& text) {
    // Sent as markup because SpeakableText can insert speech tags and turns the remaining double
    // brackets into angle brackets.
    Speak(SpeakableText(text, CurrentPlaceholders()), true);
}

void SubscribeSynthesize() {
    const auto synthesizer = Services::SynthesizeController::Instance();
    if (!synthesizer) return;
    const Ref<SolarSystemView> view = View();
    // The view's address marks the handlers as its own, and UnsubscribeSynthesize removes them by
    // that same address. The view must therefore exist here whenever the synthesizer does.
    synthesizer->StopPlayingEvent.Add(&*view, [] { StopPlayingEvent(); });
    synthesizer->StartPlayingEvent.Add(&*view, [] { StartPlayingEvent(); });
    synthesizer->StartLoadingEvent.Add(&*view, [] { StartLoadingEvent(); });
    // A text that could not be had is never played, so nothing else would take the loading icon away.
    synthesizer->FailedEvent.Add(&*view, [] { HideSpeechStatus(); });
}

void UnsubscribeSynthesize() {
    const auto synthesizer = Services::SynthesizeController::Instance();
    const Ref<SolarSystemView> view = View();
    if (!synthesizer || !view) return;
    synthesizer->StopPlayingEvent.RemoveAllOf(&*view);
    synthesizer->StartPlayingEvent.RemoveAllOf(&*view);
    synthesizer->StartLoadingEvent.RemoveAllOf(&*view);
    synthesizer->FailedEvent.RemoveAllOf(&*view);
}

void StartLoadingEvent() {
    const Ref<SolarSystemView> view = View();
    // With neither the button nor the icon left there is nothing to show the status on, so the
    // handlers are taken off instead.
    if (!view || (!view->ActiveSynthesizeTextButton && !view->IconLoadingSynthesizeText))
        return UnsubscribeSynthesize();
    if (view->ActiveSynthesizeTextButton) {
        view->ActiveSynthesizeTextButton->Object().SetActive(true);
        // Faint while the speech loads. StartPlayingEvent brings the icon back to full white.
        PaintSpeechButton(*view, Color(1, 1, 1, 0.2f));
    }
    if (view->IconLoadingSynthesizeText) view->IconLoadingSynthesizeText->SetActive(true);
}

void StartPlayingEvent() {
    const Ref<SolarSystemView> view = View();
    if (!view || (!view->ActiveSynthesizeTextButton && !view->IconLoadingSynthesizeText))
        return UnsubscribeSynthesize();
    if (view->IconLoadingSynthesizeText) view->IconLoadingSynthesizeText->SetActive(false);
    PaintSpeechButton(*view, Color::White);
}

} // namespace DescriptionController

// The description's links

void TextSelectionController::OnCreated() {
    _label = Object().Find<Label>();
}

void TextSelectionController::SetText(std::string markup) {
    // Covers a text that is set before OnCreated has looked the label up.
    if (!_label) _label = Object().Find<Label>();
    _markup = std::move(markup);
    _currentLink = -1;
    // Stops a link of the previous text from being spoken after the text has changed.
    _pending.Stop();
    if (_label) _label->SetText(_markup);
}

// Shows the markup with one link coloured, counted from 0 in the order of the text. A negative
// number restores the plain markup. The label is always rebuilt from _markup, so colours never
// pile up.
void TextSelectionController::Paint(int link) {
    if (!_label) return;
    if (link < 0 || !doesColorChangeOnHover) return _label->SetText(_markup);
    static const std::regex Link(R"(<link[^>]*>([\s\S]*?)</link>)");
    std::string painted;
    std::size_t copied = 0;
    int index = 0;
    for (auto match = std::sregex_iterator(_markup.begin(), _markup.end(), Link); match != std::sregex_iterator();
         ++match, ++index) {
        if (index != link) continue;
        // Only the text between the tags is wrapped, which keeps the link itself working. In "see
        // <link=a>Mars</link>" the text begins at 12 and is 4 long, so copying resumes at 16 with
        // the closing tag.
        const auto begin = static_cast<std::size_t>(match->position(1));
        painted.append(_markup, copied, begin - copied)
            .append("<color=" + hoverColor.ToHex().substr(0, 7) + ">")
            .append((*match)[1].str())
            .append("</color>");
        copied = begin + static_cast<std::size_t>(match->length(1));
    }
    _label->SetText(painted.append(_markup, copied));
}

void TextSelectionController::OnLateUpdate() {
    if (!_label || !PreferencesExtension::GetBool("AccessibilityTextToAudio")) return;
    int link = -1;
    const Vector2 pointer = Service<Input>().MousePosition();
    if (_label->GetRect().ScreenRect().Contains(pointer)) {
        if (const auto found = _label->LinkAt(pointer)) {
            // Accepts an id with or without quotes, and a bare tag as an empty id. The label
            // reports an id, but Paint and LinkTexts count links, so the id is turned into a
            // position here. The first of several equal ids wins.
            static const std::regex Id(R"(<link(?:=\"?([^\">]*)\"?)?>)");
            int index = 0;
            for (auto match = std::sregex_iterator(_markup.begin(), _markup.end(), Id); match != std::sregex_iterator();
                 ++match, ++index) {
                if ((*match)[1].str() == found->id) {
                    link = index;
                    break;
                }
            }
        }
    }
    // Leaving a link, even straight onto another, removes its colour and cancels speech that has
    // not started yet.
    if (_currentLink != -1 && link != _currentLink) {
        Paint(-1);
        _currentLink = -1;
        _pending.Stop();
    }
    if (link == -1 || link == _currentLink) return;
    _currentLink = link;
    Paint(link);
    if (_pending.IsRunning()) return;
    const std::vector<std::string> texts = LinkTexts(_markup);
    // A tag without its closing partner is counted above but has no entry in the list of texts.
    if (static_cast<std::size_t>(link) >= texts.size()) return;
    // The text is captured by value, because the list is gone when the half second is over. A
    // pointer that leaves after 0.3 seconds hears nothing.
    _pending = Defer(this, Seconds{0.5f}, [text = texts[link]] { DescriptionController::SynthesizeDescription(text); });
}

// Speech on hover

void SolarSystemSpeechOnHoverNewUI::PlayTTSAfterDelay() {
    // The bus is looked up on first use and then kept. While there is no view the call does
    // nothing, and a later one tries again.
    if (!SignalBus) {
        const Ref<SolarSystemView> view = View();
        if (!view) return;
        SignalBus = &view->Signal();
    }
    SignalBus->Fire(AccessibilityTTSPlayOnHoverViewSignal{.ObjectWithAudio = Object()});
}

void SolarSystemView::TogglePanelDescription() {
    // Taken afresh before the toggle, because opening the panel reads the description out of
    // SelectedObject.
    Data().SelectedObject = NewSelectedObject();
    DescriptionController::ToggleShowDescription();
}

void SolarSystemView::StopPlayingSynthesizeDescription() {
    DescriptionController::StopPlayingEvent();
}

} // namespace VRK::SolarSystem
