#include "PdfTools.h"
#include "PrintFixture.h"

#include "graph/Tkwgant.h"
#include "print/Cancprn.h"
#include "print/Pageset.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(PrintFixture, CancelAbandonsTheDocumentAndLeavesNoFile) {
    TFrm_Main& w = Window();
    KnownFolder();
    TFrm_CancelPrn& cancel = *w.Printing->Frm_CancelPrn;
    for (int view : {1, 2, 3, 4}) {
        w.ViewMode = view;
        bool pressed = false;
        // The click comes while the job lets window messages run.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(cancel.isVisible());
            EXPECT_FALSE(w.isEnabled());
            EXPECT_TRUE(w.Printing->Document.Open);
            cancel.Btn_Cancel->click();
            EXPECT_TRUE(w.Printing->Document.Aborted);
            EXPECT_TRUE(w.GraphAnt1->Cancel3D);
            pressed = true;
        });
        PrintToPdf(QStringLiteral("cancelled.pdf"));
        EXPECT_TRUE(pressed) << view;
        EXPECT_EQ(OutputFiles(), QStringList()) << "view " << view;
        // The closing steps ran all the same, without a message.
        EXPECT_TRUE(w.isEnabled());
        EXPECT_FALSE(cancel.isVisible());
        EXPECT_FALSE(w.Printing->Document.Open);
        EXPECT_FALSE(w.GraphAnt1->PrintMode);
        EXPECT_FALSE(w.GraphAnt1->Cancel3D);
        EXPECT_EQ(w.GraphAnt1->Radius, 184.0f);
        EXPECT_TRUE(asked.empty());
    }

    // A file printed before stays byte for byte what it was.
    w.ViewMode = 1;
    const QString kept = PrintToPdf(QStringLiteral("kept.pdf"));
    const QByteArray before = Contents(kept);
    ASSERT_FALSE(before.isEmpty());
    PageSettings.PrintTitle = QStringLiteral("another title");
    QTimer::singleShot(0, [&] { cancel.Btn_Cancel->click(); });
    PrintToPdf(QStringLiteral("kept.pdf"));
    EXPECT_EQ(Contents(kept), before);
    EXPECT_EQ(OutputFiles(), QStringList({"kept.pdf"}));
}

namespace {

// Presses Cancel in the print-cancel window at the second time the graph
// control paints while a document is open: the first paint comes from the
// window being disabled, the second from the 3D drawing showing its first
// face. Counts the paints that follow the cancel.
class CancelOnGraphPaint : public QObject {
public:
    explicit CancelOnGraphPaint(TFrm_Main& w) : w_(w) { w_.GraphAnt1->installEventFilter(this); }
    ~CancelOnGraphPaint() override { w_.GraphAnt1->removeEventFilter(this); }
    bool pressed = false;
    int paintsAfter = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || !w_.Printing->Document.Open)
            return false;
        if (pressed)
            ++paintsAfter;
        else if (++paints_ == 2) {
            pressed = true;
            w_.Printing->Frm_CancelPrn->Btn_Cancel->click();
        }
        return false;
    }

private:
    TFrm_Main& w_;
    int paints_ = 0;
};

} // namespace

TEST_F(PrintFixture, CancelDuringThe3DDrawingStopsItAndLeavesNoFile) {
    TFrm_Main& w = Window();
    KnownFolder();
    w.ViewMode = 3;
    w.GraphAnt1->Step3D = 5;
    w.GraphAnt1->LastDirectivity = 1.5f;
    {
        CancelOnGraphPaint cancel(w);
        // Paints left from the window's creation go first.
        QCoreApplication::processEvents();
        PrintToPdf(QStringLiteral("3d.pdf"));
        ASSERT_TRUE(cancel.pressed);
        // The drawing went on to its end, which paints once more: the cancel
        // came while it ran.
        EXPECT_EQ(cancel.paintsAfter, 1);
    }
    EXPECT_EQ(OutputFiles(), QStringList());
    // The abandoned drawing kept the directivity shown before.
    EXPECT_EQ(w.GraphAnt1->LastDirectivity, 1.5f);
    EXPECT_FALSE(w.GraphAnt1->Cancel3D);
    EXPECT_TRUE(w.isEnabled());

    // Printed to the end, the same view gives its one page.
    EXPECT_EQ(PdfPageCount(PrintToPdf(QStringLiteral("3d.pdf"))), 1);
    EXPECT_NE(w.GraphAnt1->LastDirectivity, 1.5f);
}

TEST_F(PrintFixture, ClosingTheWindowDuringTheJobWaitsForItsEnd) {
    const struct {
        const char* way;
        std::function<void(TFrm_Main&)> close;
    } closings[] = {
        // The title bar's close button: the window system asks the window.
        {"title bar", [](TFrm_Main& w) { w.windowHandle()->close(); }},
        {"File > Exit", [](TFrm_Main& w) { w.Mnu_ExitClick(); }},
    };
    for (const auto& closing : closings) {
        TFrm_Main& w = Window();
        KnownFolder();
        w.show();
        bool closeAsked = false;
        // The request comes while the job lets window messages run, the
        // window disabled.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(w.Printing->Document.Open);
            closing.close(w);
            closeAsked = true;
            EXPECT_FALSE(w.Closed()) << closing.way;
        });
        const QString pdf = PrintToPdf(QStringLiteral("closing.pdf"));
        ASSERT_TRUE(closeAsked) << closing.way;
        // The job ran to its end on the slots it began with.
        EXPECT_EQ(PdfPageCount(pdf), 2) << closing.way;
        EXPECT_TRUE(PdfPageText(pdf, 2).contains(QStringLiteral("horn.ant"))) << closing.way;
        // Then the close asked meanwhile goes through.
        QTRY_VERIFY(w.Closed());
        EXPECT_FALSE(w.isVisible()) << closing.way;
        EXPECT_TRUE(asked.empty()) << closing.way;
        window.reset();
        QFile::remove(pdf);
    }
}

TEST_F(PrintFixture, TheCancelWindowSpeaksTheLanguageAndOnlyClosesAfterTheDocument) {
    TFrm_Main& w = Window();
    TFrm_CancelPrn& cancel = *w.Printing->Frm_CancelPrn;
    LanguageOffset = 2000;
    cancel.show();
    EXPECT_EQ(cancel.windowTitle(), "Imprimir");
    EXPECT_EQ(cancel.Lab_Printing->text(), "Imprimiendo...");
    EXPECT_EQ(cancel.Btn_Cancel->text(), "Cancelar");
    EXPECT_EQ(cancel.size(), QSize(250, 71));
    EXPECT_TRUE(cancel.Btn_Cancel->isDefault());
    EXPECT_TRUE(cancel.windowFlags() & Qt::WindowStaysOnTopHint);
    // No document is open: Cancel only closes the window.
    cancel.Btn_Cancel->click();
    EXPECT_FALSE(cancel.isVisible());
    EXPECT_FALSE(w.Printing->Document.Aborted);
    EXPECT_FALSE(w.GraphAnt1->Cancel3D);
}

TEST_F(PrintFixture, AFileThatCannotBeWrittenIsToldAndTheJobStillCloses) {
    TFrm_Main& w = Window();
    KnownFolder();
    const QString path = PrintToPdf(QStringLiteral("no such folder/out.pdf"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], path + Text(261));
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.Printing->Frm_CancelPrn->isVisible());
    EXPECT_FALSE(w.GraphAnt1->PrintMode);
    EXPECT_EQ(OutputFiles(), QStringList());
}

TEST_F(PrintFixture, ThePdfCommandProposesTheFolderNameAndCancelPrintsNothing) {
    TFrm_Main& w = Window();
    KnownFolder();
    FileDialogRequest seen;
    SetFileDialogHook([&](FileDialogRequest& request) {
        seen = request;
        return QString();
    });
    w.Mnu_PrintPdf->trigger();
    EXPECT_TRUE(seen.save);
    EXPECT_EQ(seen.title, "Print to PDF File");
    EXPECT_EQ(seen.fileName, "horn.pdf");
    EXPECT_EQ(seen.defaultSuffix, "pdf");
    EXPECT_EQ(QtFileFilter(seen.filter), "PDF(*.pdf) (*.pdf);;All(*.*) (*)");
    EXPECT_FALSE(w.Printing->Frm_CancelPrn->isVisible());
    EXPECT_EQ(OutputFiles(), QStringList());
}

TEST_F(PrintFixture, ThePrintDialogsPrintToFileWritesTheDocument) {
    TFrm_Main& w = Window();
    KnownFolder();
    const QString path = OutputFile(QStringLiteral("from-dialog.pdf"));
    QPrinter& printer = w.Printing->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    // Cancelling the print dialog prints nothing.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    w.SBtn_Print->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(w.GraphAnt1->testAttribute(Qt::WA_SetCursor));

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    w.Mnu_Print->trigger();
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_TRUE(PdfPageText(path, 2).contains(QStringLiteral("horn.ant")));
}

TEST_F(PrintFixture, PrintSetupSetsUpThePrinterThePrintoutFollows) {
    TFrm_Main& w = Window();
    QPrinter& printer = w.Printing->Printer();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->printer(), &printer);
        dialog->reject();
    });
    w.Mnu_PrintSetup->trigger();

    // What the setup leaves on the printer shapes the PDF file too.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QString pdf = PrintToPdf(QStringLiteral("letter.pdf"));
    const QImage page = PdfPageImage(pdf, 1, 10);
    EXPECT_EQ(page.size(), QSize(110, 85));
}

TEST_F(PrintFixture, PageSetupsHiddenPrintButtonRunsThePrintCommand) {
    TFrm_Main& w = Window();
    bool printDialog = false;
    WithDialog<TFrm_PageSet>(w.Mnu_PSet, [&](TFrm_PageSet& d) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            printDialog = dialog != nullptr;
            if (dialog)
                dialog->reject();
        });
        d.Btn_Print->click();
    });
    EXPECT_TRUE(printDialog);
}
