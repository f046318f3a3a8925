#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <sys/resource.h>

// File systems that run out of space on demand, for the tests of what a
// failed write leaves behind. They are mounted in a mount namespace of this
// process alone: nothing is seen outside it and every mount goes when the
// process ends, however it ends.

// An empty text when this process may mount file systems of its own, else why
// not. The first call moves the process into its private mount namespace.
QString WhyNoPrivateMounts();

// A folder on a file system whose free space a test takes away and gives back.
class FullFolder {
public:
    virtual ~FullFolder() = default;
    // The folder, empty at first.
    virtual QString Path() const = 0;
    // What kind of fullness it is, for the test's trace.
    virtual QString Kind() const = 0;
    // From now on new data reaches the disk only up to `spare` more bytes.
    virtual void MakeFull(qint64 spare = 0) = 0;
    // Gives the space back.
    virtual void Relieve() = 0;
    // Whether the fullness holds for this folder alone, or for every file
    // this process writes.
    virtual bool Isolated() const { return true; }
};

// A folder on a small tmpfs whose writes fail with "no space left on device"
// once it is full. Where this process may not mount, a folder where files may
// not grow (RLIMIT_FSIZE, SIGXFSZ ignored), so writes fail half-way with "file
// too large" in the same places.
std::unique_ptr<FullFolder> MakeFullFolder();

// A folder on an ext4 file system in an image on a small tmpfs. Once the tmpfs
// is full, ext4 still takes writes into memory but they fail on their way to
// the disk: the write calls succeed and the error comes only from fsync.
// Nothing, with why set, where loop devices, mount or mkfs.ext4 are missing.
std::unique_ptr<FullFolder> MakeFolderFailingOnSync(QString& why);
