#include "bench_statistics.h"
#include "screen/console.h"
#include "screen/scripted_keyboard.h"

#include <optional>
#include <string>

namespace {

class UnseenDisplay : public Display {
public:
    void present(const Screen&) override {}
    void beep() override {}
    void useNormalColours(int, int) override {}
    void useTerminalColours(std::optional<int>) override {}
};

// A line pasted at a file-name prompt on the bottom row, far longer than the row shows: the time
// grows with the characters typed, not with their square.
void readLineOfPastedCharacters(benchmark::State& state)
{
    const auto characters = static_cast<std::size_t>(state.range(0));
    const std::string pasted = std::string(characters, 'w') + "\r";
    for (auto _ : state) {
        state.PauseTiming();
        UnseenDisplay display;
        ScriptedKeyboard keyboard;
        keyboard.type(pasted);
        Console console(display, keyboard);
        console.placeCursor(24, 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(console.readLine("Enter the name of the file you are about to SAVE. "));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(readLineOfPastedCharacters)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
