#pragma once

#include "platform/tween/tween.h"
#include "viewer/compare/multi_view.h"
#include "viewer/home/content_home_view_mediator.h"
#include "viewer/home/lesson_steps.h"

namespace VRK::Views {

/// The lesson of an asset on the PC: one step at a time, each shown in a view of its own beside its text, and read
/// aloud, while the main view waits in a corner.
class ContentLessonModeViewMediator final : public ContentViewMediatorBase, public IInitializable, public ITickable {
public:
    ContentLessonModeViewMediator(ViewerContext& viewer, ContentViewMediator& mainView, ContentHomeViewMediator& home,
                                  MultiView::Factory& multiViews)
        : ContentViewMediatorBase(viewer), _mainView(mainView), _home(home), _multiViews(multiViews) {}

    void Initialize() override;
    /// Returns to the play button once what was playing has ended, or speech has failed.
    void Tick() override;

    /// Enters or leaves the lesson, which always starts from its first step.
    void InteractiveMode(bool isOn);

private:
    void UpdateModelParts();
    void UpdateLocalization() const;

    void ChangeCameraView(bool isOn);
    void SetupPartView() const;
    void SelectNextPart();
    void SelectPrevPart();
    void UpdateButtons() const;
    void SelectPart();
    void LoadMedia(const LessonStep& step);
    /// Hides the overlay once every reply that was asked for has come, those of earlier steps too.
    void OnReply();
    void Play(bool isOn);

    ContentHomeView& HomeView() const { return *_viewer.view.contentHomeView; }
    ContentHomeLectureModeView& Lecture() const { return *HomeView().contentHomeLecturePanel; }
    AudioSource& Source() const { return *HomeView().audioSource; }

    ContentViewMediator& _mainView;
    ContentHomeViewMediator& _home;
    const MultiView::Factory& _multiViews;

    Lesson _lesson;
    int _currentPart = -1;
    /// Of the run that is shown, and of one that is being left.
    Ref<MultiView> _multiView;
    Ref<MultiView> _leavingView;
    Tween _transition;

    /// The replies that are awaited, and the step that those which are still wanted belong to.
    int _awaitedReplies = 0;
    int _stepSerial = 0;
    bool _isInitPlaying = false;
    bool _isPlayTextAudioLoaded = false;
    std::string _playText;
    bool _isPlayFirstTime = false;
};

} // namespace VRK::Views
