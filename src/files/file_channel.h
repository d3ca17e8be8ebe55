#pragma once

#include "codepage/file_name.h"
#include "codepage/file_name_spelling.h"
#include "codepage/readable_text.h"
#include "files/bounded_file_reader.h"
#include "files/file_identity.h"
#include "files/output_sink.h"
#include "files/printer.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

class SafeFileWriter;

// The program's one file channel: at most one file is open on it at a time, for reading or for
// writing. Every operating-system error becomes a Failure, placed within the file's name as
// shown. A file is opened by its name's bytes.
class FileChannel {
public:
    static constexpr std::string_view PrinterDevice = "LPT1:";
    // Far above any file the program writes; a larger one is refused unread.
    static constexpr std::size_t ReadLimit = std::size_t{1} << 20;

    explicit FileChannel(NameSpelling fileNames = NameSpelling::Bytes) : fileNames_(fileNames) {}
    NameSpelling fileNames() const { return fileNames_; }

    // Opens a regular file of at most ReadLimit bytes for reading, without blocking on whatever
    // the name names; a name that names no existing file is FileNotFound.
    std::istream& openForReading(const FileName& name);
    // The identity of the file the name names now, links followed; nothing when there is none.
    std::optional<FileIdentity> identityOf(const FileName& name) const;
    // The regular file a file written under the name would replace, links followed: nothing when
    // the name leads to none. Throws the Failure of a name that leads to anything else (a
    // directory, a FIFO, a device), placed within the name.
    static std::optional<FileIdentity> replaceableFile(const FileName& name);
    // Whether the two names lead to one directory entry, every link followed: "m.kif", "./m.kif",
    // its full path, a symbolic link to it. False when either leads to nothing.
    static bool leadToOnePlace(const FileName& name, const FileName& other);
    // The identity of the file open for reading, as it was while it was read.
    const FileIdentity& identityRead() const;
    // What a file opened for writing receives: the codes as the program holds them, lines ended
    // as the kind of file ends them (the data file, CONFIG.DAT), or text for people to read, in
    // the spelling of the channel's names with line feeds and no control byte (ReadableCodes).
    // A print job always receives text, in UTF-8, as the spooler's text filter reads it.
    enum class Content { Codes, Text };

    // Creates or replaces a file, or starts a print job for the device name "LPT1:".
    void openForWriting(const FileName& name, Content content = Content::Codes);
    // openForWriting only while the name leads to the file given (nothing: to no file), which is
    // held locked from here until it has been replaced, so that no other program replaces it in
    // between. False, with nothing open, when the name leads to another file now.
    bool openForReplacing(const FileName& name, const std::optional<FileIdentity>& replaced,
                          Content content = Content::Codes);
    // The time limit and interruption of every later print job.
    void watchPrintJobs(const PrintJobWatch& watch) { printJobWatch_ = watch; }
    // Takes over a sink opened elsewhere (for tests and special destinations).
    void openForWriting(std::unique_ptr<OutputSink> sink, Content content = Content::Codes);

    void write(std::string_view text);
    void endLine();
    // Blanks up to the column; past it, a line end first and then blanks.
    void moveToColumn(int column);

    std::istream& input();
    bool isOpen() const { return reader_ != nullptr || writer_ != nullptr; }
    // The name the open file was given, as shown; empty for the printer.
    const std::string& fileName() const { return fileName_; }

    // Finishes the file: a written file takes its place under its name only here.
    void close();
    // What the destination of the file last finished said of it: a print job's request id, as
    // the screen shows it; empty for a file.
    const std::string& lastReceipt() const { return lastReceipt_; }
    // Closes whatever the channel holds without finishing it: an unfinished write leaves any
    // earlier file of that name as it was. Never fails.
    void abandon();

private:
    void requireClosed() const;
    static std::unique_ptr<SafeFileWriter> writerFor(const FileName& name);
    void openFile(const FileName& name, std::unique_ptr<SafeFileWriter> writer, Content content);
    void open(std::unique_ptr<OutputSink> sink, std::optional<NameSpelling> textSpelling);
    // Every byte written passes here, so it is kept inline in write's loops, and the rare break
    // of a line past the printer's width (for a sink that ends long lines) out of it.
    [[gnu::always_inline]] void writeByte(char byte);
    [[gnu::always_inline]] void writeReadable(char code);
    [[gnu::always_inline]] void countColumn();
    [[gnu::noinline]] void breakLongLine();
    std::string_view lineEnd() const;
    void passOnWhenFull();

    NameSpelling fileNames_;
    PrintJobWatch printJobWatch_;
    std::string fileName_;
    std::unique_ptr<BoundedFileReader> reader_;
    std::unique_ptr<OutputSink> writer_;
    std::optional<ReadableCodes> text_; // while a text is written
    std::string pending_;
    int column_ = 1;
    std::string lastReceipt_;
};
