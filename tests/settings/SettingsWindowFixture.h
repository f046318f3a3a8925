#pragma once

#include "../main/MainWindowFixture.h"
#include "platform/QtTranslations.h"
#include "platform/Textes.h"
#include "settings/Config.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <ostream>

// Readable strings in the test messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The main window fixture with a private profile-file folder, an empty
// per-user colour store and the help files in the program's folder.
class SettingsWindowFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(iniFolder.isValid());
        previousIni = qgetenv("ORBITSCAN_INI_DIR");
        qputenv("ORBITSCAN_INI_DIR", iniFolder.path().toLocal8Bit());
        QSettings(QStringLiteral("Kor-Wave"), QStringLiteral("ORBITSCAN")).clear();
        const QDir bin(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
        for (const QString& help : bin.entryList({QStringLiteral("*.HLP")}))
            QFile::copy(bin.filePath(help), QDir(programFolder.path()).filePath(help));
        LanguageOffset = 0;
    }

    void TearDown() override {
        MainWindowFixture::TearDown();
        qputenv("ORBITSCAN_INI_DIR", previousIni);
        LanguageOffset = 0;
        UseQtTranslations(0);
    }

    QString IniPath() const { return QDir(iniFolder.path()).filePath(IniFileName); }

    QByteArray IniBytes() const {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteIni(const QByteArray& bytes) const {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Picks an item as the user does: the list changes and tells so.
    static void Pick(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    QTemporaryDir iniFolder;
    QByteArray previousIni;
};
