#pragma once

#include "ScratchFileSystems.h"

#include <QString>
#include <QStringList>

#include <memory>

// The ways a folder the user chose can fail the program's next write into it.
enum class FolderFault {
    DiskFull,    // the file system has no space left
    Removed,     // the folder was deleted with everything in it
    RenamedAway, // the folder now has another name, its files with it
};

const char* Describe(FolderFault fault);

inline constexpr FolderFault EveryFolderFault[] = {FolderFault::DiskFull, FolderFault::Removed,
                                                   FolderFault::RenamedAway};

// A folder on a scratch file system that meets its fault when Strike() is
// called, typically between the choice of a file name and the write.
class FaultyFolder {
public:
    explicit FaultyFolder(FolderFault fault);
    ~FaultyFolder();

    FolderFault Fault() const { return fault_; }
    QString Path() const;
    QString File(const QString& name) const;

    // Whether the fault spares the process's other folders. A full disk
    // played by a file size limit, where nothing can be mounted, does not.
    bool Isolated() const;

    void Strike();
    // Room on the disk again; a vanished folder stays gone.
    void Heal();

    // Where the files the folder held are after the strike: the folder
    // itself, the folder under its new name, or nowhere.
    QString Holder() const;
    // What the folder that holds its files now contains, hidden names included.
    QStringList HolderEntries() const;

private:
    FolderFault fault_;
    std::unique_ptr<FullFolder> disk_;
    bool struck_ = false;
};
