#pragma once

#include <optional>
#include <string>

#include "platform/scene/wired_event.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/fwd.h"
#include "platform/ui/text/field_display.h"

namespace VRK {

/// A text that the user can select and edit, shown in a label below it.
///
///     inputField: {label: Text Area/Text, placeholder: Text Area/Placeholder, password: true}
///
/// Editing begins when the field is selected. It ends when the field is left, with Escape, or, on a single line, with
/// Return. While the field stays selected, the next key takes it up again.
class InputField : public Selectable,
                   public IKeyHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public IClickHandler {
public:
    const std::string& Text() const { return _text; }
    /// Raises `ValueChanged` if the text is another.
    void SetText(const std::string& text);
    void SetTextSilently(const std::string& text);

    /// Its font size and colour are the text's.
    Ref<Label> TextLabel() const { return _label; }
    /// Shown while the text is empty. There may be none.
    Ref<Label> Placeholder() const { return _placeholder; }

    /// A password is shown as dots, and cannot be copied.
    bool IsPassword() const { return _password; }
    void SetPassword(bool isPassword);
    /// Whether it is or has been a password field: showing a password does not make it less of a secret.
    bool HoldsSecret() const { return _password || _wasPassword; }
    /// A read-only text can still be selected, copied and scrolled.
    bool IsReadOnly() const { return _readOnly; }
    void SetReadOnly(bool isReadOnly);
    /// Limits what the user can enter; 0 for no limit.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    /// Without one, the caret has the colour of the text.
    void SetCaretColor(std::optional<Color> color) { _caretColor = color; }

    bool IsEditing() const { return _isEditing; }
    /// Selects the field, and begins editing.
    void Focus();
    void EndEditing();
    void MoveCaretToEnd();
    const TextEditor& Editor() const { return _editor; }

    WiredEvent<std::string> ValueChanged;
    /// Return was pressed on a single line. Comes before `EditingEnded`.
    WiredEvent<std::string> Submitted;
    WiredEvent<std::string> EditingEnded;

    void PaintState(GraphicPainter& painter) const override;
    void PaintFocus(GraphicPainter& painter) const override;

    void OnSelect() override;
    void OnDeselect() override { EndEditing(); }
    bool OnKeystroke(const Keystroke& keystroke) override;
    void OnPointerDown(const PointerEvent& event) override;
    /// A click in the field is no click on what it lies in.
    void OnPointerClick(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnFieldsSet() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLateUpdate() override;

    void BeginEditing();
    /// Each is false when the key means nothing to it.
    bool Navigate(const Keystroke& keystroke);
    bool Edit(const Keystroke& keystroke);
    bool UseClipboard(const Keystroke& keystroke);
    void Enter(std::string_view text);
    void Erase(TextEditor::Direction direction, bool isByWord);
    void Submit();
    /// After the user has done something to the text or the caret.
    void Commit();

    void ShowText();
    void RefreshLook();
    void RefreshScrollbar();

    std::string _text;
    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<Scrollbar> _scrollbar; ///< Shown while the text is too long.
    bool _multiline = false;
    bool _password = false;
    bool _wasPassword = false;
    bool _readOnly = false;
    bool _markup = false; ///< Counts only while it is read-only.
    int _characterLimit = 0;
    std::optional<Color> _caretColor;
    Color _focusColor; ///< Of the border and the selection.

    TextEditor _editor;
    FieldDisplay _display{_editor};
    bool _isEditing = false;
    double _blinkStart = 0;

    VRK_COMPONENT(InputField, Selectable, _text, _label, _placeholder, _scrollbar, _multiline, _password, _readOnly,
                  _markup, _characterLimit, _caretColor, _focusColor, ValueChanged, Submitted, EditingEnded, SetText,
                  Focus)
};

} // namespace VRK
