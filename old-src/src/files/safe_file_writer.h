#pragma once

#include "files/output_sink.h"

#include <string>

// Writes a file so that it is never left half-written in place of a good one: the bytes go to a
// temporary file in the same directory, which is flushed, synced and renamed over the name on
// commit. Destroyed uncommitted, or failing, it removes the temporary and leaves any earlier file
// exactly as it was.
class SafeFileWriter : public OutputSink {
public:
    explicit SafeFileWriter(std::string name);
    ~SafeFileWriter() override;
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    void write(std::string_view bytes) override;
    void commit() override;

private:
    void discardTemporary();

    std::string name_;
    std::string temporaryName_;
    int descriptor_ = -1;
    unsigned mode_ = 0;
};
