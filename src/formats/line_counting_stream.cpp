/*
 * Hands on another stream's bytes in blocks and counts line feeds only as far as the read pointer
 * has moved, catching up at each query and each refill.
 */
#include "formats/line_counting_stream.h"

#include <algorithm>

void LineCountingStream::countTaken()
{
    const char* taken = gptr();
    if (taken == nullptr || taken <= counted_)
        return;
    takenLineFeeds_ += static_cast<int>(std::count(counted_, taken, '\n'));
    lastTaken_ = taken[-1];
    anyTaken_ = true;
    counted_ = taken;
}

int LineCountingStream::currentLine()
{
    countTaken();
    return takenLineFeeds_ + 1;
}

int LineCountingStream::linesRead()
{
    countTaken();
    // With "a\n" taken and b waiting, one line feed plus the begun line gives 2.
    const bool waiting = gptr() != nullptr && gptr() < egptr();
    const bool anyRead = anyTaken_ || waiting;
    const char last = waiting ? *gptr() : lastTaken_;
    const int lineFeeds = takenLineFeeds_ + (waiting && last == '\n' ? 1 : 0);
    return lineFeeds + (anyRead && last != '\n' ? 1 : 0);
}

std::streambuf::int_type LineCountingStream::underflow()
{
    using Traits = std::streambuf::traits_type;
    // Has to come before sgetn, which overwrites bytes that may not be counted yet.
    countTaken();
    std::streambuf* source = source_.rdbuf();
    const std::streamsize got =
        source != nullptr ? source->sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size())) : 0;
    if (got <= 0) {
        if (source_.bad())
            setstate(std::ios_base::badbit);
        return Traits::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    counted_ = buffer_.data();
    return Traits::to_int_type(buffer_[0]);
}
