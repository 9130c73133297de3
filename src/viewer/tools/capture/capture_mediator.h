#pragma once

#include "content/popups/notifier.h"
#include "core/services/file_manager.h"
#include "core/signals/user_content_signals.h"
#include "platform/di/life_cycle.h"
#include "viewer/tools/capture/capture_views.h"

namespace VRK::Views {

/// What both kinds of capture need of the application.
struct CaptureContext {
    CaptureContext(SignalBus& bus, Services::Notifier& notices, Models::LocalizationModel& translations,
                   Services::FileManager& fileManager)
        : signals(bus), notifier(notices), localization(translations), files(fileManager) {}

    SignalBus& signals;
    Services::Notifier& notifier;
    const Models::LocalizationModel& localization;
    Services::FileManager& files;
};

/// Runs a capture's preview. The capture can be saved once and uploaded once; after a failure the user is told, and can
/// try again for as long as the preview is open.
class CaptureMediator : public Owner, public IInitializable {
protected:
    /// `contentType` is one of `UserContentTypeIDConstants`.
    CaptureMediator(CaptureContext& context, int contentType, std::string extension)
        : _app(context), _contentType(contentType), _extension(std::move(extension)) {}

    void Attach(const Ref<CaptureView>& view);
    /// Whom the next capture is for. An empty culture means the current one.
    void SetSubject(int assetId, const std::string& cultureCode);
    void ShowPreview();
    std::string Translated(std::string_view key) const;

    /// Where it went; none when it was not saved.
    virtual std::optional<std::string> SaveAs(const std::string& name, const std::string& extension) = 0;
    virtual Bytes ReadCapture() const = 0;
    virtual void DiscardCapture() = 0;
    /// Before the user is asked for a name.
    virtual void HoldStill() {}

    CaptureContext& _app;

private:
    using Action = void (CaptureMediator::*)(const std::string& name);

    void AskForName(std::string_view titleKey, Action then);
    void Save(const std::string& name);
    void Send(const std::string& name);
    void SaveUserContentServerResponse(const SaveUserContentServerResponseSignal& signal);
    /// With a Cancel, after which the upload's end is no longer heard of.
    void ShowUploading(std::string text);
    void StopFollowingUpload();
    void FailToSend(const std::string& reason);
    void Close();
    void ShowTextBox(std::string_view titleKey, std::string text) const;

    int _contentType;
    std::string _extension;
    Ref<CaptureView> _view;
    int _assetId = 0;
    std::string _cultureCode;
    /// Where an upload of this capture may have been kept though no reply said so.
    std::optional<std::vector<int>> _listed;
};

} // namespace VRK::Views
