#pragma once

#include <QString>

#include <functional>

// Button and icon sets of the program's questions and warnings, and the
// buttons a message box returns (the values of the platform the program came
// from, so callers read the same everywhere).
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_RETRYCANCEL = 0x5,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};

enum MessageBoxResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDRETRY = 4,
    IDYES = 6,
    IDNO = 7,
};

// Shows a modal message box with the whole text and caption, whatever their
// length, and returns the button pressed (IDCANCEL when the box is closed).
int MessageBox(const QString& text, const QString& caption, unsigned flags);

// Tests answer message boxes through this hook: while one is installed no box
// is shown and the hook's answer is returned. An empty hook removes it.
using MessageBoxHook =
    std::function<int(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxHook(MessageBoxHook hook);
