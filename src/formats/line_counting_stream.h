#pragma once

#include <istream>
#include <streambuf>

// Reads another stream byte by byte and knows which of its lines it stands on. A failed read of
// the other stream makes this one bad too.
class LineCountingStream : private std::streambuf, public std::istream {
public:
    explicit LineCountingStream(std::istream& source) : std::istream(this), source_(source) {}
    LineCountingStream(const LineCountingStream&) = delete;
    LineCountingStream& operator=(const LineCountingStream&) = delete;

    // The line, counted from 1, of the next byte to be taken.
    int currentLine() const;
    // The lines among the bytes read so far: one for each line feed, and one for bytes after the
    // last line feed.
    int linesRead() const { return lineFeeds_ + (lineOpen_ ? 1 : 0); }

private:
    std::streambuf::int_type underflow() override;

    std::istream& source_;
    char byte_ = 0;
    int lineFeeds_ = 0; // among the bytes read from the source, the one waiting included
    bool lineOpen_ = false;
};
