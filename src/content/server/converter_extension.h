#pragma once

#include "content/server/records/asset_detail.h"

namespace VRK::ConverterExtension {

/// A label's names without its addresses, for the look-ups by culture that take plain names.
inline std::vector<Server::LocalName> ConvertToLocalName(const std::vector<Server::LabelLocalName>& input) {
    std::vector<Server::LocalName> names;
    for (const Server::LabelLocalName& label : input) names.push_back({.Culture = label.Culture, .Name = label.Name});
    return names;
}

} // namespace VRK::ConverterExtension
