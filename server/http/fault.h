#pragma once

#include <string>

namespace VRK {

/// A way for the local server to misbehave, so that a test can see what the client does.
struct Fault {
    enum class Kind { Answer, Stall, Drop, Throttle };

    /// An error page. The request is not carried out.
    static Fault Fail(int status = 500) { return {Kind::Answer, status, "Something went wrong"}; }
    /// A success with this body. The request is not carried out.
    static Fault Answer(std::string body) { return {Kind::Answer, 200, std::move(body)}; }
    static Fault Garbage() { return Answer("<\xFF{not what was asked for"); }
    /// Holds the request until the faults are cleared, and then answers it.
    static Fault Stall() { return {Kind::Stall}; }
    /// Closes the connection halfway through the body.
    static Fault Drop() { return {Kind::Drop}; }
    /// In real time. Clearing the faults lets the rest of the body through at once.
    static Fault Throttle(int bytesPerSecond) { return {.kind = Kind::Throttle, .bytesPerSecond = bytesPerSecond}; }

    /// The same fault for the next request only.
    Fault Once() const {
        Fault fault = *this;
        fault.isOnce = true;
        return fault;
    }

    Kind kind = Kind::Answer;
    int status = 200;
    std::string body;
    int bytesPerSecond = 0;
    bool isOnce = false;
};

} // namespace VRK
