#include "AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

bool WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo target(fileName);
    if (target.exists() && !target.isWritable())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() notices neither a buffered write that failed (a full disk) nor
    // data that never reached the disk: it ignores what fsync says and puts
    // the new file in the old one's place all the same. A file system that
    // takes writes into memory and runs out of room on the way to the disk
    // fails only there. So the buffer is flushed and the data synced here,
    // and the old file stays unless both succeeded.
    if (!write(file) || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteBytesAtomically(const QString& fileName, const QByteArray& bytes) {
    return WriteFileAtomically(
        fileName, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}
