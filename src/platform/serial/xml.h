#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace VRK {

/// An element of an XML document. Most of our tables keep their content in attributes; where one keeps a text inside
/// an element, `text` holds the element's text nodes and sections of character data, one after the other.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
    std::string text;
};

/// The root element. Throws when the text is not well formed.
XmlElement ParseXml(std::string_view text);
std::string ToXml(const XmlElement& root);

} // namespace VRK
