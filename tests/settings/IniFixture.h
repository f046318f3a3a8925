#pragma once

#include "settings/Config.h"
#include "settings/IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test gets its own, empty profile-file folder; the file itself can be
// written byte for byte (code page 1252, as the program keeps it).
class IniFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(iniFolder.isValid());
        previous = qgetenv("ORBITSCAN_INI_DIR");
        qputenv("ORBITSCAN_INI_DIR", iniFolder.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("ORBITSCAN_INI_DIR", previous); }

    QString IniPath() const { return QDir(iniFolder.path()).filePath(IniFileName); }

    void WriteIni(const QByteArray& bytes) const {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray IniBytes() const {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir iniFolder;
    QByteArray previous;
};
