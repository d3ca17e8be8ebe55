/*
 * Guards one reader or one writer behind a common interface and tracks the output column for
 * layout. Opening picks the stream or sink, writes collect in pending_, and close() passes the
 * rest to the sink and commits it. A caller whose write fails must still close or abandon the
 * channel, since each open refuses while something is held.
 */
#include "files/file_channel.h"

#include "failure/failure.h"
#include "files/os_failure.h"
#include "files/printer.h"
#include "files/safe_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr int PrinterLineWidth = 80;

// stat() reports a missing directory on the way to the file like a missing file; only a file
// missing from a directory that exists is FileNotFound.
Failure readingFailure(const std::string& name, int error)
{
    // For "accounts/march" the directory is "accounts"; a name without a slash skips this check,
    // as does any error other than ENOENT.
    const auto slash = name.find_last_of('/');
    if (error == ENOENT && slash != std::string::npos) {
        const std::string directory = slash == 0 ? "/" : name.substr(0, slash);
        struct stat status{};
        if (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return Failure(FailureKind::PathNotFound, "Path not found");
    }
    return failureFromErrno(error);
}

} // namespace

void FileChannel::requireClosed() const
{
    if (isOpen())
        throw Failure(FailureKind::FileAlreadyOpen, "File already open");
}

std::istream& FileChannel::openForReading(const std::string& name)
{
    requireClosed();
    if (name.empty())
        throw Failure(FailureKind::BadFileName, "Bad file name");
    // Checked before opening because an ifstream can open a directory on some systems and would
    // then fail only on reading.
    struct stat status{};
    if (::stat(name.c_str(), &status) != 0)
        throw readingFailure(name, errno);
    if (!S_ISREG(status.st_mode))
        throw Failure(FailureKind::BadFileName, "Bad file name");
    // Drops end-of-file and failure flags left by the previous file.
    reader_.clear();
    reader_.open(name, std::ios::binary);
    // The stream library need not set errno, so zero is replaced by EIO, which maps to the general
    // device error.
    if (!reader_.is_open())
        throw failureFromErrno(errno == 0 ? EIO : errno);
    return reader_;
}

void FileChannel::openForWriting(const std::string& name)
{
    // Refuses before a sink is built; otherwise a print job or temporary file would be started
    // just to be thrown away.
    requireClosed();
    if (name == PrinterDevice)
        openForWriting(openPrinter());
    else
        openForWriting(std::make_unique<SafeFileWriter>(name));
}

void FileChannel::openForWriting(std::unique_ptr<OutputSink> sink)
{
    requireClosed();
    writer_ = std::move(sink);
    pending_.clear();
    column_ = 1;
}

std::istream& FileChannel::input()
{
    if (!reader_.is_open())
        throw Failure(FailureKind::General, "Bad file mode");
    return reader_;
}

// Counts bytes, not characters, and either CR or LF returns the column to 1. Needs a writer, which
// write() has checked.
void FileChannel::writeByte(char byte)
{
    pending_ += byte;
    if (byte == '\r' || byte == '\n') {
        column_ = 1;
        return;
    }
    ++column_;
    // column_ is the place of the next byte: after the 80th it is 81, so the line is ended at
    // once, before an 81st byte arrives.
    if (column_ > PrinterLineWidth && writer_->endsLongLines()) {
        pending_ += "\r\n";
        column_ = 1;
    }
}

void FileChannel::write(std::string_view text)
{
    if (!writer_)
        throw Failure(FailureKind::General, "Bad file mode");
    for (char byte : text)
        writeByte(byte);
    // Bytes go out in blocks of at least 4096, so a sink error may surface long after the write
    // that caused it, or only in close().
    if (pending_.size() >= 4096) {
        writer_->write(pending_);
        pending_.clear();
    }
}

void FileChannel::endLine()
{
    write("\r\n");
}

// From column 4, a move to 10 writes 6 blanks; from 12 it ends the line and writes 9. Columns
// below 1 count as 1.
void FileChannel::moveToColumn(int column)
{
    column = std::max(column, 1);
    if (column_ > column)
        endLine();
    write(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void FileChannel::close()
{
    if (reader_.is_open()) {
        reader_.close();
        return;
    }
    if (!writer_)
        return;
    // The sink leaves the channel even when finishing it fails, so the channel is free again.
    std::unique_ptr<OutputSink> writer = std::move(writer_);
    std::string pending = std::move(pending_);
    // A moved-from string has unspecified content, so it is emptied explicitly.
    pending_.clear();
    writer->write(pending);
    writer->commit();
}

void FileChannel::abandon()
{
    if (reader_.is_open())
        reader_.close();
    // Destroying the sink without commit() is what discards the unfinished output.
    writer_.reset();
    pending_.clear();
}
