/*
 * Keeps the benchmarks' results and supplies their clocks. Table prints each figure as it comes in
 * and lays out all of them on request, once the widest entries are known. FrameTimes stores raw
 * times and sorts a copy for each quantile, so times can still be added afterwards.
 */
#include "figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace VRK::Bench {

void Table::Add(Figure figure) {
    fmt::print("{}: {}\n", figure.work, figure.measured); // Progress, for a run that takes a while.
    _figures.push_back(std::move(figure));
}

std::string Table::Text() const {
    // The lengths of the headings "Work" and "Measured", below which the columns must not shrink.
    std::size_t work = 4, measured = 8;
    for (const Figure& figure : _figures) {
        work = std::max(work, figure.work.size());
        measured = std::max(measured, figure.measured.size());
    }
    std::string text = fmt::format("{:{}}  {:{}}  {}\n", "Work", work, "Measured", measured, "Budget");
    for (const Figure& figure : _figures) {
        text += fmt::format("{:{}}  {:{}}  {}{}\n", figure.work, work, figure.measured, measured, figure.budget,
                            figure.holds ? "" : "  MISSED");
    }
    return text;
}

bool Table::AllHold() const {
    return std::ranges::all_of(_figures, &Figure::holds);
}

double Now() {
    // The steady clock is never set back, so a difference between two calls cannot be negative.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorTime() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

double SecondsBeforeMain() {
    // The 22nd field of /proc/self/stat is the start in clock ticks since boot; the command's name may hold blanks.
    std::ifstream stat("/proc/self/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // Searches from the end, as the name may itself hold a bracket. Skipping the bracket and the
    // blank leaves the 3rd field first; the loop reads fields 3 to 21, and the next is the 22nd.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;

    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double now = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) / 1e9;
    // Exact only to a tick: at 100 ticks a second, 12345 ticks are 123.45 seconds.
    return now - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double FrameTimes::Quantile(double share) const {
    // Without this, size() - 1 would wrap round for an empty list.
    if (_times.empty()) return 0;
    std::vector<double> sorted = _times;
    std::ranges::sort(sorted);
    // The nearest actual time, not a blend of two: for 120 times the lower quartile is 0.25 * 119
    // = 29.75, rounded to index 30.
    return sorted[static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)))];
}

std::string Milliseconds(double seconds) {
    return fmt::format("{:.1f} ms", seconds * 1000);
}

std::string Megabytes(double bytes) {
    return fmt::format("{:.1f} MB", bytes / (1 << 20));
}

} // namespace VRK::Bench
