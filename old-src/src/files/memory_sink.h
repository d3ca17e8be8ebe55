#pragma once

#include "files/output_sink.h"

#include <string>
#include <string_view>

// A file held in memory: what is written becomes the target string's content only on commit,
// as a file on disk takes its place only once closed.
class MemorySink : public OutputSink {
public:
    explicit MemorySink(std::string& committed) : committed_(committed) {}
    void write(std::string_view bytes) override { written_ += bytes; }
    void commit() override { committed_ = written_; }

private:
    std::string& committed_;
    std::string written_;
};
