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
    // Filter shown first, counted from 0; afterwards the one the user left selected.
    int filterIndex = 0;
};

// Runs the dialog and returns the chosen full path, or an empty string when
// cancelled. Afterwards the process's current directory is the folder the
// dialog ended in, as the program's open and save commands expect, and
// request.filterIndex is the filter selected when the dialog closed.
// A save dialog never hands over one of the program's own data files
// (IsProgramDataFile): the user is told that it is kept, and the answer is
// empty as for a cancel.
QString RunFileDialog(FileDialogRequest& request);

// Where the file dialogs start until the user has been elsewhere: the user's
// documents folder, or the home folder when there is none.
QString DocumentsFolder();

// Tests answer file dialogs through this hook: while one is installed no
// dialog is shown and the hook's answer is returned. The hook may change
// filterIndex as a user would.
using FileDialogHook = std::function<QString(FileDialogRequest& request)>;
void SetFileDialogHook(FileDialogHook hook);

// The program's filter text in Qt's form: "Name(*.ext) (*.ext);;Other (*)".
QString QtFileFilter(const QString& filter);
