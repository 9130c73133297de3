#pragma once

#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/signin/user_login_model.h"

namespace VRK::Models {

/// What a description window describes.
struct DescriptionSubject {
    std::string AssetId;
    /// The asset id, "_" and the label's id; empty for a description of the asset itself.
    std::string LabelId;
    /// The catalogue's full description of an asset, as against the one for pupils that the viewer shows.
    bool IncludeTeacherAudioFile = false;
    /// Whether it belongs to the second of two compared models.
    bool IsMultiViewSecond = false;
};

/// Finds the title, the text and the recording of a description in any culture.
class DescriptionSources {
public:
    /// Each is empty when there is none.
    struct Source {
        std::string title;
        std::string descriptionUrl;
        std::string audioFileUrl;
    };

    DescriptionSources(ContentModel& content, LocalizationModel& localization, UserLoginModel& login)
        : _content(content), _localization(localization), _login(login) {}

    Source Find(const DescriptionSubject& subject, const std::string& cultureCode) const;

private:
    const ContentModel& _content;
    const LocalizationModel& _localization;
    const UserLoginModel& _login;
};

} // namespace VRK::Models
