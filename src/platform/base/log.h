#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

/// The program's log: standard error, and whatever sinks exist. Safe on any thread.
namespace VRK::Log {

/// A `Report` is a failure that the application has handled and, where the user needs to know, told them of; an
/// `Exception` is one that nobody handled. The crash reporter collects both.
enum class Level { Debug, Info, Warning, Error, Report, Exception };

struct Entry {
    Level level;
    std::string message;
};

void Write(Level level, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs a failure that the application has handled.
void Report(std::string message);

/// Logs an exception that nobody handled.
void Exception(const std::exception_ptr& exception);

/// Receives every entry for as long as it exists, on the thread that logs it, one at a time. It must not log.
class Sink {
public:
    explicit Sink(std::function<void(const Entry&)> receive);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink();

private:
    friend void Write(Level level, std::string message);

    std::function<void(const Entry&)> _receive;
};

} // namespace VRK::Log

namespace VRK {

/// Runs a callback so that an exception ends only that callback, and is logged. False when one did.
template <class F>
bool Guarded(F&& callback) {
    try {
        std::forward<F>(callback)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace VRK
