#pragma once

#include "files/output_sink.h"

#include <string>
#include <string_view>

// A file held in memory: what is written becomes the target string's content only on commit,
// as a file on disk takes its place only once closed. Its lines end as the program's files' do,
// or as given.
class MemorySink : public OutputSink {
public:
    explicit MemorySink(std::string& committed, std::string_view lineEnd = "\r\n")
        : committed_(committed), lineEnd_(lineEnd)
    {
    }
    void write(std::string_view bytes) override { written_ += bytes; }
    void commit() override { committed_ = written_; }
    std::string_view lineEnd() const override { return lineEnd_; }

private:
    std::string& committed_;
    std::string_view lineEnd_;
    std::string written_;
};
