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

void LoginArt::OnCreated() {
    RunInBackground(
        this, [file = InstallFolder() / _file] { return Picture::Decode(ReadFile(file)); },
        [this](Outcome<Picture>& art) {
            if (!art) return _standIn->SetActive(true);
            _picture->SetTexture(std::make_shared<Texture>(art.Take(), Sampling{.filter = TextureFilter::Mipmaps}));
            TweenColor(_picture, Color::White, FadeSeconds);
        });
}

} // namespace VRK::Views
