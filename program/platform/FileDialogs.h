#pragma once

#include <QString>

#include <functional>

// What an open or save dialog is asked for. The filter is in the program's
// text form "Name(*.ext)|*.ext|Other|*.*".
struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;
    QString folder;
    QString fileName;
    QString defaultSuffix;
};

// Runs the dialog and returns the chosen full path, or an empty string when
// cancelled. Afterwards the process's current directory is the folder the
// dialog ended in, as the program's open and save commands expect.
QString RunFileDialog(const FileDialogRequest& request);

// Tests answer file dialogs through this hook: while one is installed no
// dialog is shown and the hook's answer is returned.
using FileDialogHook = std::function<QString(const FileDialogRequest& request)>;
void SetFileDialogHook(FileDialogHook hook);

// The program's filter text in Qt's form: "Name(*.ext) (*.ext);;Other (*)".
QString QtFileFilter(const QString& filter);
