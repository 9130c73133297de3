/*
 * Registers the widgets' component types and holds the controller code that the header leaves out.
 * The colour content ties its tracked colour to its picker between Initialize and Release. The
 * control bar's Initialize takes the same control from every content that has its menu and wraps
 * the copies as one group, so that a module drives the landscape and the portrait one together.
 */
#include "modules/framework/engine/engine_widgets.h"

#include "platform/scene/component_type.h"

namespace VRK::Module::Engine {

VRK_REGISTER_COMPONENT_NAMED(ContentColorPicker, "Engine.ContentColorPicker");
VRK_REGISTER_COMPONENT(ComponentColorPickerSimple);
VRK_REGISTER_COMPONENT(ComponentColorPickerAutoRotation);
VRK_REGISTER_COMPONENT(ContentMenuApplication);
VRK_REGISTER_COMPONENT(ContentMenuScene);
VRK_REGISTER_COMPONENT(ContentMenuModule);
VRK_REGISTER_COMPONENT(ContentInfoModule);
VRK_REGISTER_COMPONENT_NAMED(ContentControlElements, "Engine.ContentControlElements");
VRK_REGISTER_COMPONENT(ComponentControlElementsSimple);
VRK_REGISTER_COMPONENT(ComponentControlElementsAutoRotation);
VRK_REGISTER_COMPONENT_NAMED(ComponentControlInputs, "Engine.ComponentControlInputs");

void ContentColorPickerController::Initialize() {
    ContentControllerWithViewBase::Initialize();
    _picked.Follow(View().ColorPicker);
}

void ContentColorPickerController::Release() {
    // Undone in the reverse order of Initialize: the picker is let go while the base still holds
    // the view.
    _picked.Unfollow();
    ContentControllerWithViewBase::Release();
}

namespace {

/// The members of every content's menu that a pointer to member names, in content order.
template <class Member, class Menu>
std::vector<Member> Collect(const std::vector<Ref<ContentControlElements>>& contents,
                            Ref<Menu> ContentControlElementsView::*menu, Member Menu::*member) {
    std::vector<Member> found;
    for (const auto& content : contents) {
        // A content without this menu is skipped, so the result may be shorter than `contents`, or
        // empty, and an index in it does not tell the shape.
        if (const auto& holder = content->View().*menu) found.push_back((*holder).*member);
    }
    return found;
}

} // namespace

template <class TView>
void ComponentControlElementsController<TView>::Initialize() {
    Core::ComponentControllerBase<TView>::Initialize();
    using View = ContentControlElementsView;
    using namespace Core::UIContent;
    const auto contents = ContentsOf<ContentControlElements>(this->View());

    MenuApplicationCloseButton =
        ContentButton(Collect(contents, &View::MenuApplication, &ContentMenuApplication::CloseButton));
    MenuApplicationFullscreenToggle =
        ContentToggle(Collect(contents, &View::MenuApplication, &ContentMenuApplication::FullscreenToggle));
    MenuSceneZoomPlusButton =
        ContentButtonTrigger(Collect(contents, &View::MenuScene, &ContentMenuScene::ZoomPlusButton));
    MenuSceneZoomMinusButton =
        ContentButtonTrigger(Collect(contents, &View::MenuScene, &ContentMenuScene::ZoomMinusButton));
    MenuSceneColorPickerToggle =
        ContentToggle(Collect(contents, &View::MenuScene, &ContentMenuScene::ColorPickerToggle));
    MenuSceneResetButton = ContentButton(Collect(contents, &View::MenuScene, &ContentMenuScene::ResetButton));
    // The AutoRotation bar leaves these two groups as they were constructed, even if its contents
    // have the toggles.
    if constexpr (!IsAutoRotation) {
        MenuModuleLanguagesToggle =
            ContentToggle(Collect(contents, &View::MenuModule, &ContentMenuModule::LanguagesToggle));
        MenuModuleLabelsToggle = ContentToggle(Collect(contents, &View::MenuModule, &ContentMenuModule::LabelsToggle));
    }
    MenuModuleLayersToggle = ContentToggle(Collect(contents, &View::MenuModule, &ContentMenuModule::LayersToggle));
    InfoModuleText = ContentText(Collect(contents, &View::InfoModule, &ContentInfoModule::Text));
    // Both zoom groups start inactive, in every content; a module that zooms has to activate them.
    MenuSceneZoomPlusButton.SetActive(false);
    MenuSceneZoomMinusButton.SetActive(false);
}

// Initialize is defined in this file, so the template is instantiated here for the two views that
// the header uses. A further view type needs its own line, or it will not link.
template class ComponentControlElementsController<ComponentControlElementsSimpleView>;
template class ComponentControlElementsController<ComponentControlElementsAutoRotationView>;

} // namespace VRK::Module::Engine
