#include "ui/login/login_art.h"

#include "platform/base/files.h"
#include "platform/render/texture.h"
#include "platform/scene/component_type.h"
#include "platform/scene/task.h"
#include "platform/tween/tween.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(LoginArt);

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

void LoginArt::OnEnabled() {
    if (_isLoading || _picture->GetTexture()) return;

    _isLoading = true;
    RunInBackground(
        this, [file = InstallFolder() / _file] { return Picture::Decode(ReadFile(file)); },
        [this](Outcome<Picture>& art) {
            _isLoading = false;
            if (!art) return _standIn->SetActive(true);
            if (!IsActiveAndEnabled()) return;
            _picture->SetTexture(std::make_shared<Texture>(art.Take(), Sampling{.filter = TextureFilter::Mipmaps}));
            TweenColor(_picture, Color::White, FadeSeconds);
        });
}

void LoginArt::OnDisabled() {
    // Once signed in, nobody sees the art for a while, and it is the largest picture of the interface.
    KillTweens(_picture.Get());
    _picture->SetTexture(nullptr);
    _picture->SetColor(Color::Clear);
}

} // namespace VRK::Views
