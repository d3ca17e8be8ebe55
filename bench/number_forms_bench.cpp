/*
 * Times the conversions between numbers and their text, one conversion an iteration. Each
 * benchmark draws its inputs from a Cycle over a fixed array, so that its figure covers several
 * shapes of number or text instead of one.
 */
#include "bench_statistics.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"

#include <array>
#include <string_view>

namespace {

// Amounts as a user types them: whole, cents, tiny, large, negative, and one past the picture.
constexpr std::array Amounts = {0.0, 7.0, 12.5, 0.01, 1234.56, 99999.99, 999999.994, -250.75, 1.0e7};
// These are floats where the amounts are doubles, so numberText is timed with both argument types.
constexpr std::array ItemNumbers = {1.0F, 6.0F, 47.0F, 7.0F, 15.0F};
// The element type is spelled out because deduction from the literals would give plain character
// pointers.
constexpr std::array<std::string_view, 6> TypedTexts = {"0",       "1234.56", "  99999.99",
                                                        "-250.75", "1.5D+03", "123456789012345678901"};

void numberTextOfAmount(benchmark::State& state)
{
    Cycle amounts(Amounts);
    for (auto _ : state)
        benchmark::DoNotOptimize(numberText(amounts.next()));
}
BENCHMARK(numberTextOfAmount)->Apply(withMinAndMax);

void numberTextOfItemNumber(benchmark::State& state)
{
    Cycle numbers(ItemNumbers);
    for (auto _ : state)
        benchmark::DoNotOptimize(numberText(numbers.next()));
}
BENCHMARK(numberTextOfItemNumber)->Apply(withMinAndMax);

void pictureTextOfAmount(benchmark::State& state, Picture picture)
{
    Cycle amounts(Amounts);
    for (auto _ : state)
        benchmark::DoNotOptimize(pictureText(picture, amounts.next()));
}
// The second argument only names the variant in the results; the third is passed on as the
// picture.
BENCHMARK_CAPTURE(pictureTextOfAmount, Amount, Picture::Amount)->Apply(withMinAndMax);
BENCHMARK_CAPTURE(pictureTextOfAmount, DollarAmount, Picture::DollarAmount)->Apply(withMinAndMax);

void numericValueOfTypedText(benchmark::State& state)
{
    Cycle texts(TypedTexts);
    for (auto _ : state)
        benchmark::DoNotOptimize(numericValue(texts.next()));
}
BENCHMARK(numericValueOfTypedText)->Apply(withMinAndMax);

} // namespace
