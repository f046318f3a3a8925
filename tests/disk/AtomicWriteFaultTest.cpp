#include "../antenna_files/TestFiles.h"
#include "ScratchFileSystems.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "antenna/AtomicFile.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The program's writers that replace a whole file, each with a file it
// replaces; write() tells whether the writer reported success.
struct Writer {
    const char* what;
    const char* fileName;
    QByteArray previous;
    std::function<bool(const QString& path)> write;
};

// A saved record is marked saved exactly when the save succeeded.
bool SaveKnownAntenna(const QString& path) {
    TAntenna a = KnownAntenna();
    a.Modified = true;
    a.Untitled = true;
    const bool saved = SaveAntennaFile(&a, path) == FileOk;
    EXPECT_EQ(a.Modified, !saved);
    EXPECT_EQ(a.Untitled, !saved);
    return saved;
}

const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers{
        {"antenna file", "horn.ant", Fixture(QStringLiteral("old-1.0.ant")), SaveKnownAntenna},
        {"text export", "horn.txt",
         QByteArray("Kor-Wave ORBITSCAN File 1.2\r\nAntenna Type : \r\n"),
         [](const QString& path) {
             const TAntenna a = KnownAntenna();
             return ExportAntennaText(&a, path) == FileOk;
         }},
        {"profile file", "ORBITSCN.INI", QByteArray("[GENERAL]\r\nPort=LPT2\r\n"),
         [](const QString& path) {
             return TIniFile(path).WriteString(QStringLiteral("RECENT FILE LIST"),
                                               QStringLiteral("File 0"),
                                               QStringLiteral("/DATA/HORN.ANT"));
         }},
    };
    return writers;
}

QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Writes into a full folder fail, keep the previous file byte for byte and
// leave nothing beside it; with the room back the same write succeeds.
void ExpectFailureWhileFull(FullFolder& disk, const Writer& writer, qint64 spare) {
    const QString folder = QDir(disk.Path()).filePath(QString::fromLatin1(writer.what));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QString::fromLatin1(writer.fileName));
    WriteBytes(path, writer.previous);

    disk.MakeFull(spare);
    const bool written = writer.write(path);
    disk.Relieve();

    EXPECT_FALSE(written) << "a failed write is reported as one";
    EXPECT_EQ(ReadBytes(path), writer.previous);
    EXPECT_EQ(EntriesOf(folder), QStringList{QString::fromLatin1(writer.fileName)})
        << "nothing half-written stays beside the file";

    EXPECT_TRUE(writer.write(path));
    EXPECT_NE(ReadBytes(path), writer.previous);
    EXPECT_EQ(EntriesOf(folder), QStringList{QString::fromLatin1(writer.fileName)});
}

} // namespace

TEST(DiskFull, EveryWriterFailsWholeAndKeepsThePreviousFile) {
    const std::unique_ptr<FullFolder> disk = MakeFullFolder();
    SCOPED_TRACE(disk->Kind().toStdString());
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        ExpectFailureWhileFull(*disk, writer, 0);
    }
}

// The antenna file and the text export are larger than a page: the disk runs
// out half-way through them.
TEST(DiskFull, AWriteThatRunsOutHalfWayFailsWhole) {
    const std::unique_ptr<FullFolder> disk = MakeFullFolder();
    SCOPED_TRACE(disk->Kind().toStdString());
    for (const Writer& writer : Writers()) {
        if (QByteArray(writer.what) == "profile file")
            continue;
        SCOPED_TRACE(writer.what);
        ExpectFailureWhileFull(*disk, writer, 4096);
    }
}

// Every write call succeeds and only fsync tells that the data never reached
// the disk: the previous file must not have been replaced by it. Each writer
// gets a new file system, where no block freed earlier is still backed.
TEST(DiskFull, AFailureThatOnlySyncReportsKeepsThePreviousFile) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        QString why;
        const std::unique_ptr<FullFolder> disk = MakeFolderFailingOnSync(why);
        if (!disk)
            GTEST_SKIP() << "no file system that fails on sync: " << why.toStdString();
        ExpectFailureWhileFull(*disk, writer, 0);
    }
}

// The folder is renamed, or removed with its files, while the new file is
// being written into it.
TEST(VanishingFolder, DuringTheWriteNothingIsLeftAndNothingReplaced) {
    const QByteArray previous = Fixture(QStringLiteral("old-1.0.ant"));
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "renamed away");
        TempFolder parent;
        const QString folder = parent.File(QStringLiteral("antennas"));
        const QString moved = parent.File(QStringLiteral("moved"));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("horn.ant"));
        WriteBytes(path, previous);

        const bool written = WriteFileAtomically(path, [&](QIODevice& file) {
            const QByteArray half(5000, 'x');
            if (file.write(half) != half.size())
                return false;
            if (removed)
                EXPECT_TRUE(QDir(folder).removeRecursively());
            else
                EXPECT_TRUE(QDir().rename(folder, moved));
            return file.write(half) == half.size();
        });

        EXPECT_FALSE(written) << "the file is not where its name says";
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the folder is not made again";
        if (removed) {
            EXPECT_EQ(parent.Entries(), QStringList{});
        } else {
            EXPECT_EQ(EntriesOf(moved), QStringList{QStringLiteral("horn.ant")})
                << "no temporary file stays in the folder under its new name";
            EXPECT_EQ(ReadBytes(QDir(moved).filePath(QStringLiteral("horn.ant"))), previous);
        }
    }
}

// A replaced file keeps its permissions, and a name that is a symbolic link
// replaces the file the link points to, which keeps the link.
TEST(AtomicWrite, KeepsPermissionsAndLinks) {
    TempFolder folder;
    const QString target = folder.File(QStringLiteral("horn.ant"));
    const QString link = folder.File(QStringLiteral("link.ant"));
    WriteBytes(target, "old");
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, permissions));
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_TRUE(WriteFileAtomically(link, [](QIODevice& file) { return file.write("new") == 3; }));

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(target), "new");
    const QFile::Permissions ofTheCurrentUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(target) & ~ofTheCurrentUser, permissions);
    EXPECT_EQ(folder.Entries(), (QStringList{"horn.ant", "link.ant"}));
}
