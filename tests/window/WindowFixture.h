#pragma once

#include "../main/MainWindowFixture.h"

#include <QFile>
#include <QTemporaryDir>

// The main window with a profile file of the test alone: the place, size and
// view choices one test leaves are not those the next one starts with.
class WindowFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(iniFolder.isValid());
        previousIniFolder = qgetenv("ORBITSCAN_INI_DIR");
        qputenv("ORBITSCAN_INI_DIR", QFile::encodeName(iniFolder.path()));
    }

    void TearDown() override {
        MainWindowFixture::TearDown();
        qputenv("ORBITSCAN_INI_DIR", previousIniFolder);
    }

    // A plane holding a circle at one level, shown.
    TPlan& Fill(int slot, int plane, float level) {
        TAntenna& antenna = *Window().Slots[slot];
        antenna.Empty = false;
        TPlan& p = antenna.Plans[plane];
        p.Empty = false;
        std::fill(std::begin(p.Data), std::end(p.Data), level);
        p.MSL = level;
        p.Visible = true;
        return p;
    }

    QTemporaryDir iniFolder;
    QByteArray previousIniFolder;
};
