#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

namespace VRK {

/// A failure with a reason that a person can read: `throw Error("No child \"{}\"", path);`
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The reason of any exception.
std::string MessageOf(const std::exception_ptr& exception);

/// The name of a class without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

} // namespace VRK
