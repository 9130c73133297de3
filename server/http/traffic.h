#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "server/http/fault.h"
#include "server/http/messages.h"

namespace VRK::Serving {

/// What tests see of the requests, and do to them. A `route` is any piece of a path and query; "" is every request.
/// Safe on any thread.
class Traffic {
public:
    /// What becomes of one request.
    struct Verdict {
        std::optional<Fault> fault;
        int round = 0; ///< How often the faults had been cleared when it came.
    };

    explicit Traffic(bool keepsLog) : _keepsLog(keepsLog) {}

    std::vector<Request> Requests(std::string_view route) const;
    void ClearRequests();
    /// Where several faults fit a request, the newest holds.
    void SetFault(std::string route, Fault fault);
    /// Lets the stalled requests go, and returns once they have been carried out.
    void ClearFaults();

    Verdict Admit(const Request& request);
    /// Returns early when the faults are cleared.
    void Delay(const Verdict& verdict, std::chrono::milliseconds time);
    /// Holds a stalled request until the faults are cleared. `Carried` follows once it has been carried out.
    void Stall(const Verdict& verdict);
    void Carried();

private:
    const bool _keepsLog;
    mutable std::mutex _mutex;
    std::condition_variable _cleared;
    std::vector<Request> _log;
    std::vector<std::pair<std::string, Fault>> _faults;
    int _round = 0;
    std::condition_variable _carried;
    int _stalled = 0;
};

} // namespace VRK::Serving
