#include "app/app_state.h"

#include "formats/data_file.h"

AppState::AppState(Console& console, MenuTable menu, bool noColourAsked)
    : console_(console), menu_(menu), channel_(console.fileNames()), storedText_(dataFileText(figures_)),
      noColourAsked_(noColourAsked)
{
}

const FileName& AppState::fileInUseName() const
{
    static const FileName none;
    return fileInUse_ ? fileInUse_->name : none;
}

std::optional<std::string> AppState::unsavedText() const
{
    std::string text = dataFileText(figures_);
    if (text == storedText_)
        return std::nullopt;
    return text;
}

void AppState::takeFiguresAsStored()
{
    storedText_ = dataFileText(figures_);
}

void AppState::savedAs(const FileName& name)
{
    fileInUse_ = DataFileInUse{name, channel_.identityOf(name)};
    storedText_ = dataFileText(figures_);
}

void AppState::tookLoadedFile(const Workspace& loaded, const FileName& name, const FileIdentity& identity)
{
    takeStoredFigures(figures_, loaded);
    fileInUse_ = DataFileInUse{name, identity};
    storedText_ = dataFileText(figures_);
}
