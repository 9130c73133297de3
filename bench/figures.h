#pragma once

#include <string>
#include <vector>

namespace VRK::Bench {

/// One line of the table.
struct Figure {
    std::string work;
    std::string measured;
    std::string budget;
    bool holds = true;
};

class Table {
public:
    void Add(Figure figure);
    /// Aligned, with each figure beside its budget.
    std::string Text() const;
    bool AllHold() const;

private:
    std::vector<Figure> _figures;
};

/// In seconds, from an arbitrary start.
double Now();
/// What all the process's threads have used, in seconds.
double ProcessorTime();
/// From the start of the process to that of `main`, which is mostly loading libraries.
double SecondsBeforeMain();

/// How long frames took, in seconds.
class FrameTimes {
public:
    void Add(double seconds) { _times.push_back(seconds); }
    std::size_t Count() const { return _times.size(); }
    double Median() const { return Quantile(0.5); }
    /// What a frame costs when other programs on the machine leave it alone, as nearly as can be told.
    double LowerQuartile() const { return Quantile(0.25); }
    double Longest() const { return Quantile(1); }

private:
    double Quantile(double share) const;

    std::vector<double> _times;
};

std::string Milliseconds(double seconds);
std::string Megabytes(double bytes);

} // namespace VRK::Bench
