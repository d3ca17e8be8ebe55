/*
 * Writes the three colours through the context's shared channel, in a fixed order.
 */
#include "colours/colour_settings_writer.h"

#include "files/delimited_line.h"
#include "shell/colour_settings_file.h"

#include <string>

void saveColourSettings(AppContext& context)
{
    const ColourSettings& colours = context.workspace.colours;
    FileChannel& channel = context.channel;
    channel.openForWriting(std::string(ColourSettingsFileName));
    for (const float setting : {colours.normal, colours.highlight, colours.screen})
        channel.write(writeDelimitedLine({setting}));
    // A throw above skips this; recoverFromFailure then abandons the channel.
    channel.close();
}
