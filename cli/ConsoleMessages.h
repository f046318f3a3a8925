#pragma once

#include <QString>

// The companion has no window: what it has to say goes to standard error, one
// line per message, and its results to standard output.

// A message box text on one line: a carriage return (between a file name and
// what happened to it) reads ": ", any other line break a space.
QString MessageLine(const QString& text);

// "orbitscan: " and the text as MessageLine gives it, on standard error.
void ReportError(const QString& text);

// The text on standard output, in UTF-8.
void WriteOutput(const QString& text);

// While one lives, the program's message boxes (a file that cannot be read,
// the notice on the oldest file layout) go to standard error, naming the file
// being worked on where their text does not; a question gets its negative
// answer, so nothing is ever done on a guess.
class MessagesToStandardError {
public:
    MessagesToStandardError();
    ~MessagesToStandardError();
    MessagesToStandardError(const MessagesToStandardError&) = delete;
    MessagesToStandardError& operator=(const MessagesToStandardError&) = delete;

    // The file being worked on; it starts with no message.
    void SetFile(const QString& fileName) {
        fileName_ = fileName;
        lastMessage_.clear();
    }
    // The last message box text, as MessageLine gives it.
    const QString& LastMessage() const { return lastMessage_; }

private:
    QString fileName_;
    QString lastMessage_;
};
