/*
 * Writes the program's message-box texts and the companion's own errors to standard error, one
 * line each with an "orbitscan: " prefix, and writes results to standard output.
 * MessagesToStandardError installs a hook for its lifetime that answers every box.
 */
#include "ConsoleMessages.h"

#include "platform/MessageBox.h"

#include <cstdio>

namespace {

int NegativeAnswer(unsigned flags) {
    // Only the low four bits, the button set, are read: OK gets IDOK, Yes/No gets IDNO, and any
    // other set gets IDCANCEL.
    switch (flags & 0xF) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

} // namespace

QString MessageLine(const QString& text) {
    QString line = text;
    // CRLF is replaced first, so that it becomes a single space and not ": ".
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1String(": "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.simplified();
}

void ReportError(const QString& text) {
    const QByteArray line = ("orbitscan: " + MessageLine(text) + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

void WriteOutput(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

MessagesToStandardError::MessagesToStandardError() {
    SetMessageBoxHook([this](const QString& text, const QString&, unsigned flags) {
        const bool named = fileName_.isEmpty() || text.startsWith(fileName_);
        lastMessage_ = MessageLine(named ? text : fileName_ + u'\r' + text);
        ReportError(lastMessage_);
        return NegativeAnswer(flags);
    });
}

MessagesToStandardError::~MessagesToStandardError() {
    SetMessageBoxHook({});
}
