/*
 * Keeps the field's text, its editor and its label in step while the user types, points and
 * scrolls. `_text` is what callers see: `ShowText` carries it to the editor and the label, and
 * `Commit` brings the editor's changes back and then raises `ValueChanged`. `BeginEditing` and
 * `EndEditing` switch the state on which caret, selection and border depend. Each late update ends
 * the editing of a field that has stopped being interactable, blinks the caret and adjusts the
 * scrollbar. `OnFieldsSet` has to attach the label first.
 */
#include "platform/ui/text/input_field.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/scrollbar.h"
#include "platform/ui/events/event_system.h"

namespace VRK {
namespace {

constexpr double BlinkSeconds = 0.53;
constexpr float SelectionAlpha = 0.3f;
/// Both of the font size.
constexpr float FocusBorder = 0.125f;
constexpr float ScrollPerNotch = 3;

} // namespace

VRK_REGISTER_COMPONENT(InputField, "inputField");

void InputField::OnFieldsSet() {
    if (!_label) throw Error("The input field \"{}\" has no label", Object().Name());
    _display.Attach(_label);

    TextFormat format = _label->Format();
    // Wrapping also decides which way the display scrolls: up and down with it, sideways without.
    format.wraps = _multiline;
    format.verticalAlign = _multiline ? VerticalAlign::Top : format.verticalAlign;
    // The layout must hold the whole text, since the display itself scrolls and crops it.
    format.overflow = TextOverflow::Spill;
    format.maxLines = 0;
    _label->SetFormat(format);

    if (_scrollbar) {
        // The bar's value is 1 at the top: with a `MaxScroll` of 200, a value of 0.75 scrolls to
        // 50. `RefreshScrollbar` reckons the other way and sets the value silently, so the two do
        // not call each other in a circle.
        _scrollbar->ValueChanged.Add(this,
                                     [this](float value) { _display.SetScroll((1 - value) * _display.MaxScroll()); });
    }
    ShowText();
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    // Selected while it was still off, as the screen that it is on comes back, it was told nothing of it then.
    if (IsSelected()) OnSelect();
}

void InputField::OnDisabled() {
    // Cleared first, so that an `EndEditing` set off by the base class finds nothing to end and
    // raises no event.
    _isEditing = false;
    Selectable::OnDisabled();
}

void InputField::OnLateUpdate() {
    if (_isEditing && !IsInteractable()) EndEditing();
    RefreshLook();
    RefreshScrollbar();
}

void InputField::SetText(const std::string& text) {
    const std::string before = _text;
    SetTextSilently(text);
    // Compared with the stored text, not the argument, because the repair of its UTF-8 may lead
    // back to the old text.
    if (_text != before) ValueChanged.Fire(_text);
}

void InputField::SetTextSilently(const std::string& text) {
    if (text == _text) return;
    _text = RepairUtf8(text);
    ShowText();
    if (_isEditing && !_readOnly) {
        _display.ScrollToCaret();
    } else {
        _display.ScrollToStart();
    }
}

void InputField::SetPassword(bool isPassword) {
    // Takes in the old value before it is replaced, and once true it stays true.
    _wasPassword |= std::exchange(_password, isPassword);
    ShowText();
}

void InputField::SetReadOnly(bool isReadOnly) {
    _readOnly = isReadOnly;
    ShowText();
}

void InputField::Focus() {
    Select();
    BeginEditing();
}

void InputField::BeginEditing() {
    // A field that cannot be used does not start. A new blink start makes the caret visible at
    // once after each key or click.
    _isEditing = IsUsable();
    _blinkStart = Time::RealNow();
}

void InputField::EndEditing() {
    // The flag is cleared before the event is raised, so a handler that calls this again does not
    // raise it twice.
    if (!std::exchange(_isEditing, false)) return;
    if (!_multiline) _display.ScrollToStart();
    EditingEnded.Fire(_text);
}

void InputField::MoveCaretToEnd() {
    _editor.MoveTo(_editor.Text().size());
    _display.ScrollToCaret();
}

void InputField::Submit() {
    // After Escape the field may be selected without being edited. `EndEditing` would then skip
    // `EditingEnded`, so editing is taken up first.
    BeginEditing();
    Submitted.Fire(_text);
    // A handler of `Submitted` may have destroyed the field.
    if (IsAlive()) EndEditing();
}

void InputField::Commit() {
    const bool isChanged = !_readOnly && _editor.Text() != _text;
    if (isChanged) {
        _text = _editor.Text();
        ShowText();
    }
    // Comes after `ShowText`, as the caret is found in the label's layout, which must hold the new
    // text by then. The event comes last, when all parts agree and a handler may set another text.
    _display.ScrollToCaret();
    if (isChanged) ValueChanged.Fire(_text);
}

void InputField::OnSelect() {
    BeginEditing();
    // A name is usually typed anew, but a longer text must not be lost to one key.
    if (_multiline) return;
    _editor.SelectAll();
    _display.ScrollToCaret();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsUsable()) return;
    // Both values are read before the base class handles the press. If that selects the field,
    // `OnSelect` scrolls the text away from under the pointer and sets `_isEditing`.
    const std::size_t offset = _display.OffsetAt(event.position);
    const bool extends = _isEditing && Service<Input>().IsShiftHeld();
    Selectable::OnPointerDown(event);
    BeginEditing();

    if (event.clickCount < 2) {
        _editor.MoveTo(offset, extends ? TextEditor::Selecting::Yes : TextEditor::Selecting::No);
    } else if (event.clickCount == 2 && !_password) {
        _editor.SelectWordAt(offset);
    } else {
        _editor.SelectAll();
    }
    _label->Repaint();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsUsable()) return;
    // A finger pulls a text of several lines along: 10 units up scrolls 10 further down. In other
    // cases the drag extends the selection.
    if (_multiline && !Service<Input>().Touches().empty()) {
        const auto from = _label->GetRect().ScreenToLocal(event.position - event.delta);
        const auto to = _label->GetRect().ScreenToLocal(event.position);
        if (from && to) _display.SetScroll(_display.Scroll() + to->y - from->y);
    } else {
        _editor.MoveTo(_display.OffsetAt(event.position), TextEditor::Selecting::Yes);
        _display.ScrollToCaret();
    }
}

void InputField::OnScroll(const PointerEvent& event) {
    if (_display.MaxScroll() > 0) {
        _display.SetScroll(_display.Scroll() - event.scroll.y * _label->FontSize() * ScrollPerNotch);
    } else if (const auto parent = Object().Parent()) {
        // The search starts at the parent, or the field would find itself and never stop.
        if (const auto outer = parent->FindInParents<IScrollHandler>()) outer->OnScroll(event);
    }
}

void InputField::PaintState(GraphicPainter& painter) const {
    if (_readOnly || !_showsState) return;
    if (_isEditing) {
        painter.AddBorder(Shape(), _label->FontSize() * FocusBorder, _focusColor);
    } else {
        Selectable::PaintState(painter);
    }
}

void InputField::PaintFocus(GraphicPainter& painter) const {
    // While a field is edited, the border from `PaintState` takes the place of the focus mark.
    if (_readOnly || !_isEditing) Selectable::PaintFocus(painter);
}

void InputField::ShowText() {
    const bool readsMarkup = _markup && _readOnly && !_password;
    const std::string plainText = readsMarkup ? StyledText::FromMarkup(_text, {}).text : _text;
    if (plainText != _editor.Text()) _editor.SetText(plainText);

    // Must come before `ShownText`, which reads the mask from the look; otherwise `SetPassword`
    // would leave the text in its former form.
    RefreshLook();
    _label->SetMarkup(readsMarkup);
    _label->SetText(readsMarkup ? _text : _display.ShownText());
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

void InputField::RefreshLook() {
    // The caret is on for 0.53 seconds, then off for as long. At 0.7 seconds the phase is 0.17,
    // the caret is off, and the next wake is due in 0.36.
    const double blinkPhase = std::fmod(Time::RealNow() - _blinkStart, BlinkSeconds);
    const bool isBlinkOn = std::fmod(Time::RealNow() - _blinkStart, 2 * BlinkSeconds) < BlinkSeconds;
    if (_isEditing && !_readOnly) Runtime::Current().WakeIn(BlinkSeconds - blinkPhase);
    _display.SetLook({
        .isMasked = _password,
        .showsSelection = _isEditing,
        .showsCaret = _isEditing && !_readOnly && !_editor.HasSelection() && isBlinkOn,
        .caretColor = _caretColor.value_or(_label->GetColor()),
        .selectionColor = _focusColor.WithAlpha(SelectionAlpha),
    });
}

void InputField::RefreshScrollbar() {
    if (!_scrollbar) return;
    const float range = _display.MaxScroll();
    const float height = _label->GetRect().Size().y;
    _scrollbar->Object().SetActive(range > 0);
    // The handle covers the visible share: a height of 100 with a range of 300 gives 0.25.
    _scrollbar->SetSize(range > 0 ? height / (height + range) : 1);
    _scrollbar->SetValueSilently(range > 0 ? 1 - _display.Scroll() / range : 1);
}

} // namespace VRK
