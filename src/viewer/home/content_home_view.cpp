/*
 * Looks up the parts of the home screen by their paths and keeps them in fields for the mediator,
 * which adds the behaviour. ContentHomeView finds its own parts first and then has its three
 * panels find theirs. HomeList fills a list by copying a template that stays in the scene among
 * its entries.
 */
#include "viewer/home/content_home_view.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "ui/widgets/dropdown_toggle.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ContentHomeActivitiesView);
VRK_REGISTER_COMPONENT(ContentHomeRelatedView);
VRK_REGISTER_COMPONENT(ContentHomeLectureModeView);
VRK_REGISTER_COMPONENT(ContentHomeView);

namespace {

constexpr char ItemPath[] = "Body/Scroll View/Viewport/Content/Template_Item";

} // namespace

HomeList HomeList::Find(const SceneObject& view, std::string_view path) {
    const Ref<SceneObject> panel = view.Child(path);
    // The title and the template are looked up below the panel, so every list must be laid out
    // alike.
    return {.panel = panel, .name = panel->Get<Label>("Panel_Name"), .itemTemplate = panel->Child(ItemPath)};
}

void HomeList::Clear() const {
    for (const auto& item : itemTemplate->Parent()->Children()) {
        // The template has to survive, since Add copies it and reaches the list through its
        // parent.
        if (item != itemTemplate) item->Destroy();
    }
}

Ref<SceneObject> HomeList::Add(const std::string& text) const {
    const Ref<SceneObject> item = Instantiate(*itemTemplate, itemTemplate->Parent());
    item->SetName(text);
    // The template is hidden and so is its copy, until it is switched on here.
    item->SetActive(true);
    CaptionOf(*item)->SetText(text);
    return item;
}

void ContentHomeActivitiesView::InitUiComponents() {
    // A field that is already set marks an earlier run, here and in the views below, and the parts
    // are not looked up again.
    if (backButton) return;
    backButton = Object().Get<Button>("Back_Button");
    quiz = HomeList::Find(Object(), "Panels/Quiz_Panel");
    puzzle = HomeList::Find(Object(), "Panels/Puzzle_Panel");
    classification = HomeList::Find(Object(), "Panels/Classification_Panel");
}

void ContentHomeRelatedView::InitUiComponents() {
    if (backButton) return;
    backButton = Object().Get<Button>("Back_Button");
    modelRelated = HomeList::Find(Object(), "Panels/ModelRelated_Panel");
    labelRelated = HomeList::Find(Object(), "Panels/LabelRelated_Panel");
}

void ContentHomeLectureModeView::InitUiComponents() {
    if (homeButton) return;
    homeButton = Object().Get<Button>("Right_Panel/Home_Button");
    previousButton = Object().Get<Button>("Right_Panel/Previous_Button");
    nextButton = Object().Get<Button>("Right_Panel/Next_Button");
    playButton = Object().Get<Button>("Right_Panel/Play_Button");
    pauseButton = Object().Get<Button>("Right_Panel/Pause_Button");
    labelName = Object().Get<Label>("Main_Panel/Label_Panel/Label_Text");
    description = Object().Get<Label>("Main_Panel/Scroll View/Viewport/Content/Description_Text");
}

void ContentHomeView::InitUiComponents() {
    if (homePanel) return;
    // Without a path, the component is taken from the view's own object, as is the image below.
    audioSource = Object().Get<AudioSource>();
    rayCastBlock = Object().Get<Image>();
    homePanel = Object().Child("Home_Panel");
    closeButton = homePanel->Get<Button>("Close_Button");
    const Ref<SceneObject> radial = homePanel->Child("Radial_Panel");
    exploreButton = radial->Get<Button>("Explore_Button");
    lessonButton = radial->Get<Button>("Lesson_Button");
    explainButton = radial->Get<Button>("Explain_Button");
    activitiesButton = radial->Get<Button>("Activities_Button");
    relatedButton = radial->Get<Button>("Related_Button");

    contentHomeActivitiesPanel = Object().Get<ContentHomeActivitiesView>("X_Activities_Panel");
    contentHomeRelatedPanel = Object().Get<ContentHomeRelatedView>("X_Related_Panel");
    contentHomeLecturePanel = Object().Get<ContentHomeLectureModeView>("X_LectureMode_Panel");
    // Until these calls the panels' buttons and lists are null, and the mediator adds its handlers
    // to them right after this method.
    contentHomeActivitiesPanel->InitUiComponents();
    contentHomeRelatedPanel->InitUiComponents();
    contentHomeLecturePanel->InitUiComponents();
}

} // namespace VRK::Views
