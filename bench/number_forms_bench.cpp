#include "console/number_reading.h"
#include "console/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

// Amounts as a user types them: whole, cents, tiny, large, negative, and one past the picture.
constexpr std::array Amounts = {0.0, 7.0, 12.5, 0.01, 1234.56, 99999.99, 999999.994, -250.75, 1.0e7};
constexpr std::array ItemNumbers = {1.0F, 6.0F, 47.0F, 7.0F, 15.0F};
constexpr std::array<std::string_view, 6> TypedTexts = {"0", "1234.56", "  99999.99", "-250.75",
                                                        "1.5D+03", "123456789012345678901"};

void numberTextOfAmount(benchmark::State& state)
{
    for (auto _ : state) {
        for (double amount : Amounts)
            benchmark::DoNotOptimize(numberText(amount));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Amounts.size()));
}
BENCHMARK(numberTextOfAmount);

void numberTextOfItemNumber(benchmark::State& state)
{
    for (auto _ : state) {
        for (float number : ItemNumbers)
            benchmark::DoNotOptimize(numberText(number));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ItemNumbers.size()));
}
BENCHMARK(numberTextOfItemNumber);

void pictureTextOfAmount(benchmark::State& state)
{
    const auto picture = static_cast<Picture>(state.range(0));
    for (auto _ : state) {
        for (double amount : Amounts)
            benchmark::DoNotOptimize(pictureText(picture, amount));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Amounts.size()));
}
BENCHMARK(pictureTextOfAmount)
    ->ArgName("picture")
    ->Arg(static_cast<int>(Picture::Amount))
    ->Arg(static_cast<int>(Picture::DollarAmount));

void numericValueOfTypedText(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : TypedTexts)
            benchmark::DoNotOptimize(numericValue(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(TypedTexts.size()));
}
BENCHMARK(numericValueOfTypedText);

} // namespace
