#pragma once

#include <string>
#include <typeinfo>

namespace VRK {

/// The name of a class with all its namespaces, as it is written in code.
std::string QualifiedTypeName(const std::type_info& type);

} // namespace VRK
