#pragma once

#include <algorithm>

#include "content/localization/localization_model.h"
#include "content/server/records/catalogue.h"

namespace VRK::Models {

inline const std::vector<Server::LocalName>& LocalNamesOf(const Server::Grade& grade) {
    return grade.GradeLocal;
}
inline const std::vector<Server::LocalName>& LocalNamesOf(const Server::Subject& subject) {
    return subject.SubjectLocal;
}
inline const std::vector<Server::LocalName>& LocalNamesOf(const Server::Topic& topic) {
    return topic.TopicLocal;
}
inline const std::vector<Server::LocalName>& LocalNamesOf(const Server::Subtopic& subtopic) {
    return subtopic.SubtopicLocal;
}

/// A grade, subject, topic or subtopic as the screens name it: in the current language, else in the fallback
/// language, else by the server's plain name, as an asset is named. The plain name stays the key for sorting and for
/// the names of scene objects.
template <class Record>
std::string CategoryName(const LocalizationModel& localization, const Record& record) {
    const auto& names = LocalNamesOf(record);
    for (const std::string& culture : {localization.CurrentLanguageCultureCode(), localization.FallbackCultureCode}) {
        const auto found = std::ranges::find(names, culture, &Server::LocalName::Culture);
        if (found != names.end() && !found->Name.empty()) return found->Name;
    }
    return record.name;
}

} // namespace VRK::Models
