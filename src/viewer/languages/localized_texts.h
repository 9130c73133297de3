#pragma once

#include <map>

#include "content/server/records/common.h"
#include "platform/ui/text/label.h"

/// Texts that carry their own translations.
namespace VRK::Views {

/// Shows one of them when asked, in the text or the 3D label on its object.
class LocalizationTextView : public Component {
public:
    static constexpr char FallbackCultureCode[] = "en-US";

    /// `texts` is by culture code.
    void AddLocalization(int id, std::map<std::string, std::string> texts);
    /// With neither that culture nor the fallback, the text stays as it is.
    void SetLocalizedText(const std::string& cultureCode) const;

    /// The asset that the texts belong to.
    int ID = -1;

private:
    std::map<std::string, std::string> _localizedText;

    VRK_COMPONENT(LocalizationTextView, Component, ID)
};

/// Follows one event together with all of its kind, also while it is hidden.
class ContentLocalizedLabel : public Component {
public:
    /// Raise it with a culture code.
    static Event<std::string>& ChangeLanguageAction();

    void SetLocalNames(std::vector<Server::LocalName> names);
    /// A culture that the names lack leaves the text empty.
    void ChangeLanguage(const std::string& cultureCode) const;

private:
    /// The one on its own object unless it is set.
    Ref<Label> _textLabel;
    std::vector<Server::LocalName> _localNames;

    VRK_COMPONENT(ContentLocalizedLabel, Component, _textLabel)
};

} // namespace VRK::Views
