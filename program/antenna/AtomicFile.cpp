#include "AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

bool WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo target(fileName);
    if (target.exists() && !target.isWritable())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() does not notice a buffered write that failed (a full disk), so
    // the buffer is flushed and checked here first.
    if (!write(file) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
