#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace VRK {

/// An element of an XML document: its attributes, the elements in it, and the text that stands directly in it.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    /// The text that stands directly in it, as it is written.
    std::string text;
    std::vector<XmlElement> children;
};

/// The root element. Throws when the text is not well formed.
XmlElement ParseXml(std::string_view text);
std::string ToXml(const XmlElement& root);

} // namespace VRK
