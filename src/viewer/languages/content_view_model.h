#pragma once

#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "core/settings/template_settings.h"
#include "platform/ui/text/label.h"
#include "ui/fwd.h"
#include "ui/speech/speech_markers.h"
#include "viewer/fwd.h"

namespace VRK::Models {

/// What the viewer shows, and in which languages. Each view is a render layer with a culture of its own, and the texts
/// that are registered here follow that of their layer for as long as they live.
class ContentViewModel : public Views::ILayerLanguages {
public:
    /// The name of one of an asset's labels, shown both in a text and on the 3D label.
    struct LabelText {
        int assetId = 0;
        int labelId = 0;
        Ref<Label> text;
        Ref<Views::LabelData> label;
    };

    /// With the layer and its new culture, once the registered texts have followed.
    static Event<int, std::string>& OnChangeLayerLanguage();

    ContentViewModel(LocalizationModel& localization, ContentModel& content, AssetItemResources& icons)
        : _localization(localization), _content(content), _icons(icons) {}

    /// That of the main view; until one is set, the interface's.
    std::string CurrentContentViewCultureCode() const;
    void SetCurrentContentViewCultureCode(std::string cultureCode) { _cultureCode = std::move(cultureCode); }
    /// Every view takes the interface's culture again.
    void UpdateCurrentLanguage();
    std::string GetLanguageOnLayer(int layer) const override;
    void SetLanguageOnLayer(int layer, std::string cultureCode, bool isMainLanguage);

    std::string GetCurrentSystemTranslations(std::string_view key) const;
    std::string GetSystemTranslations(std::string_view cultureCode, std::string_view key) const;

    /// Each of these translates at once, too.
    void AddLabelTextToTranslator(LabelText entry);
    void AddSystemTextToTranslator(std::string key, Ref<Label> text);
    void AddTooltipToTranslator(Ref<Views::TooltipEvents> tooltip);

    /// The name of the icon for a type of asset; empty for an unknown one.
    std::string GetSpriteType(std::string_view assetType) const { return _icons.IconOf(assetType); }

    Ref<Views::ContentHomeView> contentHomeView;
    Ref<Views::ContentViewPC> contentViewPC;
    Ref<Views::ContentViewMobile> contentViewMobile;
    Ref<SceneObject> ContentMain;
    int mainAssetID = -1;
    /// The model beside the main one, or the one that was added in augmented reality.
    int secondAssetID = -1;

private:
    struct SystemText {
        std::string key;
        Ref<Label> text;
    };

    void Translate(const LabelText& entry) const;
    void Translate(const SystemText& entry) const;
    void Translate(Views::TooltipEvents& tooltip) const;

    const LocalizationModel& _localization;
    const ContentModel& _content;
    const AssetItemResources& _icons;

    std::string _cultureCode;
    std::map<int, std::string> _cultureCodeOnLayer;
    std::vector<LabelText> _labelTexts;
    std::vector<SystemText> _systemTexts;
    std::vector<Ref<Views::TooltipEvents>> _tooltips;
};

} // namespace VRK::Models
