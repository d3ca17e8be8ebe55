/*
 * Turns collected run values into a Markdown table, one row per figure. The printer takes the
 * medians and extremes from a figure's two sample sets, and the text helpers format them, relate
 * the program to the floor and judge the goal. Each statistic sorts a fresh copy, so the samples
 * keep the order they were added in. Both sets need at least one value: an empty one throws after
 * the heading has already been written.
 */
#include "figure_table.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {

std::vector<double> sorted(std::vector<double> values)
{
    if (values.empty())
        throw std::logic_error("a figure without samples");
    std::sort(values.begin(), values.end());
    return values;
}

std::string fixed(double value, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string withUnit(double value, const Figure& figure)
{
    const std::string number = fixed(value, figure.decimals);
    return figure.unit.empty() ? number : number + " " + figure.unit;
}

std::string ratioText(const Figure& figure)
{
    const double measured = figure.measured.median();
    const double floor = figure.floor.median();
    // A floor of zero allows no division, so a measured zero counts as equal and anything above it
    // gets a dash.
    if (floor <= 0)
        return measured <= 0 ? "= floor" : "-";
    std::string text = fixed(measured / floor, 2);
    if (figure.unit == "ms") {
        // For 3.5 ms against 2 ms the text is "1.75 (+1.500 ms)"; a negative difference brings its
        // own minus sign.
        const double difference = measured - floor;
        text += std::string(" (") + (difference < 0 ? "" : "+") + fixed(difference, 3) + " ms)";
    }
    return text;
}

std::string verdict(const Figure& figure)
{
    if (!figure.meetsGoal)
        return "";
    return figure.meetsGoal(figure.measured.median(), figure.floor.median()) ? "met" : "**missed**";
}

} // namespace

double Samples::median() const
{
    const std::vector<double> values = sorted(values_);
    const std::size_t middle = values.size() / 2;
    // Four values average those at indexes 1 and 2; five take index 2 alone.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Samples::min() const
{
    return sorted(values_).front();
}

double Samples::max() const
{
    return sorted(values_).back();
}

void printFigureTable(std::ostream& out, const std::vector<Figure>& figures)
{
    out << "| Figure | Median | Min - max | Runs | Floor | Ratio to floor | Goal | |\n";
    out << "|---|---:|---:|---:|---:|---:|---|---|\n";
    for (const Figure& figure : figures) {
        out << "| " << figure.name << " | " << withUnit(figure.measured.median(), figure) << " | "
            << fixed(figure.measured.min(), figure.decimals) << " - " << fixed(figure.measured.max(), figure.decimals)
            << " | " << figure.measured.count() << " | " << withUnit(figure.floor.median(), figure) << " | "
            << ratioText(figure) << " | " << figure.goal << " | " << verdict(figure) << " |\n";
    }
}
