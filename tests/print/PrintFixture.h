#pragma once

#include "../main/MainWindowFixture.h"
#include "../support/WithDialog.h"

#include "platform/Textes.h"
#include "print/PageSettings.h"
#include "print/Printing.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <functional>

// The main window with antennas to print and the ways a document reaches a
// PDF file: the File menu's Print to PDF, and the print command on a printer
// set to write a PDF file (what the print dialog's "Print to File" gives).
class PrintFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(output.isValid());
    }

    void TearDown() override {
        SetFileDialogHook({});
        LanguageOffset = 0;
        MainWindowFixture::TearDown();
    }

    // A shown plane holding a circle at one level.
    TPlan& Shown(int slot, int plane, float level = -6.0f) {
        TAntenna& antenna = *Window().Slots[slot];
        antenna.Empty = false;
        TPlan& p = antenna.Plans[plane];
        p.Empty = false;
        p.Visible = true;
        std::fill(std::begin(p.Data), std::end(p.Data), level);
        p.MSL = level;
        return p;
    }

    // Folder 1 as a known two-plane antenna: the E plane 10 dB attenuated,
    // MSL -3.2 at 45 degrees, 30 degrees wide; the H plane with both
    // half-power angles at 100 (no width).
    void KnownFolder() {
        TAntenna& folder = *Window().Slots[2];
        folder.FileName = QDir(output.path()).filePath(QStringLiteral("horn.ant"));
        folder.AntennaType = QStringLiteral("Horn 10 GHz");
        TPlan& e = Shown(2, 1, -10.0f);
        e.Attenuation = 10.0f;
        e.MSL = -3.2f;
        e.MSP = 45;
        e.HalfPower1 = 60.0f;
        e.HalfPower2 = 30.0f;
        TPlan& h = Shown(2, 2, -12.0f);
        h.Attenuation = 2.5f;
        h.MSL = 0.0f;
        h.MSP = 300;
        h.HalfPower1 = 100.0f;
        h.HalfPower2 = 100.0f;
    }

    QString OutputFile(const QString& name) const { return QDir(output.path()).filePath(name); }

    // File > Print to PDF, the save dialog answered with the file.
    QString PrintToPdf(const QString& name) {
        const QString path = OutputFile(name);
        SetFileDialogHook([path](FileDialogRequest&) { return path; });
        Window().Mnu_PrintPdf->trigger();
        SetFileDialogHook({});
        return path;
    }

    // The print command on a printer that writes a PDF file at a resolution.
    QString PrintOnPdfPrinter(const QString& name, int resolution) {
        const QString path = OutputFile(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(resolution);
        printer.setOutputFileName(path);
        Window().Printing->PrintOn(printer);
        return path;
    }

    // Files the output folder holds.
    QStringList OutputFiles() const {
        return QDir(output.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir output;
};
