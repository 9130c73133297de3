/*
 * Passes each entry to the console and then to the registered sinks, under the one mutex that also
 * guards the sink list. `Report` and `Exception` are `Write` at a fixed level.
 */
#include "platform/base/log.h"

#include <array>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/base/error.h"

namespace VRK::Log {

namespace {

struct Outputs {
    Outputs() { console.set_pattern("%T.%e %^%l%$: %v"); }

    std::mutex mutex;
    std::vector<const Sink*> sinks;
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

Outputs& GetOutputs() {
    // Built on first use, so a sink with static storage can register during start-up, and is
    // destroyed after that sink.
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    using namespace spdlog::level;
    // Indexed by `Level` in its declared order: `Report` is 4 and gives `err`, `Exception` is 5
    // and gives `critical`.
    return std::array{debug, info, warn, err, err, critical}[static_cast<std::size_t>(level)];
}

} // namespace

void Write(Level level, std::string message) {
    const Entry entry{level, std::move(message)};
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock(outputs.mutex);
    // Passed as a string view, the message is logged as it stands, and braces in it are not taken
    // for a format.
    outputs.console.log(ConsoleLevel(level), spdlog::string_view_t(entry.message));
    for (const Sink* sink : outputs.sinks) sink->_receive(entry);
}

void Report(std::string message) {
    Write(Level::Report, std::move(message));
}

void Exception(const std::exception_ptr& exception) {
    Write(Level::Exception, MessageOf(exception));
}

Sink::Sink(std::function<void(const Entry&)> receive) : _receive(std::move(receive)) {
    const std::scoped_lock lock(GetOutputs().mutex);
    GetOutputs().sinks.push_back(this);
}

Sink::~Sink() {
    // Waits for a `Write` in progress, so `_receive` is not destroyed while it runs.
    const std::scoped_lock lock(GetOutputs().mutex);
    std::erase(GetOutputs().sinks, this);
}

} // namespace VRK::Log
