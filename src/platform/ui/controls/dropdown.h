#pragma once

#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"

namespace VRK {

/// Shows the chosen one of its options, and when it is used opens a list of them over everything else.
///
/// `list` is an inactive child that is cloned for each opening. In it lies `item`, a toggle with a label, which is
/// cloned for each option. A click outside the list, or Escape, closes it.
class Dropdown : public Clickable, public ICancelHandler {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// Closes the list. The value stays as far as it can, and nothing is raised.
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option.
    int GetValue() const { return _value; }
    /// Clamps it, and raises `ValueChanged` on a real change.
    virtual void SetValue(int value);
    void SetValueSilently(int value);

    const Ref<Label>& Caption() const { return _caption; }
    /// The label that those of the list are cloned from.
    Ref<Label> ItemLabel() const { return _item->Object().FindInChildren<Label>(Inactive::Include); }

    bool IsExpanded() const { return static_cast<bool>(_openList); }
    /// Those of the open list.
    const std::vector<Ref<Toggle>>& Items() const { return _items; }
    virtual void Show();
    virtual void Hide();

    WiredEvent<int> ValueChanged;
    WiredEvent<bool> ExpandedChanged;

    void OnCancel() override { Hide(); }

protected:
    void OnFieldsSet() override { SetValueSilently(_value); }
    void OnDisabled() override;
    void OnUsed() override;
    virtual void ShowValue();
    /// The list is complete, and has yet to be announced.
    virtual void OnListOpened(SceneObject& /*list*/) {}
    /// Gets rid of a list that has been closed.
    virtual void DestroyList(SceneObject& list);

private:
    void AddBlocker();
    void AddItems();
    void KeepListInView();
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<SceneObject> _list;
    Ref<Toggle> _item;

    Ref<SceneObject> _openList;
    Ref<SceneObject> _blocker;
    std::vector<Ref<Toggle>> _items;

    VRK_COMPONENT(Dropdown, Clickable, _options, _value, _caption, _list, _item, ValueChanged, ExpandedChanged,
                  SetValue, Hide)
};

} // namespace VRK
