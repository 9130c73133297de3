/*
 * Converts between XML text and a tree of `XmlElement`, with a pugixml document as the step
 * between. `Convert` copies all strings out, so the result outlives that document. Comments and
 * processing instructions are not carried over, nor is the position of text among child elements.
 */
#include "platform/serial/xml.h"

#include <sstream>

#include <pugixml.hpp>

#include "platform/base/error.h"

namespace VRK {

namespace {

constexpr int MaxDepth = 100;

XmlElement Convert(const pugi::xml_node& node, int depth) {
    // Bounds the recursion. The root has depth 0, so 101 levels pass and the next one throws.
    if (depth > MaxDepth) throw Error("The XML is nested too deeply");

    XmlElement element{.name = node.name()};
    for (const auto& attribute : node.attributes()) element.attributes.emplace(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        // Pieces of text are joined: `<a>x<b/>y</a>` gives the text "xy" and one child.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) element.text += child.value();
    }
    return element;
}

void Append(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Text goes out before the children, and as plain escaped text even if it was read from a
    // CDATA section.
    if (!element.text.empty()) node.append_child(pugi::node_pcdata).set_value(element.text.c_str());
    for (const XmlElement& child : element.children) Append(child, node);
}

} // namespace

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) throw Error("Not valid XML at byte {}: {}", result.offset, result.description());
    return Convert(document.document_element(), 0);
}

std::string ToXml(const XmlElement& root) {
    pugi::xml_document document;
    Append(root, document);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace VRK
