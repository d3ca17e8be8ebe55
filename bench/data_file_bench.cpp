/*
 * Times turning a filled workspace into data file text and reading it back, first in memory alone
 * and then through real files. The input of each benchmark is prepared before its timed loop, so
 * that building the workspace is not counted. The memory pair also reports throughput from the
 * length of the text. The disk pair works in a scratch directory that lives as long as the
 * benchmark function does.
 */
#include "bench_statistics.h"
#include "files/file_channel.h"
#include "files/safe_file_writer.h"
#include "filled_workspace.h"
#include "formats/data_file.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

namespace {

// A fresh directory for the files of one benchmark, removed with it.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "tallorandivex-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = pattern;
    }
    ~ScratchDirectory()
    {
        // With an error code, a failed removal is dropped instead of being thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same directory a second time, while the other object still uses it.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void writeDataFileToMemory(benchmark::State& state)
{
    const Workspace workspace = filledWorkspace();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = dataFileText(workspace);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    // The length of the last text stands for all iterations, since each formats the same
    // workspace.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(writeDataFileToMemory)->Unit(benchmark::kMicrosecond)->Apply(withMinAndMax);

void readDataFileFromMemory(benchmark::State& state)
{
    const std::string bytes = dataFileText(filledWorkspace());
    for (auto _ : state) {
        // Reading uses up the stream, so each iteration starts with a new one and an empty
        // workspace.
        std::istringstream in(bytes);
        Workspace workspace;
        benchmark::DoNotOptimize(readDataFile(in, workspace));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(readDataFileFromMemory)->Unit(benchmark::kMicrosecond)->Apply(withMinAndMax);

// The whole save as the program does it: temporary file, write, fsync, rename.
void saveDataFileToDisk(benchmark::State& state)
{
    const ScratchDirectory directory;
    const std::string name = directory.file("ACCOUNT.DAT");
    const Workspace workspace = filledWorkspace();
    for (auto _ : state) {
        // The name stays the same, so from the second iteration on the save replaces an existing
        // file.
        FileChannel channel;
        channel.openForWriting(std::make_unique<SafeFileWriter>(name));
        writeDataFile(channel, workspace);
        channel.close();
    }
}
BENCHMARK(saveDataFileToDisk)->Unit(benchmark::kMicrosecond)->Apply(withMinAndMax);

void loadDataFileFromDisk(benchmark::State& state)
{
    const ScratchDirectory directory;
    const std::string name = directory.file("ACCOUNT.DAT");
    {
        // The file is written once, untimed, and its channel is closed before the first load.
        FileChannel channel;
        channel.openForWriting(std::make_unique<SafeFileWriter>(name));
        writeDataFile(channel, filledWorkspace());
        channel.close();
    }
    for (auto _ : state) {
        FileChannel channel;
        Workspace workspace;
        benchmark::DoNotOptimize(
            readDataFile(channel.openForReading(FileName::fromSystem(name, NameSpelling::Bytes)), workspace));
        channel.close();
    }
}
BENCHMARK(loadDataFileFromDisk)->Unit(benchmark::kMicrosecond)->Apply(withMinAndMax);

} // namespace
