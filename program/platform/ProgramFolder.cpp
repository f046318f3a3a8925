#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString& Override() {
    static QString folder;
    return folder;
}

} // namespace

QString ProgramFolder() {
    if (!Override().isEmpty())
        return Override();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString ProgramFile(const QString& name) {
    return QDir::toNativeSeparators(QDir(ProgramFolder()).filePath(name));
}

void SetProgramFolder(const QString& folder) {
    Override() = folder;
}
