#pragma once

#include "console/output_sink.h"
#include "workspace/workspace.h"

#include <string>
#include <string_view>

// A workspace with every stored slot in use: the longest texts the worksheets take and amounts
// with all eight digits, so that files and reports are as long as they get.
Workspace filledWorkspace();

// Keeps the bytes in memory, so that a benchmark times the formatting and not the disk.
class MemorySink : public OutputSink {
public:
    explicit MemorySink(std::string& bytes) : bytes_(bytes) {}
    void write(std::string_view bytes) override { bytes_.append(bytes); }
    void commit() override {}

private:
    std::string& bytes_;
};
