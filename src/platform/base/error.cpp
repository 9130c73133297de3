/*
 * Turns exceptions and type information into text for messages.
 */
#include "platform/base/error.h"

#include <boost/core/demangle.hpp>

#include "platform/base/type_name.h"

namespace VRK {

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::string QualifiedTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

// Cuts one qualifier at a time, back to the nearest "<", comma or space, so that template
// arguments are shortened too. A qualifier ending in ")" is cut from its "(", because "(anonymous
// namespace)" has a space inside: "VRK::(anonymous namespace)::Foo" becomes "(anonymous
// namespace)::Foo", then "Foo".
std::string TypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    for (auto scope = name.find("::"); scope != std::string::npos; scope = name.find("::")) {
        const auto before = name.find_last_of(name[scope - 1] == ')' ? "(" : "<, ", scope);
        const auto start = before == std::string::npos ? 0 : before + (name[before] == '(' ? 0 : 1);
        name.erase(start, scope + 2 - start);
    }
    return name;
}

} // namespace VRK
