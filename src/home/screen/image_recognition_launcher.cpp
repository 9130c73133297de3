/*
 * Runs one round of image recognition: Start listens for the answer and sends the command, and
 * OnResponse turns the recognized name into an asset id. An asset that the content model has gets
 * its details fetched, with the click on it left as the signal to follow. Otherwise the user gets
 * a message, or nothing at all when there was no response.
 */
#include "home/screen/image_recognition_launcher.h"

#include "core/signals/asset_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/module_signals.h"
#include "platform/base/strings.h"

namespace VRK::Views {

void ImageRecognitionLauncher::Start() {
    _signals.UnsubscribeAll(this);
    _signals.Subscribe<ImageRecognitionResponseSignal>(this, &ImageRecognitionLauncher::OnResponse);
    // Fired after the subscription, so that an answer given while this call still runs is not
    // missed.
    _signals.Fire(StartImageRecognitionModuleCommandSignal{});
}

void ImageRecognitionLauncher::OnResponse(const ImageRecognitionResponseSignal& response) {
    _signals.UnsubscribeAll(this);
    if (!response.HasResponse) return;

    // "1234-heart" gives 1234. A name without a number before its first dash, or with one too
    // large for an int, such as 3000000000, ends in a message.
    const auto number = ParseInteger(Split(response.Name, '-').front());
    if (!number || !std::in_range<int>(*number)) {
        return _notifier.ShowMessage(LocalizationConstants::ImgRecoAssetDoesntExistKey);
    }

    const int assetId = static_cast<int>(*number);
    if (!_content.HasAssetById(assetId)) {
        return _notifier.ShowMessage(LocalizationConstants::ImgRecoAssetNotAvailableKey);
    }

    _content.AssetDetailsSignalSource = AssetItemClickCommandSignal{.Id = assetId, .GradeId = -1};
    _signals.Fire(StartAssetDetailsCommandSignal::ForAssets({assetId}));
}

} // namespace VRK::Views
