#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// With repetitions, the fastest and the slowest run are reported beside the median.
inline void withMinAndMax(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ComputeStatistics("min", [](const std::vector<double>& values) {
        return *std::min_element(values.begin(), values.end());
    });
    benchmark->ComputeStatistics("max", [](const std::vector<double>& values) {
        return *std::max_element(values.begin(), values.end());
    });
}

// The values of a table in turn, one for each iteration.
template <typename Table>
class Cycle {
public:
    explicit Cycle(const Table& table) : table_(table) {}
    const auto& next()
    {
        const auto& value = table_[index_];
        index_ = index_ + 1 == std::size(table_) ? 0 : index_ + 1;
        return value;
    }

private:
    const Table& table_;
    std::size_t index_ = 0;
};
