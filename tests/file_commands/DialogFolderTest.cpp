#include "../support/WithDialog.h"
#include "AnsweredDialogsFixture.h"
#include "platform/Textes.h"
#include "settings/Prefer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <ostream>

// Readable paths in the test messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class DialogFolderTest : public AnsweredDialogsFixture {
protected:
    // The folder a command's dialog starts in.
    QString StartFolder(QAction* command) {
        requests.clear();
        command->trigger();
        EXPECT_EQ(requests.size(), 1u) << command->objectName().toStdString();
        return requests.empty() ? QString() : requests.back().folder;
    }

    QString InProgramFolder(const QString& name) const { return programFolder.filePath(name); }
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Nothing starts in the program's folder: the first dialogs and the default
// folder of Preferences are the documents folder, the folders' default names
// lie there, and afterwards every dialog starts where the user last was.
TEST_F(DialogFolderTest, DialogsStartInTheDocumentsFolderThenWhereTheUserLastWas) {
    TFrm_Main& w = Window();
    const QString documents = home.Documents();
    for (int slot = 1; slot <= SlotCount; ++slot)
        EXPECT_EQ(w.Slots[slot]->FileName, QDir(documents).filePath(DefaultAntennaName(slot)));
    WithDialog<TFrm_Prefer>(w.Mnu_Preferences, [&documents](TFrm_Prefer& p) {
        EXPECT_EQ(p.Txt_AntFile->text(), documents);
    });

    QAction* const commands[] = {w.Mnu_Open, w.Mnu_Import, w.Mnu_SaveAs, w.Mnu_Export,
                                 w.Mnu_PrintPdf};
    for (QAction* command : commands)
        EXPECT_EQ(StartFolder(command), documents) << command->objectName().toStdString();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().fileName, "Anten1.pdf");

    const QString elsewhere = QDir(home.Path()).filePath("class");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    chosen = {QDir(elsewhere).filePath("horn.txt")};
    w.Mnu_Export->trigger();
    EXPECT_TRUE(QFileInfo::exists(QDir(elsewhere).filePath("horn.txt")));
    for (QAction* command : commands)
        EXPECT_EQ(StartFolder(command), elsewhere) << command->objectName().toStdString();
}

// Save As, Export and Print to PDF refuse a name of the program's own data
// files, whatever its letter case and through a link to the folder, and
// leave the file and the folder's record as they were.
TEST_F(DialogFolderTest, SaveDialogsNeverWriteOverTheProgramsDataFiles) {
    TFrm_Main& w = Window();
    const QString link = QDir(home.Path()).filePath("program");
    ASSERT_TRUE(QFile::link(programFolder.path(), link));
    const QString linkedCatalogue = QDir(link).filePath("Ant_Typ.Txt");
    const struct {
        QAction* command;
        QString file;
    } cases[] = {
        {w.Mnu_Export, InProgramFolder("Ant_Typ.Txt")},
        {w.Mnu_Export, InProgramFolder("ANT_TYP.TXT")},
        {w.Mnu_Export, linkedCatalogue},
        {w.Mnu_SaveAs, InProgramFolder("Anten1.ant")},
        {w.Mnu_SaveAs, InProgramFolder("detector.dat")},
        {w.Mnu_SaveAs, InProgramFolder("interfa.exe")},
        {w.Mnu_Export, InProgramFolder("reset.com")},
        {w.Mnu_PrintPdf, InProgramFolder("AAHelp0.HLP")},
        {w.Mnu_PrintPdf, InProgramFolder("AAHelpP.HLP")},
    };
    w.Slots[2]->Modified = true;
    const QString folderName = w.Slots[2]->FileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QFile::remove(c.file);
        QFile data(c.file);
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("the program's own");
        data.close();
        asked.clear();
        chosen = {c.file};

        c.command->trigger();

        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], c.file + u'\r' + Text(430));
        EXPECT_EQ(Bytes(c.file), "the program's own");
        EXPECT_TRUE(w.Slots[2]->Modified);
        EXPECT_EQ(w.Slots[2]->FileName, folderName);
    }

    // Any other name in the program's folder is the user's choice.
    asked.clear();
    chosen = {InProgramFolder("mine.txt")};
    w.Mnu_Export->trigger();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(QFileInfo::exists(InProgramFolder("mine.txt")));
}
