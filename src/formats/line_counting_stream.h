#pragma once

#include <array>
#include <istream>
#include <streambuf>

// Reads another stream through a buffer of its own and knows which of its lines it stands on.
// A failed read of the other stream makes this one bad too.
class LineCountingStream : private std::streambuf, public std::istream {
public:
    explicit LineCountingStream(std::istream& source) : std::istream(this), source_(source) {}
    LineCountingStream(const LineCountingStream&) = delete;
    LineCountingStream& operator=(const LineCountingStream&) = delete;

    // The line, counted from 1, of the next byte to be taken.
    int currentLine();
    // The lines among the bytes taken so far and the one waiting: one for each line feed, and
    // one for bytes after the last line feed.
    int linesRead();

private:
    std::streambuf::int_type underflow() override;
    // Counts the line feeds among the bytes taken since the last count.
    void countTaken();

    std::istream& source_;
    std::array<char, 4096> buffer_{};
    const char* counted_ = buffer_.data(); // the bytes of the buffer before it are counted
    int takenLineFeeds_ = 0;
    bool anyTaken_ = false;
    char lastTaken_ = 0;
};
