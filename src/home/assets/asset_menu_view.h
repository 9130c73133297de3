#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/fwd.h"

namespace VRK::Views {

/// The "more" menu of an asset tile, made for one showing. It covers the screen, unseen, so that a click beside its
/// panel closes it, as Escape and a choice do.
class AssetMenuView final : public ViewBase, public IClickHandler, public ICancelHandler {
public:
    using Factory = ViewFactory<AssetMenuView>;

    /// `Quizzes` and `Puzzles` unfold a list, and leave the menu open.
    enum class Entry {
        AddFavourite,
        RemoveFavourite,
        Download,
        RemoveDownload,
        Description,
        Notes,
        Quiz,
        Quizzes,
        Puzzle,
        Puzzles,
        Feedback,
    };

    /// Shows an entry; the others stay hidden.
    void Offer(Entry entry, Callback<> action);
    /// What unfolds below `Quizzes` or `Puzzles`; empty for any other entry.
    Ref<SceneObject> ListOf(Entry entry) const;
    /// Hangs the panel from the control that opened it, which gets the focus back at the end.
    void ShowAt(Ref<Selectable> opener);
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void OnCancel() override { Close(); }

private:
    void OnLateUpdate() override { Place(); }
    void Place() const;
    void HoldKeyboard(bool isHeld) const;

    Ref<Selectable> _opener;

    VRK_COMPONENT(AssetMenuView, ViewBase)
};

} // namespace VRK::Views
