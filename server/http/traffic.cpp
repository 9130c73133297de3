/*
 * Logs requests, hands out faults and makes threads wait, all under one mutex. Admit gives a
 * request its fault together with the current round. Delay and Stall sleep until ClearFaults moves
 * the round on, and ClearFaults then sleeps until each stalled request has been matched by a call
 * of Carried.
 */
#include "server/http/traffic.h"

#include <algorithm>

namespace VRK::Serving {

std::vector<Request> Traffic::Requests(std::string_view route) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Request> requests;
    std::ranges::copy_if(_log, std::back_inserter(requests),
                         [&](const Request& request) { return Contains(request.target, route); });
    return requests;
}

void Traffic::ClearRequests() {
    const std::scoped_lock lock(_mutex);
    _log.clear();
}

void Traffic::SetFault(std::string route, Fault fault) {
    const std::scoped_lock lock(_mutex);
    // The newest goes to the front, since Admit takes the first that fits.
    _faults.emplace(_faults.begin(), std::move(route), std::move(fault));
}

void Traffic::ClearFaults() {
    std::unique_lock lock(_mutex);
    _faults.clear();
    // A request admitted in round 3 that starts to wait only after this sees round 4 and returns
    // at once, even if new faults have been set.
    ++_round;
    _cleared.notify_all();
    // Waiting releases the mutex, which Stall needs to wake and Carried to count down.
    _carried.wait(lock, [&] { return _stalled == 0; });
}

Traffic::Verdict Traffic::Admit(const Request& request) {
    const std::scoped_lock lock(_mutex);
    if (_keepsLog) _log.push_back(request);

    const auto match =
        std::ranges::find_if(_faults, [&](const auto& set) { return Contains(request.target, set.first); });
    if (match == _faults.end()) return {};

    // The fault is copied before the erase, which invalidates the iterator.
    const Verdict verdict{match->second, _round};
    if (verdict.fault->isOnce) _faults.erase(match);
    return verdict;
}

void Traffic::Delay(const Verdict& verdict, std::chrono::milliseconds time) {
    std::unique_lock lock(_mutex);
    _cleared.wait_for(lock, time, [&] { return _round != verdict.round; });
}

void Traffic::Stall(const Verdict& verdict) {
    std::unique_lock lock(_mutex);
    ++_stalled;
    _cleared.wait(lock, [&] { return _round != verdict.round; });
}

void Traffic::Carried() {
    const std::scoped_lock lock(_mutex);
    --_stalled;
    _carried.notify_all();
}

} // namespace VRK::Serving
