#pragma once

#include "CompareCommand.h"
#include "GainCommand.h"
#include "RenderCommand.h"

#include <QString>
#include <QStringList>

// The companion's arguments: a command and what it takes. Options are
// written "--name value" or "--name=value", anywhere after the command; "--"
// ends the options, so that a file whose name starts with "-" can be named.
struct TCommandLine {
    enum class Command { Usage, Help, Version, Info, Convert, Render, Compare, Gain };
    Command command = Command::Usage;
    QStringList files; // info: the files; convert: input and output
    bool json = false;
    TRenderRequest render;
    TCompareRequest compare;
    TGainRequest gain;
    // Why the arguments make no command; empty when they do.
    QString error;
};

// arguments without the program's name.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The usage text of every command.
QString UsageText();
