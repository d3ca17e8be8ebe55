#pragma once

#include <string>
#include <string_view>

// Where the bytes of a file opened for writing go. Nothing is final until commit(); a sink
// destroyed without commit() leaves the world as it was before it was opened, as far as it can.
class OutputSink {
public:
    OutputSink() = default;
    virtual ~OutputSink() = default;
    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;
    virtual void write(std::string_view bytes) = 0;
    virtual void commit() = 0;
    // A printer ends a line by itself right after its 80th character.
    virtual bool endsLongLines() const { return false; }
    // What ends a line of the channel's text: carriage return and line feed, as the program's
    // files have them, or a plain text's line feed.
    virtual std::string_view lineEnd() const { return "\r\n"; }
    // What the destination said of the job once committed (the print spooler's request id);
    // empty for a file.
    virtual std::string receipt() const { return {}; }
};
