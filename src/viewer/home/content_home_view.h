#pragma once

#include "core/screens/view_base.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// A list of the home panel whose entries are copies of a hidden template, under a title.
struct HomeList {
    Ref<SceneObject> panel;
    Ref<Label> name;
    Ref<SceneObject> itemTemplate;

    /// Finds the three below `path`.
    static HomeList Find(const SceneObject& view, std::string_view path);
    /// Drops the entries of the last build.
    void Clear() const;
    /// A shown copy of the template at the end of the list, named and captioned with `text`, which its tooltip says.
    Ref<SceneObject> Add(const std::string& text) const;
};

/// The asset's activities, by kind.
class ContentHomeActivitiesView final : public ViewBase {
public:
    void InitUiComponents() override;
    void SetActive(bool isActive) const { Object().SetActive(isActive); }

    Ref<Button> backButton;
    HomeList quiz;
    HomeList puzzle;
    HomeList classification;

    VRK_COMPONENT(ContentHomeActivitiesView, ViewBase)
};

/// What the asset, and what its labels, lead to. An entry has "Item_Button" and a hidden "X_Plus_Button".
class ContentHomeRelatedView final : public ViewBase {
public:
    void InitUiComponents() override;
    void SetActive(bool isActive) const { Object().SetActive(isActive); }

    Ref<Button> backButton;
    HomeList modelRelated;
    HomeList labelRelated;

    VRK_COMPONENT(ContentHomeRelatedView, ViewBase)
};

/// The lesson's step: its title, its text, and the buttons that lead through the steps. Only one of the play and the
/// pause button is shown at a time.
class ContentHomeLectureModeView final : public ViewBase {
public:
    void InitUiComponents() override;
    void SetActive(bool isActive) const { Object().SetActive(isActive); }
    bool IsActive() const { return Object().IsActiveSelf(); }

    Ref<Button> homeButton;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    Ref<Button> playButton;
    Ref<Button> pauseButton;
    Ref<Label> labelName;
    Ref<Label> description;

    VRK_COMPONENT(ContentHomeLectureModeView, ViewBase)
};

/// The PC's first screen of an asset, over the model: it leads to exploring, explaining, the lesson, the activities and
/// related content. Its own image keeps the pointer from what lies behind it, and its audio source speaks the lesson.
class ContentHomeView final : public ViewBase {
public:
    using Factory = ViewFactory<ContentHomeView>;

    /// Also those of its three parts, which it finds only then.
    void InitUiComponents() override;

    Ref<AudioSource> audioSource;
    Ref<Image> rayCastBlock;
    Ref<SceneObject> homePanel;
    Ref<Button> closeButton;
    Ref<Button> exploreButton;
    Ref<Button> lessonButton;
    Ref<Button> explainButton;
    Ref<Button> activitiesButton;
    Ref<Button> relatedButton;
    Ref<ContentHomeActivitiesView> contentHomeActivitiesPanel;
    Ref<ContentHomeRelatedView> contentHomeRelatedPanel;
    Ref<ContentHomeLectureModeView> contentHomeLecturePanel;

    VRK_COMPONENT(ContentHomeView, ViewBase)
};

} // namespace VRK::Views
