/*
 * Checks the Open, Import and Export commands against the CSV and MSI exchange formats, and the
 * extension the real save dialog gives a typed name. The fixture's dialog hook records each
 * request, writes the test's filterIndex into it and returns answer as the chosen name. A test
 * sets those two fields, triggers a command, then inspects requests, the window's slots and the
 * message texts in asked. Lobes builds antennas with known levels, so values read back can be
 * compared.
 */
#include "../main/MainWindowFixture.h"
#include "antenna/AntennaFile.h"
#include "antenna/ExchangeFormats.h"
#include "platform/Textes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// File dialogs answered by a name and a filter index, each request kept.
class ExchangeCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        SetFileDialogHook([this](FileDialogRequest& request) {
            requests.push_back(request);
            // The request is recorded before this line, so requests keeps the filter the command
            // preselected, while the command reads filterIndex back as the filter the user left
            // selected.
            request.filterIndex = filterIndex;
            return answer;
        });
    }

    void TearDown() override {
        SetFileDialogHook({});
        MainWindowFixture::TearDown();
    }

    QString InFolder(const QString& name) const { return programFolder.filePath(name); }

    QString FirstLine(const QString& path) const {
        QFile file(path);
        // readLine keeps the line ending, which trimmed drops along with any \r. A file that
        // cannot be opened gives an empty text, so a missing export fails the comparison.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).trimmed()
                                              : QString();
    }

    // An antenna of the given slot's kind whose first `patterns` planes hold
    // a lobe at 45 degrees.
    static TAntenna Lobes(int slot, int patterns) {
        TAntenna a;
        // Plans is indexed from 1. Every angle of planes 1 to patterns reads -20 dB except 45
        // degrees, where plane p peaks at -p dB: plane 1 at -1, plane 2 at -2.
        a.Reset(nullptr, QStringLiteral("lobes.ant"), slot);
        for (int p = 1; p <= patterns; ++p) {
            a.Plans[p].Empty = false;
            std::fill(std::begin(a.Plans[p].Data), std::end(a.Plans[p].Data), -20.0f);
            a.Plans[p].Data[45] = -1.0f * p;
        }
        return a;
    }

    QString answer;
    int filterIndex = 0;
    std::vector<FileDialogRequest> requests;
};

} // namespace

TEST_F(ExchangeCommandsTest, OpenAndImportReadCsvAndMsiOfferedAfterTheirOwnFilters) {
    TFrm_Main& w = Window();
    w.SelectedSlot = 3;
    const TAntenna two = Lobes(3, 2);
    const QString csv = InFolder(QStringLiteral("pair.csv"));
    const QString msi = InFolder(QStringLiteral("pair.MSI"));
    ASSERT_EQ(ExportAntennaCsv(&two, csv), FileOk);
    ASSERT_EQ(ExportAntennaMsi(&two, msi), FileOk);
    const struct {
        QAction* command;
        QString file;
        int ownFilter;
        // CSV gives the written -20 back, while MSI gives it relative to that peak: -20 - (-2) =
        // -18.
        float level; // of the H plane at 0 degrees as the format gives it back
    } cases[] = {
        {w.Mnu_Open, csv, 121, -20.0f},
        {w.Mnu_Import, msi, 409, -18.0f}, // below the H plane's peak of -2 dB
    };
    for (const auto& c : cases) {
        answer = c.file;
        c.command->trigger();
        const FileDialogRequest& request = requests.back();
        EXPECT_EQ(request.filter, Text(c.ownFilter) + u'|' + Text(412) + u'|' + Text(413));
        // mid(2) skips the two entries that Qt's list gets from the command's own filter. Each
        // exchange filter becomes the description before its first '|' with its patterns in
        // parentheses.
        EXPECT_EQ(QtFileFilter(request.filter).split(QStringLiteral(";;")).mid(2),
                  (QStringList{Text(412).section(u'|', 0, 0) + QStringLiteral(" (*.csv)"),
                               Text(413).section(u'|', 0, 0) + QStringLiteral(" (*.msi *.pln)")}));
        const TAntenna* opened = w.Slots[3];
        EXPECT_EQ(opened->FileName, c.file);
        EXPECT_TRUE(opened->Untitled) << "Save asks for an antenna file name";
        EXPECT_FALSE(opened->Modified);
        EXPECT_TRUE(opened->EHPlanes);
        EXPECT_TRUE(opened->Plans[2].Visible);
        EXPECT_EQ(opened->Plans[2].Data[0], c.level) << c.file.toStdString();
        EXPECT_EQ(w.RecentFiles[0], c.file);
    }
    EXPECT_TRUE(asked.empty());
}

TEST_F(ExchangeCommandsTest, OpenReportsAMalformedFileAndMovesEightPatternsToFolder5) {
    TFrm_Main& w = Window();
    const QString bad = InFolder(QStringLiteral("bad.csv"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Angle,E,H\r\n0,1\r\n");
    file.close();
    answer = bad;
    w.Mnu_Open->trigger();
    ASSERT_EQ(asked.size(), 1u);
    // The row "0,1" lacks its H value. The message is the path, \r, the read error and Text(442)
    // with 1 as its argument, and slot 2 is left empty.
    EXPECT_EQ(asked[0], bad + u'\r' + Text(267) + u'\n' + Text(442).arg(1));
    EXPECT_TRUE(w.Slots[2]->Empty);

    // Three planes of slot 6's kind. Opened while slot 2 is selected, the file goes to slot 6
    // after a message with no error text between the path and Text(265), and slot 2 stays empty.
    const TAntenna eight = Lobes(6, 3);
    answer = InFolder(QStringLiteral("array.csv"));
    ASSERT_EQ(ExportAntennaCsv(&eight, answer), FileOk);
    w.Mnu_Open->trigger();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], answer + QStringLiteral("\r\r") + Text(265));
    EXPECT_TRUE(w.Slots[2]->Empty);
    EXPECT_EQ(w.Slots[6]->FileName, answer);
    EXPECT_EQ(w.Slots[6]->PlanCount, 3);
}

// The extension decides when it names a format of the export; any other name
// is written in the format of the filter chosen.
TEST_F(ExchangeCommandsTest, ExportWritesTheFormatOfTheExtensionElseOfTheFilter) {
    TFrm_Main& w = Window();
    *w.Slots[4] = Lobes(4, 2);
    // With two dots in the name, the dialog proposes horn.txt, the part before the first dot.
    w.Slots[4]->FileName = QStringLiteral("/data/horn.test.ant");
    w.Slots[4]->Modified = true;
    w.SelectedSlot = 4;
    const QString csv = QStringLiteral("Angle,E,H");
    const QString msi = QStringLiteral("NAME horn");
    const QString text = QString::fromLatin1(CurrentFileMagic);
    // The filter indices are 0 text, 1 All (which writes text), 2 CSV and 3 MSI. A .csv, .msi,
    // .pln or .txt extension wins over the filter, so k.csv.txt with filter 2 is text. .dat names
    // no format, so j.dat with filter 3 is MSI.
    const struct {
        const char* name;
        int filter;
        QString firstLine;
    } cases[] = {
        {"a.csv", 0, csv},  {"b.msi", 1, msi},  {"c.PLN", 2, msi},      {"d", 2, csv},
        {"e", 3, msi},      {"f.txt", 2, text}, {"g.TXT", 3, text},     {"h", 0, text},
        {"i.dat", 1, text}, {"j.dat", 3, msi},  {"k.csv.txt", 2, text},
    };
    for (const auto& c : cases) {
        answer = InFolder(QString::fromLatin1(c.name));
        filterIndex = c.filter;
        w.Mnu_Export->trigger();
        EXPECT_EQ(FirstLine(answer), c.firstLine) << c.name;
    }
    const FileDialogRequest& request = requests.front();
    EXPECT_EQ(request.filter, Text(409) + u'|' + Text(412) + u'|' + Text(413));
    EXPECT_EQ(request.filterIndex, 0) << "the text filter preselected";
    EXPECT_EQ(request.fileName, QStringLiteral("horn.txt"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(request.title, Text(403));
    EXPECT_EQ(w.Slots[4]->FileName, QStringLiteral("/data/horn.test.ant"));
    EXPECT_TRUE(w.Slots[4]->Modified);
    EXPECT_TRUE(asked.empty());
}

TEST_F(ExchangeCommandsTest, ExportRefusesMsiForAPhasedArrayAndTellsAFailedWrite) {
    TFrm_Main& w = Window();
    *w.Slots[6] = Lobes(6, 3);
    w.SelectedSlot = 6;
    // The MSI export of slot 6's antenna is refused with Text(414) before any file is made.
    answer = InFolder(QStringLiteral("array.msi"));
    w.Mnu_Export->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], answer + u'\r' + Text(414));
    EXPECT_FALSE(QFileInfo::exists(answer));

    // The folder "missing" does not exist, so the write fails. This message is the native path
    // followed directly by Text(261), with no \r between.
    answer = InFolder(QStringLiteral("missing/array.csv"));
    w.Mnu_Export->trigger();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], QDir::toNativeSeparators(answer) + Text(261));
}

// In the real save dialog a name typed without an extension takes the one of
// the filter the user picked, so the file's name and format agree.
TEST_F(ExchangeCommandsTest, SaveDialogNameTakesTheExtensionOfTheChosenFilter) {
    SetFileDialogHook({});
    FileDialogRequest request;
    request.save = true;
    request.filter = Text(409) + u'|' + Text(412) + u'|' + Text(413);
    request.folder = programFolder.path();
    request.fileName = QStringLiteral("horn.txt");
    request.defaultSuffix = QStringLiteral("txt");
    const struct {
        int downs; // presses of the down key on the filter list
        const char* typed;
        const char* chosen;
    } cases[] = {
        {2, "typed", "typed.csv"},
        {3, "typed", "typed.msi"},
        {1, "typed", "typed.txt"}, // All keeps the request's default
        {0, "typed", "typed.txt"},
    };
    for (const auto& c : cases) {
        // The timer fires inside the dialog's own event loop once RunFileDialog blocks. An ASSERT
        // there leaves only the lambda, not the test.
        QTimer::singleShot(0, [&c] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // fileTypeCombo and fileNameEdit are widgets of Qt's own non-native dialog. A native
            // dialog has neither, and the checks below fail.
            auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(filters, nullptr);
            ASSERT_NE(name, nullptr);
            for (int i = 0; i < c.downs; ++i)
                QTest::keyClick(filters, Qt::Key_Down);
            name->setText(QString::fromLatin1(c.typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        // RunFileDialog writes the chosen filter back into the request, so each case starts again
        // from the text filter.
        request.filterIndex = 0;
        const QString chosen = RunFileDialog(request);
        EXPECT_EQ(QFileInfo(chosen).fileName(), QString::fromLatin1(c.chosen)) << c.downs;
        EXPECT_EQ(request.filterIndex, c.downs);
    }
}
