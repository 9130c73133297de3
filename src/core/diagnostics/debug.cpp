/*
 * Builds a log line in stages: the titled call joins title and message, the call with an origin
 * puts the class in front, and the plain call writes the result.
 */
#include "core/diagnostics/debug.h"

#include "platform/base/strings.h"
#include "platform/base/type_name.h"

namespace VRK::Module::Debug {

namespace {

std::string Tinted(std::string_view text, const Tint& color) {
    if (!color) return std::string(text);
    // Keeps at most seven characters of the hex text, room for # and six digits, so alpha digits
    // after them are cut.
    return fmt::format("<color={:.7}>{}</color>", color->ToHex(), text);
}

std::string ClassPart(Origin origin, const Tint& color) {
    // The prefix goes first, or it would end up as "VRK.": VRK::Services::FileManager becomes
    // [Services.FileManager].
    const std::string name = ReplaceAll(ReplaceAll(QualifiedTypeName(origin.type), "VRK::", ""), "::", ".");
    return Tinted("[" + name + "]", color) + ": ";
}

} // namespace

void Channel::operator()(std::string_view message) const {
    if (IsEnabled) Log::Write(level, std::string(message));
}

void Channel::operator()(Origin origin, std::string_view message, Tint classColor, Tint messageColor) const {
    // Returns before any text is formatted, so a silent build doesn't pay for it.
    if (!IsEnabled) return;
    (*this)(ClassPart(origin, classColor ? classColor : usualClassColor) + Tinted(message, messageColor));
}

void Channel::operator()(Origin origin, std::string_view title, std::string_view message, Tint classColor,
                         Tint titleColor, Tint messageColor) const {
    if (!IsEnabled) return;
    (*this)(origin, Tinted(title, titleColor) + " -> " + Tinted(message, messageColor), classColor);
}

} // namespace VRK::Module::Debug
