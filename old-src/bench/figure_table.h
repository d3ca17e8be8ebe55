#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The values one figure took over the runs.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    bool empty() const { return values_.empty(); }
    std::size_t count() const { return values_.size(); }
    double median() const;
    double min() const;
    double max() const;

private:
    std::vector<double> values_;
};

// One row of the performance table: the program's figure beside the same figure for the floor
// (a raw pseudo-terminal echo) and the goal it is held to.
struct Figure {
    std::string name;
    std::string unit; // "ms", "B", "MB", "" for a count
    int decimals = 0;
    Samples measured;
    Samples floor;
    std::string goal;
    // Given the program's median and the floor's median; empty when the figure has no goal.
    std::function<bool(double median, double floorMedian)> meetsGoal;
};

// A Markdown table: median, min - max, floor, ratio to the floor, goal, whether it is met.
void printFigureTable(std::ostream& out, const std::vector<Figure>& figures);
