#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace VRK {

/// An element of an XML document. Our tables keep their content in attributes, so text nodes are not kept.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
};

/// The root element. Throws when the text is not well formed.
XmlElement ParseXml(std::string_view text);
std::string ToXml(const XmlElement& root);

} // namespace VRK
