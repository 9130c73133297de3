/*
 * Checks what the launcher makes of the name in an image recognition response: an asset that
 * opens, or a message that refuses it. The fixture plays the rest of the application over the
 * signal bus. It fires the response itself and gathers popup messages and opened assets in one
 * string, which Respond hands back and empties.
 */
#include "home/screen/image_recognition_launcher.h"

#include "core/signals/asset_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/module_signals.h"
#include "core/signals/popup_signals.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

class ImageRecognitionLauncherTest : public RuntimeTest {
protected:
    ImageRecognitionLauncherTest() {
        for (const auto* signal : {&typeid(StartImageRecognitionModuleCommandSignal), &typeid(PopupOverlaySignal),
                                   &typeid(ImageRecognitionResponseSignal), &typeid(StartAssetDetailsCommandSignal)}) {
            _signals.Declare(*signal, SignalBus::Subscribers::Optional);
        }
        _signals.Subscribe<PopupOverlaySignal>(this,
                                               [this](const PopupOverlaySignal& box) { _outcome += box.Message; });
        _signals.Subscribe<StartAssetDetailsCommandSignal>(this, [this] {
            _outcome +=
                "opens " + std::to_string(_content.AssetDetailsSignalSource.As<AssetItemClickCommandSignal>()->Id);
        });

        _localization.AllSystemTranslations["en-US"] = {{"ImgRecoAssetDoesntExist", "no such"},
                                                        {"ImgRecoAssetNotAvailable", "not yours"}};
        // The only asset there is, so that 57 opens and any other number is refused.
        _content.UpdateMainContent({.AllAssets = {{57, std::make_shared<Models::ClientAssetModel>()}}});
    }

    std::string Respond(std::string name, bool hasResponse = true) {
        _signals.Fire(ImageRecognitionResponseSignal{.HasResponse = hasResponse, .Name = std::move(name)});
        return std::exchange(_outcome, {});
    }

    // The bus and the models stand before the notifier and the launcher, which are constructed
    // from them.
    SignalBus _signals;
    Models::ContentModel _content;
    Models::LocalizationModel _localization;
    Services::Notifier _notifier{_signals, _localization};
    Views::ImageRecognitionLauncher _launcher{_signals, _content, _notifier};
    std::string _outcome;
};

// The number that leads the name decides. 4294967353 is 2^32 + 57, which would open asset 57 if it
// were cut to 32 bits.
TEST_F(ImageRecognitionLauncherTest, OpensTheAssetThatTheTargetNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"57-heart-2", "opens 57"},
        {"57", "opens 57"},
        {"58-liver", "not yours"},
        {"heart-57", "no such"},
        {"-57", "no such"},
        {"", "no such"},
        {"4294967353-wraps-to-57", "no such"},
    };
    for (const auto& [name, outcome] : cases) {
        _launcher.Start();
        EXPECT_EQ(Respond(name), outcome) << name;
    }
}

// Two starts still wait for a single response, so the second one changes nothing. A response
// marked as empty is passed over without a message, even with a valid name.
TEST_F(ImageRecognitionLauncherTest, TakesOneResponseHoweverOftenItWasStarted) {
    _launcher.Start();
    _launcher.Start();
    EXPECT_EQ(Respond("57"), "opens 57");
    EXPECT_EQ(Respond("57"), "");

    _launcher.Start();
    EXPECT_EQ(Respond("57", false), "");
}

} // namespace
} // namespace VRK::Testing
