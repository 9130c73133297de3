/*
 * Fills one of the viewer's panels and hides the others through `ShowOnly`.
 */
#include "viewer/tools/user_content/user_content_view.h"

#include "platform/scene/component_type.h"

namespace VRK::Modules::UserContentViewer {

VRK_REGISTER_COMPONENT(UserContentView);

void UserContentView::ShowProgress(int percent) const {
    _progressText->SetText(fmt::format("{} %", percent));
    ShowOnly(*_progressText->Object().Parent());
}

void UserContentView::ShowPicture(Picture picture) const {
    // Mipmaps keep a large picture smooth when it is drawn much smaller.
    _imageView->SetTexture(std::make_shared<Texture>(std::move(picture), Sampling{.filter = TextureFilter::Mipmaps}));
    ShowOnly(_imageView->Object());
}

void UserContentView::ShowVideo(const Path& file) const {
    // The player is made active before it receives the file.
    ShowOnly(_videoPlayer->Object());
    _videoPlayer->InitializeModule(file);
}

void UserContentView::ShowFailure(const std::string& message) const {
    _failureText->SetText(message);
    ShowOnly(*_failureText->Object().Parent());
}

// The panels must share one parent, and anything else under it is hidden too. Labels inside a
// panel therefore pass their parent.
void UserContentView::ShowOnly(const SceneObject& panel) const {
    for (const auto& sibling : panel.Parent()->Children()) sibling->SetActive(sibling.Get() == &panel);
}

} // namespace VRK::Modules::UserContentViewer
