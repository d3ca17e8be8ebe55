#include "formats/line_counting_stream.h"

int LineCountingStream::currentLine() const
{
    const bool lineFeedWaiting = gptr() < egptr() && *gptr() == '\n';
    return lineFeeds_ - (lineFeedWaiting ? 1 : 0) + 1;
}

std::streambuf::int_type LineCountingStream::underflow()
{
    using Traits = std::streambuf::traits_type;
    std::streambuf* source = source_.rdbuf();
    const Traits::int_type next = source != nullptr ? source->sbumpc() : Traits::eof();
    if (Traits::eq_int_type(next, Traits::eof())) {
        if (source_.bad())
            setstate(std::ios_base::badbit);
        return Traits::eof();
    }
    byte_ = Traits::to_char_type(next);
    if (byte_ == '\n')
        ++lineFeeds_;
    lineOpen_ = byte_ != '\n';
    setg(&byte_, &byte_, &byte_ + 1);
    return next;
}
