#include "files/file_channel.h"

#include "failure/failure.h"
#include "files/os_failure.h"
#include "files/printer.h"
#include "files/safe_file_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>

namespace {

constexpr int PrinterLineWidth = 80;

} // namespace

void FileChannel::requireClosed() const
{
    if (isOpen())
        throw Failure(FailureKind::FileAlreadyOpen, "File already open");
}

namespace {

// Runs an operation on a file; a failure of it is placed within the file's name.
template <typename Operation>
decltype(auto) onFile(const std::string& name, Operation operation)
{
    try {
        return operation();
    } catch (const Failure& failure) {
        throw failure.within(name);
    }
}

} // namespace

std::istream& FileChannel::openForReading(const FileName& name)
{
    requireClosed();
    if (name.empty())
        throw noFileName();
    reader_ = onFile(name.shown(), [&] { return std::make_unique<BoundedFileReader>(name.path(), ReadLimit); });
    fileName_ = name.shown();
    return *reader_;
}

std::optional<FileIdentity> FileChannel::identityOf(const FileName& name) const
{
    struct stat status {};
    if (::stat(name.path().c_str(), &status) != 0)
        return std::nullopt;
    return identityFrom(status);
}

std::optional<FileIdentity> FileChannel::replaceableFile(const FileName& name)
{
    struct stat status {};
    if (::stat(name.path().c_str(), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode))
        throw notARegularFile(status.st_mode).within(name.shown());
    return identityFrom(status);
}

bool FileChannel::leadToOnePlace(const FileName& name, const FileName& other)
{
    const auto placeOf = [](const FileName& held) -> std::optional<std::string> {
        std::unique_ptr<char, decltype(&std::free)> place(::realpath(held.path().c_str(), nullptr), &std::free);
        if (!place)
            return std::nullopt;
        return std::string(place.get());
    };
    const std::optional<std::string> place = placeOf(name);
    return place && place == placeOf(other);
}

const FileIdentity& FileChannel::identityRead() const
{
    if (!reader_)
        throw Failure(FailureKind::General, "Bad file mode");
    return reader_->identity();
}

void FileChannel::openForWriting(const FileName& name, Content content)
{
    requireClosed();
    if (name.bytes() == PrinterDevice) {
        open(openPrinter(printJobWatch_), NameSpelling::Utf8);
        return;
    }
    openFile(name, writerFor(name), content);
}

bool FileChannel::openForReplacing(const FileName& name, const std::optional<FileIdentity>& replaced, Content content)
{
    requireClosed();
    if (name.bytes() == PrinterDevice) {
        openForWriting(name, content);
        return true;
    }
    std::unique_ptr<SafeFileWriter> writer = writerFor(name);
    if (writer->replaced() != replaced)
        return false;
    openFile(name, std::move(writer), content);
    return true;
}

std::unique_ptr<SafeFileWriter> FileChannel::writerFor(const FileName& name)
{
    return onFile(name.shown(), [&] { return std::make_unique<SafeFileWriter>(name.path()); });
}

void FileChannel::openFile(const FileName& name, std::unique_ptr<SafeFileWriter> writer, Content content)
{
    openForWriting(std::move(writer), content);
    fileName_ = name.shown();
}

void FileChannel::openForWriting(std::unique_ptr<OutputSink> sink, Content content)
{
    requireClosed();
    open(std::move(sink), content == Content::Text ? std::optional(fileNames_) : std::nullopt);
}

void FileChannel::open(std::unique_ptr<OutputSink> sink, std::optional<NameSpelling> textSpelling)
{
    fileName_.clear();
    writer_ = std::move(sink);
    text_.reset();
    if (textSpelling)
        text_.emplace(*textSpelling);
    pending_.clear();
    column_ = 1;
}

std::istream& FileChannel::input()
{
    if (!reader_)
        throw Failure(FailureKind::General, "Bad file mode");
    return *reader_;
}

inline void FileChannel::countColumn()
{
    ++column_;
    if (column_ > PrinterLineWidth)
        breakLongLine();
}

inline void FileChannel::writeByte(char byte)
{
    pending_ += byte;
    if (byte == '\r' || byte == '\n') {
        column_ = 1;
        return;
    }
    countColumn();
}

// In a text every code is one character that stays on its line, a line end's code included.
inline void FileChannel::writeReadable(char code)
{
    text_->append(pending_, static_cast<std::uint8_t>(code));
    countColumn();
}

void FileChannel::breakLongLine()
{
    if (writer_->endsLongLines()) {
        pending_ += lineEnd();
        column_ = 1;
    }
}

std::string_view FileChannel::lineEnd() const
{
    return text_ ? "\n" : writer_->lineEnd();
}

void FileChannel::passOnWhenFull()
{
    if (pending_.size() >= 4096) {
        onFile(fileName_, [&] { writer_->write(pending_); });
        pending_.clear();
    }
}

void FileChannel::write(std::string_view text)
{
    if (!writer_)
        throw Failure(FailureKind::General, "Bad file mode");
    if (text_) {
        for (char code : text)
            writeReadable(code);
    } else {
        for (char byte : text)
            writeByte(byte);
    }
    passOnWhenFull();
}

void FileChannel::endLine()
{
    if (!writer_)
        throw Failure(FailureKind::General, "Bad file mode");
    pending_ += lineEnd();
    column_ = 1;
    passOnWhenFull();
}

void FileChannel::moveToColumn(int column)
{
    column = std::max(column, 1);
    if (column_ > column)
        endLine();
    write(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void FileChannel::close()
{
    const std::string name = std::exchange(fileName_, {});
    if (reader_) {
        reader_.reset();
        return;
    }
    if (!writer_)
        return;
    // The sink leaves the channel even when finishing it fails, so the channel is free again.
    std::unique_ptr<OutputSink> writer = std::move(writer_);
    std::string pending = std::move(pending_);
    pending_.clear();
    lastReceipt_.clear();
    onFile(name, [&] {
        writer->write(pending);
        writer->commit();
    });
    lastReceipt_ = writer->receipt();
}

void FileChannel::abandon()
{
    fileName_.clear();
    text_.reset();
    reader_.reset();
    writer_.reset();
    pending_.clear();
}
