/*
 * Checks that a save which fails part way returns FileWriteFailed, leaves the file already at the
 * path byte for byte as it was, leaves no other entry in its folder and keeps the antenna's
 * Modified and Untitled flags set. Each failure comes from a guard object made inside one save
 * call and undone when that call returns, or from a text the format cannot store.
 */
#include "TestFiles.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Files this process writes may not grow past `bytes` while the object lives:
// a write beyond fails half-way with EFBIG, as on a full disk.
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // again; SIGXFSZ would end the process by default, and ignoring it makes the write fail with
    // EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// Makes a folder read-only while the object lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        // Without write permission on the folder no entry can be created, renamed or removed in
        // it, while the file already there stays readable.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString path_;
};

struct FailingSave {
    const char* what;
    std::function<int(TAntenna&, const QString& path)> save;
    bool needsPermissions = false; // permissions do not stop the superuser
};

const FailingSave FailingSaves[] = {
    {"text too long for a file string, after the first fields were written",
     [](TAntenna& a, const QString& path) {
         // As the case name says, earlier fields reach the output before the long comments make
         // the write fail, so the old file must survive a half-written save.
         a.Comments = QString(32768, u'x');
         return SaveAntennaFile(&a, path);
     }},
    {"disk full half-way",
     [](TAntenna& a, const QString& path) {
         // The limit lives only inside this lambda, so it covers this one save and not the test's
         // own reading and writing of the previous file.
         FileSizeLimit limit(4096);
         return SaveAntennaFile(&a, path);
     }},
    {"folder that may not be written",
     [](TAntenna& a, const QString& path) {
         ReadOnlyFolder readOnly(QFileInfo(path).path());
         return SaveAntennaFile(&a, path);
     },
     true},
    {"text export, disk full half-way",
     [](TAntenna& a, const QString& path) {
         FileSizeLimit limit(4096);
         return ExportAntennaText(&a, path);
     }},
};

} // namespace

TEST(SaveFailure, LeavesThePreviousFileByteForByteAndTheFlagsAsTheyWere) {
    const QByteArray previous = Fixture(QStringLiteral("old-1.0.ant"));
    for (const FailingSave& failing : FailingSaves) {
        SCOPED_TRACE(failing.what);
        // The superuser passes permission checks, so the read-only folder would not make the save
        // fail.
        if (failing.needsPermissions && geteuid() == 0)
            continue;
        TempFolder folder;
        const QString path = folder.File(QStringLiteral("antenna.ant"));
        WriteBytes(path, previous);
        TAntenna a = KnownAntenna();
        // Both flags start true, so the checks below show that a failed save does not clear them.
        a.Modified = true;
        a.Untitled = true;

        EXPECT_EQ(failing.save(a, path), FileWriteFailed);
        EXPECT_EQ(ReadBytes(path), previous);
        EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("antenna.ant")})
            << "no temporary file left behind";
        EXPECT_TRUE(a.Modified);
        EXPECT_TRUE(a.Untitled);
    }
}

TEST(SaveFailure, FolderThatDoesNotExist) {
    TempFolder folder;
    TAntenna a = KnownAntenna();
    EXPECT_EQ(SaveAntennaFile(&a, folder.File(QStringLiteral("none/a.ant"))), FileWriteFailed);
    EXPECT_EQ(ExportAntennaText(&a, folder.File(QStringLiteral("none/a.txt"))), FileWriteFailed);
}
