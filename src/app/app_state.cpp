/*
 * Holds the figures beside a copy of them as last stored, and tells from the two whether there is
 * unsaved work. A save and a load both end in takeFiguresAsStored, which renews the copy and drops
 * the text cached for it.
 */
#include "app/app_state.h"

#include "formats/data_file.h"

AppState::AppState(Console& console, MenuTable menu, bool noColourAsked)
    : console_(console), menu_(menu), channel_(console.fileNames()), noColourAsked_(noColourAsked)
{
}

const FileName& AppState::fileInUseName() const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const FileName none;
    return fileInUse_ ? fileInUse_->name : none;
}

const std::string& AppState::storedText() const
{
    if (!storedText_)
        storedText_ = dataFileText(storedFigures_);
    return *storedText_;
}

// The same figures are written as the same text; only figures that differ are written out to
// compare.
std::optional<std::string> AppState::unsavedText() const
{
    if (sameFigures(figures_, storedFigures_))
        return std::nullopt;
    std::string text = dataFileText(figures_);
    if (text == storedText())
        return std::nullopt;
    return text;
}

void AppState::takeFiguresAsStored()
{
    storedFigures_ = figures_;
    // The cached text belongs to the figures just replaced; if it stayed, unsavedText would
    // compare against an older state.
    storedText_.reset();
}

void AppState::savedAs(const FileName& name)
{
    // The identity is asked for here, so the file must already be completely written when this is
    // called.
    fileInUse_ = DataFileInUse{name, channel_.identityOf(name)};
    takeFiguresAsStored();
}

void AppState::tookLoadedFile(const Workspace& loaded, const FileName& name, const FileIdentity& identity)
{
    takeStoredFigures(figures_, loaded);
    // The identity comes from the caller's read and is not asked for again, so a change on disk
    // after the read can still be noticed.
    fileInUse_ = DataFileInUse{name, identity};
    takeFiguresAsStored();
}
