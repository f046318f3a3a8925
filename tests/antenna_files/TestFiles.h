#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Bytes of a file in tests/fixtures/antenna.
QByteArray Fixture(const QString& name);
QString FixturePath(const QString& name);

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// The antenna of known-1.2.ant, built the way make-fixtures.py builds it:
// patterns in planes 1, 2 and 5, planes 3, 4, 6, 7, 8 empty.
TAntenna KnownAntenna();

// Field by field comparison of what an antenna file stores.
void ExpectSameStoredFields(const TAntenna& actual, const TAntenna& expected);

// A fresh record reset for slot, as the open procedure makes it.
TAntenna ResetFor(int slot);

// Answers every message box with OK and keeps what it was asked.
class MessageRecorder {
public:
    struct Message {
        QString text;
        QString caption;
        unsigned flags;
    };
    MessageRecorder();
    ~MessageRecorder();
    const QList<Message>& Messages() const { return messages_; }
    QStringList Texts() const;

private:
    QList<Message> messages_;
};

// Sets the default locale for the life of the object.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// A temporary folder with the path of a file in it.
class TempFolder {
public:
    QString File(const QString& name) const { return dir_.filePath(name); }
    QString Path() const { return dir_.path(); }
    QStringList Entries() const;

private:
    QTemporaryDir dir_;
};
