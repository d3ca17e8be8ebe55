/*
 * Times writing the report of a filled workspace through a channel into a string, and gives the
 * throughput from its length.
 */
#include "bench_statistics.h"
#include "files/file_channel.h"
#include "files/memory_sink.h"
#include "filled_workspace.h"
#include "formats/report_writer.h"

#include <memory>
#include <string>

namespace {

void writeReportToMemory(benchmark::State& state)
{
    const Workspace workspace = filledWorkspace();
    std::size_t size = 0;
    for (auto _ : state) {
        // Declared before the channel because the sink keeps a reference to it and must not
        // outlive it.
        std::string bytes;
        FileChannel channel;
        channel.openForWriting(std::make_unique<MemorySink>(bytes));
        writeReport(channel, workspace);
        channel.close();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(writeReportToMemory)->Unit(benchmark::kMicrosecond)->Apply(withMinAndMax);

} // namespace
