#pragma once

#include "files/output_sink.h"

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

// The program's one file channel: at most one file is open on it at a time, for reading or for
// writing. Every operating-system error becomes a Failure.
class FileChannel {
public:
    static constexpr std::string_view PrinterDevice = "LPT1:";

    // Opens a regular file for reading; a name that names no existing file is FileNotFound.
    std::istream& openForReading(const std::string& name);
    // Creates or replaces a file, or starts a print job for the device name "LPT1:".
    void openForWriting(const std::string& name);
    // Takes over a sink opened elsewhere (for tests and special destinations).
    void openForWriting(std::unique_ptr<OutputSink> sink);

    void write(std::string_view text);
    void endLine();
    // Blanks up to the column; past it, a line end first and then blanks.
    void moveToColumn(int column);

    std::istream& input();
    bool isOpen() const { return reader_.is_open() || writer_ != nullptr; }

    // Finishes the file: a written file takes its place under its name only here.
    void close();
    // Closes whatever the channel holds without finishing it: an unfinished write leaves any
    // earlier file of that name as it was. Never fails.
    void abandon();

private:
    void requireClosed() const;
    void writeByte(char byte);

    std::ifstream reader_;
    std::unique_ptr<OutputSink> writer_;
    std::string pending_;
    int column_ = 1;
};
