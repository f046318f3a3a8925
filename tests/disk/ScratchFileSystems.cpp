#include "ScratchFileSystems.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A tmpfs of a given size on a fresh folder, unmounted when the object goes.
class Tmpfs {
public:
    Tmpfs() = default;
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    ~Tmpfs() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }

    bool Mount(qint64 bytes, QString& why) {
        why = WhyNoPrivateMounts();
        if (!why.isEmpty())
            return false;
        const QByteArray options = "size=" + QByteArray::number(bytes);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                           options.constData()) == 0;
        if (!mounted_)
            why = QStringLiteral("cannot mount a tmpfs: ") + SystemError();
        return mounted_;
    }

    QString Path() const { return folder_.path(); }

    // A filler file takes every free byte but `spare`.
    void Fill(qint64 spare) {
        struct statvfs space {};
        ::statvfs(QFile::encodeName(Path()).constData(), &space);
        const qint64 free = qint64(space.f_bavail) * qint64(space.f_bsize);
        const int fd = ::open(QFile::encodeName(FillerPath()).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (free > spare)
            ::fallocate(fd, 0, 0, free - spare);
        ::close(fd);
    }

    void Free() { QFile::remove(FillerPath()); }

private:
    // The filler lives beside the folder the tests use, never in it.
    QString FillerPath() const { return QDir(Path()).filePath(QStringLiteral(".filler")); }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

class TmpfsFolder : public FullFolder {
public:
    bool Set(QString& why) {
        return store_.Mount(1 << 20, why) && QDir(store_.Path()).mkdir(QStringLiteral("work"));
    }
    QString Path() const override { return QDir(store_.Path()).filePath(QStringLiteral("work")); }
    QString Kind() const override { return QStringLiteral("full tmpfs"); }
    void MakeFull(qint64 spare) override { store_.Fill(spare); }
    void Relieve() override { store_.Free(); }

private:
    Tmpfs store_;
};

// Files of this process may not grow past `spare` bytes while it is "full".
class FileSizeLimitFolder : public FullFolder {
public:
    ~FileSizeLimitFolder() override { Relieve(); }
    QString Path() const override { return folder_.path(); }
    QString Kind() const override { return QStringLiteral("file size limit"); }
    bool Isolated() const override { return false; }
    void MakeFull(qint64 spare) override {
        if (limited_)
            return;
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(spare), saved_.rlim_max};
        limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    void Relieve() override {
        if (!limited_)
            return;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
        limited_ = false;
    }

private:
    QTemporaryDir folder_;
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
    bool limited_ = false;
};

// Runs a tool to its end; an empty text when it succeeded, else what went wrong.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(": ") + process.errorString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(": ") +
               QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return QString();
}

class Ext4OnTmpfsFolder : public FullFolder {
public:
    ~Ext4OnTmpfsFolder() override {
        // Unmounting the file system also lets its loop device go.
        if (mounted_)
            ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
    }

    bool Set(QString& why) {
        if (!store_.Mount(8 << 20, why))
            return false;
        const QString image = QDir(store_.Path()).filePath(QStringLiteral("disk.img"));
        QFile sparse(image);
        if (!sparse.open(QIODevice::WriteOnly) || !sparse.resize(64 << 20)) {
            why = QStringLiteral("cannot make the disk image");
            return false;
        }
        sparse.close();
        // No journal: the data blocks written from this file system are then
        // the only blocks still to be allocated in the image. Blocks of a
        // page each: a new block never shares a page of the tmpfs with one
        // written before.
        why = Run(QStringLiteral("mkfs.ext4"),
                  {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("4096"),
                   QStringLiteral("-O"), QStringLiteral("^has_journal"), QStringLiteral("-E"),
                   QStringLiteral("lazy_itable_init=0,nodiscard"), image});
        if (why.isEmpty())
            why = Run(QStringLiteral("mount"),
                      {QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint_.path()});
        mounted_ = why.isEmpty();
        return mounted_;
    }

    QString Path() const override { return mountPoint_.path(); }
    QString Kind() const override { return QStringLiteral("ext4 failing on sync"); }

    void MakeFull(qint64 spare) override {
        // What is already written goes to the image first, so that only what
        // comes now finds no room.
        const int fd =
            ::open(QFile::encodeName(Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::syncfs(fd);
        ::close(fd);
        store_.Fill(spare);
    }
    void Relieve() override { store_.Free(); }

private:
    Tmpfs store_;
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
};

} // namespace

QString WhyNoPrivateMounts() {
    static const QString why = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of its own: ") + SystemError();
        // Mounts made from now on must not reach the namespace this process
        // came from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("cannot make the mounts private: ") + SystemError();
        return QString();
    }();
    return why;
}

std::unique_ptr<FullFolder> MakeFullFolder() {
    auto tmpfs = std::make_unique<TmpfsFolder>();
    QString why;
    if (tmpfs->Set(why))
        return tmpfs;
    static bool told = false;
    if (!std::exchange(told, true))
        std::fprintf(stderr, "%s: a file size limit stands in for a full disk\n", qPrintable(why));
    return std::make_unique<FileSizeLimitFolder>();
}

std::unique_ptr<FullFolder> MakeFolderFailingOnSync(QString& why) {
    auto ext4 = std::make_unique<Ext4OnTmpfsFolder>();
    if (!ext4->Set(why))
        return nullptr;
    return ext4;
}
