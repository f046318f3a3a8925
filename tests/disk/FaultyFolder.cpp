/*
 * Builds a folder named "antennas" on a scratch file system from MakeFullFolder, and applies one
 * FolderFault to it on the first Strike: it fills the disk, removes the folder with its files, or
 * renames it to "moved". Heal gives back only the room on the disk, and the destructor calls it so
 * that a filler file or file size limit does not outlive the case. Holder follows the files after
 * the strike.
 */
#include "FaultyFolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <utility>

const char* Describe(FolderFault fault) {
    switch (fault) {
    case FolderFault::DiskFull:
        return "disk full";
    case FolderFault::Removed:
        return "folder removed";
    case FolderFault::RenamedAway:
        return "folder renamed away";
    }
    // Reached only for a value outside the three named faults.
    return "";
}

FaultyFolder::FaultyFolder(FolderFault fault) : fault_(fault), disk_(MakeFullFolder()) {
    // A subfolder rather than the disk's own root, so that removing or renaming it leaves the root
    // in place for "moved".
    QDir(disk_->Path()).mkdir(QStringLiteral("antennas"));
}

FaultyFolder::~FaultyFolder() {
    Heal();
}

QString FaultyFolder::Path() const {
    return QDir(disk_->Path()).filePath(QStringLiteral("antennas"));
}

QString FaultyFolder::File(const QString& name) const {
    return QDir(Path()).filePath(name);
}

bool FaultyFolder::Isolated() const {
    return fault_ != FolderFault::DiskFull || disk_->Isolated();
}

void FaultyFolder::Strike() {
    // The second and later calls do nothing, so a rename or removal is never tried on a folder
    // that is already gone.
    if (std::exchange(struck_, true))
        return;
    switch (fault_) {
    case FolderFault::DiskFull:
        disk_->MakeFull();
        break;
    case FolderFault::Removed:
        ASSERT_TRUE(QDir(Path()).removeRecursively());
        break;
    case FolderFault::RenamedAway:
        ASSERT_TRUE(
            QDir(disk_->Path()).rename(QStringLiteral("antennas"), QStringLiteral("moved")));
        break;
    }
}

void FaultyFolder::Heal() {
    disk_->Relieve();
}

QString FaultyFolder::Holder() const {
    // Before the strike, or on a full disk, the files stay where they were.
    if (!struck_ || fault_ == FolderFault::DiskFull)
        return Path();
    if (fault_ == FolderFault::RenamedAway)
        return QDir(disk_->Path()).filePath(QStringLiteral("moved"));
    // A removed folder holds nothing, and HolderEntries turns this empty path into an empty list.
    return QString();
}

QStringList FaultyFolder::HolderEntries() const {
    const QString holder = Holder();
    if (holder.isEmpty())
        return {};
    return QDir(holder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
