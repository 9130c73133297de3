/*
 * Turns typing into SearchChangedViewSignal: a text that is long enough goes out through Go, from
 * the button or the input's own submit, and Close sends an empty signal to end the search. Whether
 * _openButton is set picks between two behaviours, a field that is opened and put away and one
 * that stays, so most steps here ask for it first.
 */
#include "home/screen/search_field.h"

#include "core/signals/search_signals.h"
#include "platform/scene/component_type.h"
#include "platform/text/unicode.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(SearchField);

namespace {

constexpr int ShortestSearch = 2;

} // namespace

void SearchField::OnCreated() {
    _input->ValueChanged.Add(this, &SearchField::OnTextChanged);
    _input->Submitted.Add(this, &SearchField::Go);
    _goButton->Clicked.Add(this, &SearchField::Go);
    if (_openButton) _openButton->Clicked.Add(this, &SearchField::Open);
    if (_closeButton) _closeButton->Clicked.Add(this, &SearchField::OnCancel);
    RefreshGoButton();
}

void SearchField::OnEnabled() {
    ViewBase::OnEnabled();
    // The screen's leaving took the selection from the field while its search stayed, and a field that shows a search
    // but does not hear the keys drops what is typed into it.
    if (IsOpen()) _input->Focus();
}

bool SearchField::IsOpen() const {
    return _openButton ? _input->Object().IsActiveSelf() : !_input->Text().empty();
}

// Needs _openButton, and is wired only to that button's click.
void SearchField::Open() {
    _input->Object().SetActive(true);
    _input->Focus();
    _openButton->Object().SetActive(false);
}

void SearchField::Hide() {
    // Silent, so OnTextChanged does not run and Close cannot call itself again through it; the Go
    // button is therefore refreshed by hand.
    _input->SetTextSilently({});
    RefreshGoButton();
    if (!_openButton) return;
    _input->Object().SetActive(false);
    _openButton->Object().SetActive(true);
}

void SearchField::Close() {
    Hide();
    Signals().Fire(SearchChangedViewSignal{});
}

void SearchField::OnCancel() {
    Close();
    // The input that was in use is now inactive, so the selection moves to the button that brings
    // it back.
    if (_openButton) _openButton->Select();
}

bool SearchField::IsSearchAllowed() const {
    return std::cmp_greater_equal(CountCharacters(_input->Text()), ShortestSearch);
}

void SearchField::OnTextChanged() {
    RefreshGoButton();
    if (!_openButton && _input->Text().empty()) Close();
}

void SearchField::RefreshGoButton() const {
    // With one character typed and no open button, the Go button is visible but cannot be pressed;
    // with two it can.
    _goButton->SetInteractable(IsSearchAllowed());
    if (!_openButton) _goButton->Object().SetActive(!_input->Text().empty());
}

void SearchField::Go() const {
    // Submitting from the input does not pass through the Go button, so the length is checked here
    // too.
    if (IsSearchAllowed()) Signals().Fire(SearchChangedViewSignal{.SearchValue = _input->Text()});
}

} // namespace VRK::Views
